#include "engine/prefs/preference_file.h"

#include <cfloat>
#include <cmath>
#include <cstdint>
#include <limits>
#include <nlohmann/json.hpp>
#include <optional>

#include "engine/core/utf8.h"

namespace engine {
namespace {

using Json = nlohmann::json;

constexpr std::string_view kMarker = "base64:";
constexpr char kAlphabet[] = "ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789+/";

std::string Base64Encode(std::string_view bytes) {
    std::string out;
    out.reserve((bytes.size() + 2) / 3 * 4);
    for (size_t i = 0; i < bytes.size(); i += 3) {
        uint32_t chunk = static_cast<unsigned char>(bytes[i]) << 16;
        if (i + 1 < bytes.size()) chunk |= static_cast<unsigned char>(bytes[i + 1]) << 8;
        if (i + 2 < bytes.size()) chunk |= static_cast<unsigned char>(bytes[i + 2]);
        out += kAlphabet[(chunk >> 18) & 63];
        out += kAlphabet[(chunk >> 12) & 63];
        out += i + 1 < bytes.size() ? kAlphabet[(chunk >> 6) & 63] : '=';
        out += i + 2 < bytes.size() ? kAlphabet[chunk & 63] : '=';
    }
    return out;
}

int Base64Digit(char c) {
    if (c >= 'A' && c <= 'Z') return c - 'A';
    if (c >= 'a' && c <= 'z') return c - 'a' + 26;
    if (c >= '0' && c <= '9') return c - '0' + 52;
    if (c == '+') return 62;
    if (c == '/') return 63;
    return -1;
}

std::optional<std::string> Base64Decode(std::string_view text) {
    if (text.size() % 4 != 0) return std::nullopt;
    std::string out;
    out.reserve(text.size() / 4 * 3);
    for (size_t i = 0; i < text.size(); i += 4) {
        const bool last = i + 4 == text.size();
        const int padding = last ? (text[i + 3] == '=') + (text[i + 2] == '=' && text[i + 3] == '=') : 0;
        uint32_t chunk = 0;
        for (int k = 0; k < 4; ++k) {
            int digit = k >= 4 - padding ? 0 : Base64Digit(text[i + k]);
            if (digit < 0) return std::nullopt;
            chunk = (chunk << 6) | static_cast<uint32_t>(digit);
        }
        out += static_cast<char>((chunk >> 16) & 0xFF);
        if (padding < 2) out += static_cast<char>((chunk >> 8) & 0xFF);
        if (padding < 1) out += static_cast<char>(chunk & 0xFF);
    }
    return out;
}

// The JSON writer refuses text that is not strict UTF-8; such text goes as
// Base64 behind the marker.
std::string EncodeText(std::string_view text) {
    if (IsValidUtf8(text) && !text.starts_with(kMarker)) return std::string(text);
    return std::string(kMarker) + Base64Encode(text);
}

std::optional<std::string> DecodeText(std::string_view text) {
    if (!text.starts_with(kMarker)) return std::string(text);
    return Base64Decode(text.substr(kMarker.size()));
}

Json EncodeFloat(float value) {
    if (std::isnan(value)) return "NaN";
    if (std::isinf(value)) return value > 0 ? "Infinity" : "-Infinity";
    // float -> double is exact and the writer prints doubles so that they
    // read back bit for bit, so the float does too.
    return static_cast<double>(value);
}

// Returns the reason the entry is unusable, or nothing when `out` is set.
std::optional<std::string> DecodeEntry(const Json& entry, PreferenceValue& out) {
    if (!entry.is_object()) return "the entry is not an object";
    auto type = entry.find("type");
    if (type == entry.end() || !type->is_string()) return "the entry has no \"type\" string";
    auto value = entry.find("value");
    if (value == entry.end()) return "the entry has no \"value\"";
    const std::string& typeName = type->get_ref<const std::string&>();
    if (typeName == "int") {
        if (!value->is_number_integer()) return "an int entry needs a whole number";
        if (value->is_number_unsigned()) {
            auto v = value->get<uint64_t>();
            if (v > static_cast<uint64_t>(std::numeric_limits<int>::max())) return "the int is out of range";
            out = static_cast<int>(v);
        } else {
            auto v = value->get<int64_t>();
            if (v < std::numeric_limits<int>::min() || v > std::numeric_limits<int>::max()) {
                return "the int is out of range";
            }
            out = static_cast<int>(v);
        }
        return std::nullopt;
    }
    if (typeName == "float") {
        if (value->is_string()) {
            const std::string& word = value->get_ref<const std::string&>();
            if (word == "NaN") out = std::numeric_limits<float>::quiet_NaN();
            else if (word == "Infinity") out = std::numeric_limits<float>::infinity();
            else if (word == "-Infinity") out = -std::numeric_limits<float>::infinity();
            else return "a float entry needs a number";
            return std::nullopt;
        }
        if (!value->is_number()) return "a float entry needs a number";
        const double v = value->get<double>();
        if (!(std::fabs(v) <= static_cast<double>(FLT_MAX))) return "the float is out of range";
        out = static_cast<float>(v);
        return std::nullopt;
    }
    if (typeName == "string") {
        if (!value->is_string()) return "a string entry needs a string";
        auto text = DecodeText(value->get_ref<const std::string&>());
        if (!text) return "the string's base64 is damaged";
        out = std::move(*text);
        return std::nullopt;
    }
    return "unknown type \"" + typeName + "\"";
}

}  // namespace

Result<ParsedPreferences> PreferenceFile::Parse(std::string_view text) {
    Json root = Json::parse(text, nullptr, /*allow_exceptions=*/false);
    if (root.is_discarded()) return Fail("not valid JSON (damaged or cut short)");
    if (!root.is_object()) return Fail("the top level is not a JSON object");
    ParsedPreferences parsed;
    for (const auto& [fileKey, entry] : root.items()) {
        auto key = DecodeText(fileKey);
        if (!key) {
            parsed.skipped.push_back("entry '" + fileKey + "' skipped: the key's base64 is damaged");
            continue;
        }
        PreferenceValue value;
        if (auto problem = DecodeEntry(entry, value)) {
            parsed.skipped.push_back("entry '" + fileKey + "' skipped: " + *problem);
            continue;
        }
        if (!parsed.values.emplace(std::move(*key), std::move(value)).second) {
            parsed.skipped.push_back("entry '" + fileKey + "' skipped: the key appears twice");
        }
    }
    return parsed;
}

std::string PreferenceFile::Serialize(const PreferenceMap& values) {
    Json root = Json::object();
    for (const auto& [key, value] : values) {
        Json entry;
        if (const int* i = std::get_if<int>(&value)) {
            entry = {{"type", "int"}, {"value", *i}};
        } else if (const float* f = std::get_if<float>(&value)) {
            entry = {{"type", "float"}, {"value", EncodeFloat(*f)}};
        } else {
            entry = {{"type", "string"}, {"value", EncodeText(std::get<std::string>(value))}};
        }
        root[EncodeText(key)] = std::move(entry);
    }
    return root.dump(2) + "\n";
}

}  // namespace engine
