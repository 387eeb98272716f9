#include "foundation/device_id_generator.h"

#include <charconv>
#include <map>
#include <set>

#include "engine/core/random.h"
#include "engine/core/world.h"

namespace {

enum Kind { kImei, kSim, kDeviceText, kDigits, kKinds };

std::set<std::string>& GivenOut(Kind kind) {
    static std::array<std::set<std::string>, kKinds> lists;
    static const bool hooked = (engine::World::AddResetHook([] {
                                    for (auto& list : lists) list.clear();
                                }),
                                true);
    (void)hooked;
    return lists[kind];
}

std::string Draw(std::string_view alphabet, int count) {
    std::string out;
    out.reserve(static_cast<size_t>(count));
    for (int i = 0; i < count; ++i)
        out += alphabet[static_cast<size_t>(engine::Random::Range(0, static_cast<int>(alphabet.size())))];
    return out;
}

std::string DrawDigits(int count) { return Draw("0123456789", count); }

// Draws until the value is new for its kind.
template <class F>
std::string Unique(Kind kind, F&& make) {
    auto& given = GivenOut(kind);
    while (true) {
        std::string value = make();
        if (given.insert(value).second) return value;
    }
}

const std::map<std::string, std::string, std::less<>>& MakerPrefixes() {
    // Eight-digit prefixes of our own; some makers share one.
    static const std::map<std::string, std::string, std::less<>> prefixes = {
        {"iQOO", "86457203"},   {"motorola", "35183310"}, {"asus", "35374209"}, {"Redmi", "86830104"},
        {"Lenovo", "86204103"}, {"xiaomi", "86820305"},   {"HUAWEI", "86611204"}, {"Infinix", "35780112"},
        {"YES", "35296508"},    {"Verizon", "99000512"},  {"samsung", "35420611"}, {"itel", "35780112"},
        {"realme", "86651206"}, {"OPPO", "86703104"},     {"vivo", "86457207"},   {"MyPhone", "35911708"},
        {"TCL", "35488109"},    {"TECNO", "35780112"},    {"ZTE", "86357902"},
    };
    return prefixes;
}

}  // namespace

std::string DeviceIdGenerator::MakeImei(std::string_view maker) {
    return Unique(kImei, [&] {
        const auto& prefixes = MakerPrefixes();
        auto it = prefixes.find(maker);
        std::string prefix = it != prefixes.end() ? it->second : "86" + DrawDigits(4) + "04";
        return prefix + DrawDigits(7);
    });
}

std::string DeviceIdGenerator::MakeSimSerial(std::string_view country) {
    static const std::map<std::string, std::string, std::less<>> blocks = {
        {"sa", "960101"}, {"in", "913101"}, {"th", "660101"}, {"vn", "840202"}, {"ru", "079999"},
        {"ph", "630201"}, {"mx", "520102"}, {"my", "601300"}, {"cn", "860101"},
    };
    auto it = blocks.find(country);
    std::string block = it != blocks.end() ? it->second : "010100";
    return Unique(kSim, [&] { return "89" + block + DrawDigits(11) + Draw("ABCDEGHSTWYG", 1); });
}

std::string DeviceIdGenerator::MakeDeviceIdText() {
    return Unique(kDeviceText, [] { return Draw("abcdefghijklmnopqrstuvwyxz0123456789", 16); });
}

std::string DeviceIdGenerator::MakeDigits(std::string_view prefix) {
    return Unique(kDigits, [&] { return std::string(prefix) + DrawDigits(10); });
}

std::string DeviceIdGenerator::GetCpuAbi(std::string_view apiLevel) {
    auto space = [](char c) { return c == ' ' || c == '\t' || c == '\n' || c == '\r'; };
    while (!apiLevel.empty() && space(apiLevel.front())) apiLevel.remove_prefix(1);
    while (!apiLevel.empty() && space(apiLevel.back())) apiLevel.remove_suffix(1);
    int level = 0;
    auto [end, error] = std::from_chars(apiLevel.data(), apiLevel.data() + apiLevel.size(), level);
    if (apiLevel.empty() || error != std::errc() || end != apiLevel.data() + apiLevel.size()) return "arm64-v8a";
    if (level < 25) return "armeabi";
    if (level < 30) return "armeabiv-v7a";
    return "arm64-v8a";
}

std::string DeviceIdGenerator::GetAndroidVersion(std::string_view osText) {
    size_t a = osText.find("Android OS");
    size_t b = osText.find("/ API");
    if (a == std::string_view::npos || b == std::string_view::npos || b < a + 12) return "";
    return std::string(osText.substr(a + 11, b - a - 12));
}

std::string DeviceIdGenerator::MakeUserAgent(std::string_view version, std::string_view model,
                                             std::string_view build) {
    return "Mozilla/5.0 (Linux; Android " + std::string(version) + "; " + std::string(model) + " Build/" +
           std::string(build) +
           "; wv) AppleWebKit/537.36 (KHTML, like Gecko) Version/4.0 Chrome/70.0.3538.110 Mobile Safari/537.36";
}

std::array<std::string, 2> DeviceIdGenerator::GetOperator(std::string_view country) {
    static const std::map<std::string, std::array<std::string, 2>, std::less<>> operators = {
        {"in", {"40401", "Vodafone IN"}}, {"ph", {"50503", "SMART"}},   {"vn", {"45202", "Vinaphone"}},
        {"my", {"50213", "Maxis"}},       {"sa", {"42007", "Zain SA"}}, {"ru", {"25001", "MTS"}},
        {"th", {"52004", "TRUE-H"}},      {"mx", {"33401", "Telcel"}},  {"cn", {"46001", "China Unicom"}},
    };
    auto it = operators.find(country);
    return it != operators.end() ? it->second : std::array<std::string, 2>{"31001", "Cellnet"};
}

std::string DeviceIdGenerator::GetCountryOfTimeZone(std::string_view timeZoneName) {
    static const std::map<std::string, std::string, std::less<>> countries = {
        {"hora estándar del Pacífico", "mx"}, {"Manila", "ph"},
        {"Philippine Standard Time", "ph"},   {"Giờ Đông Dương", "vn"},
        {"เวลาอินโดจีน", "th"},                {"Arabian Standard Time", "sa"},
        {"भारतीय प्रमाण वेळ", "in"},            {"中国标准时间", "cn"},
        {"China Standard Time", "cn"},        {"Москва, стандартное время", "ru"},
        {"Malaysia Time", "my"},              {"Waktu Malaysia", "my"},
    };
    auto it = countries.find(timeZoneName);
    return it != countries.end() ? it->second : "us";
}
