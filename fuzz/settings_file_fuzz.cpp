// Feeds arbitrary bytes to the settings-file parser. Whatever it accepts must
// write back out as a settings file and read in again to the same values; a
// refusal's reason must be one plain line, since it goes to the log.

#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <string_view>

#include <nlohmann/json.hpp>

#include "foundation/game_settings.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    std::string_view text(reinterpret_cast<const char*>(data), size);
    auto parsed = GameSettings::Parse(text);
    if (!parsed) {
        for (unsigned char c : parsed.Reason())
            if (c < 0x20 || c >= 0x7f) std::abort();
        return 0;
    }
    nlohmann::ordered_json again = nlohmann::ordered_json::object();
    for (const auto& [key, value] : parsed->values) {
        size_t dot = key.find('.');
        if (dot == std::string::npos) std::abort();
        again[key.substr(0, dot)][key.substr(dot + 1)] = value;
    }
    auto reread = GameSettings::Parse(again.dump());
    if (!reread || reread->values != parsed->values || !reread->unknownKeys.empty()) std::abort();

    GameSettings settings;
    settings.Apply(*parsed);
    size_t blob = settings.RsaPublicKeyBlob().size();
    if (blob != 0 && blob != GameSettings::kRsaBlobBytes) std::abort();
    return 0;
}
