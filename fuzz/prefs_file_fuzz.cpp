// Feeds arbitrary bytes to the preference-file parser. Whatever it accepts
// must write back out and read in again to the very same values.

#include <bit>
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <string_view>

#include "engine/prefs/preference_file.h"

namespace {

bool SameValue(const engine::PreferenceValue& a, const engine::PreferenceValue& b) {
    if (a.index() != b.index()) return false;
    if (const float* f = std::get_if<float>(&a)) {
        const float g = std::get<float>(b);
        // Every NaN is written as "NaN", so only NaN-ness survives.
        if (*f != *f) return g != g;
        return std::bit_cast<uint32_t>(*f) == std::bit_cast<uint32_t>(g);
    }
    return a == b;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    std::string_view text(reinterpret_cast<const char*>(data), size);
    auto parsed = engine::PreferenceFile::Parse(text);
    if (!parsed) return 0;
    auto again = engine::PreferenceFile::Parse(engine::PreferenceFile::Serialize(parsed->values));
    if (!again || !again->skipped.empty() || again->values.size() != parsed->values.size()) std::abort();
    auto it = again->values.begin();
    for (const auto& [key, value] : parsed->values) {
        if (it->first != key || !SameValue(it->second, value)) std::abort();
        ++it;
    }
    return 0;
}
