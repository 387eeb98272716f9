#pragma once
// ServerDictionary: a server payload object, members by name in the order
// the server wrote them. The readers below are the payload reading rules:
// a value's text is a string itself, "True"/"False" for a boolean, the
// decimal form of a number and the JSON text of an object or array; lists
// and objects are parsed from that text, so a string holding JSON text reads
// like the JSON itself.

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include <nlohmann/json.hpp>

using ServerDictionary = nlohmann::ordered_json;

namespace server_values {

// Deeper nesting than any reply needs is refused before parsing: writing a
// deep value back out to text would recurse without bound.
constexpr int kMaxDepth = 32;

// The JSON value of a text, or absent when it is not JSON, is nested too
// deep, or has bytes that are not UTF-8.
std::optional<ServerDictionary> ParseJson(std::string_view text);

std::string ValueText(const ServerDictionary& value);

// A member of an object, or nullptr when missing. A null value counts as
// missing.
const ServerDictionary* Member(const ServerDictionary& object, std::string_view name);

// "true" or "false" in any letter case, blanks around allowed.
std::optional<bool> ReadBool(const ServerDictionary& value);
// A 32-bit signed integer in decimal, blanks around allowed.
std::optional<int32_t> ReadInt(const ServerDictionary& value);
// A JSON array of strings.
std::optional<std::vector<std::string>> ReadTextList(const ServerDictionary& value);
// A JSON object.
std::optional<ServerDictionary> ReadObject(const ServerDictionary& value);

}  // namespace server_values
