/*
 * Turns server JSON text into typed values, or into an absent result when the text does not fit.
 * ParseJson is the one way from text to a value; ReadTextList and ReadObject go back through it
 * with the text ValueText gives, while ReadBool and ReadInt trim that text and match it whole.
 * Nothing is kept between calls.
 */
#include "services/server_dictionary.h"

#include <charconv>

#include "engine/core/ascii.h"
#include "engine/core/utf8.h"

namespace server_values {
namespace {

// Brackets inside strings do not count, so a quoted "[[[" costs no depth. With limit 1, "[[1]]"
// fails at its second bracket, before the parser is given the text.
bool DepthWithin(std::string_view text, int limit) {
    int depth = 0;
    bool inString = false;
    bool escaped = false;
    for (char c : text) {
        if (inString) {
            // The character after a backslash is skipped, so an escaped quote does not end the
            // string.
            if (escaped) escaped = false;
            else if (c == '\\') escaped = true;
            else if (c == '"') inString = false;
            continue;
        }
        if (c == '"') inString = true;
        else if (c == '[' || c == '{') {
            if (++depth > limit) return false;
        } else if (c == ']' || c == '}') {
            --depth;
        }
    }
    return true;
}

std::string_view Trimmed(std::string_view text) {
    constexpr std::string_view kBlanks = " \t\r\n";
    const auto first = text.find_first_not_of(kBlanks);
    if (first == std::string_view::npos) return {};
    return text.substr(first, text.find_last_not_of(kBlanks) - first + 1);
}

}  // namespace

std::optional<ServerDictionary> ParseJson(std::string_view text) {
    if (!engine::IsValidUtf8(text) || !DepthWithin(text, kMaxDepth)) return std::nullopt;
    // The last argument turns exceptions off; a syntax error then comes back as a discarded value,
    // which must be tested before use.
    ServerDictionary value = ServerDictionary::parse(text, nullptr, false);
    if (value.is_discarded()) return std::nullopt;
    return value;
}

std::string ValueText(const ServerDictionary& value) {
    if (value.is_string()) return value.get<std::string>();
    if (value.is_boolean()) return value.get<bool>() ? "True" : "False";
    if (value.is_null()) return {};
    return value.dump();
}

const ServerDictionary* Member(const ServerDictionary& object, std::string_view name) {
    if (!object.is_object()) return nullptr;
    auto it = object.find(name);
    if (it == object.end() || it->is_null()) return nullptr;
    return &*it;
}

std::optional<bool> ReadBool(const ServerDictionary& value) {
    const std::string text = ValueText(value);
    const std::string_view word = Trimmed(text);
    if (engine::EqualsIgnoringAsciiCase(word, "true")) return true;
    if (engine::EqualsIgnoringAsciiCase(word, "false")) return false;
    return std::nullopt;
}

std::optional<int32_t> ReadInt(const ServerDictionary& value) {
    const std::string text = ValueText(value);
    std::string_view digits = Trimmed(text);
    // from_chars takes a minus sign but no plus.
    if (!digits.empty() && digits.front() == '+') digits.remove_prefix(1);
    int32_t number = 0;
    const auto [end, error] = std::from_chars(digits.data(), digits.data() + digits.size(), number);
    // The end check refuses "12.0" and "7 apples"; a number above 2147483647 fails with a range
    // error.
    if (digits.empty() || error != std::errc() || end != digits.data() + digits.size()) return std::nullopt;
    return number;
}

std::optional<std::vector<std::string>> ReadTextList(const ServerDictionary& value) {
    auto parsed = ParseJson(ValueText(value));
    if (!parsed || !parsed->is_array()) return std::nullopt;
    std::vector<std::string> texts;
    for (const auto& item : *parsed) {
        // One item that is not a string refuses the whole list: ["a", 1] gives absent, while []
        // gives an empty list.
        if (!item.is_string()) return std::nullopt;
        texts.push_back(item.get<std::string>());
    }
    return texts;
}

std::optional<ServerDictionary> ReadObject(const ServerDictionary& value) {
    auto parsed = ParseJson(ValueText(value));
    if (!parsed || !parsed->is_object()) return std::nullopt;
    return parsed;
}

}  // namespace server_values
