#pragma once
// The on-disk form of the preference store: a JSON object of
//   key -> {"type": "int" | "float" | "string", "value": ...}
// Keys and strings may hold any bytes. Text that is not valid UTF-8 (or that
// happens to start with the marker) is written as "base64:" + its base64, so
// the file stays JSON and every byte comes back. Non-finite floats are
// written as the strings "NaN", "Infinity" and "-Infinity".

#include <map>
#include <string>
#include <string_view>
#include <variant>
#include <vector>

#include "engine/core/result.h"

namespace engine {

using PreferenceValue = std::variant<int, float, std::string>;
using PreferenceMap = std::map<std::string, PreferenceValue, std::less<>>;

struct ParsedPreferences {
    PreferenceMap values;
    // One line per skipped entry, naming the key and the reason.
    std::vector<std::string> skipped;
};

class PreferenceFile {
public:
    // Fails when the text as a whole is unusable (not JSON, not an object);
    // single bad entries are skipped and reported in `skipped`.
    static Result<ParsedPreferences> Parse(std::string_view text);
    static std::string Serialize(const PreferenceMap& values);
};

}  // namespace engine
