#pragma once
// JSON text of plain data: objects in their own key order, arrays, strings,
// booleans and numbers, with no spaces or line breaks. Strings are escaped
// (quotes, backslashes, control characters), so any text round-trips.
// With escapeQuotes the whole text is escaped once more, ready to sit inside
// another JSON string.

#include <string>

#include <nlohmann/json_fwd.hpp>

class JsonTextWriter {
public:
    static std::string Write(const nlohmann::ordered_json& value, bool escapeQuotes);

private:
    static void Append(const nlohmann::ordered_json& value, std::string& out);
    static void AppendString(const std::string& text, std::string& out);
};
