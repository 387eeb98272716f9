/*
 * Builds compact JSON text by walking the value recursively and appending to one string. Append
 * handles the nesting and gives keys and string values to AppendString; Write may then escape the
 * finished text a second time. Both helpers only add to the end of `out`, so what comes before a
 * value must already be there.
 */
#include "foundation/json_text_writer.h"

#include <nlohmann/json.hpp>

void JsonTextWriter::AppendString(const std::string& text, std::string& out) {
    static constexpr char hex[] = "0123456789abcdef";
    out += '"';
    for (char ch : text) {
        // Without the cast, bytes of 0x80 and above could be negative and pass the c < 0x20 test;
        // as it is, UTF-8 bytes are copied unchanged.
        auto c = static_cast<unsigned char>(ch);
        switch (c) {
            case '"': out += "\\\""; break;
            case '\\': out += "\\\\"; break;
            case '\b': out += "\\b"; break;
            case '\f': out += "\\f"; break;
            case '\n': out += "\\n"; break;
            case '\r': out += "\\r"; break;
            case '\t': out += "\\t"; break;
            default:
                if (c < 0x20) {
                    out += "\\u00";
                    // The byte 0x1f splits into 1 and 15, giving the digits "1" and "f" after the
                    // two zeros.
                    out += hex[c >> 4];
                    out += hex[c & 15];
                } else {
                    out += ch;
                }
        }
    }
    out += '"';
}

void JsonTextWriter::Append(const nlohmann::ordered_json& value, std::string& out) {
    if (value.is_object()) {
        out += '{';
        bool first = true;
        for (auto it = value.begin(); it != value.end(); ++it) {
            if (!first) out += ',';
            first = false;
            AppendString(it.key(), out);
            out += ':';
            Append(it.value(), out);
        }
        out += '}';
    } else if (value.is_array()) {
        out += '[';
        for (size_t i = 0; i < value.size(); ++i) {
            if (i) out += ',';
            Append(value[i], out);
        }
        out += ']';
    } else if (value.is_string()) {
        AppendString(value.get_ref<const std::string&>(), out);
    } else {
        // Booleans, numbers and null in their own text form.
        out += value.dump();
    }
}

std::string JsonTextWriter::Write(const nlohmann::ordered_json& value, bool escapeQuotes) {
    std::string text;
    Append(value, text);
    if (!escapeQuotes) return text;
    std::string escaped;
    escaped.reserve(text.size() + text.size() / 4);
    for (char ch : text) {
        // Only these two need it, since the first pass left no raw control characters below 0x20.
        // {"a":"b"} becomes {\"a\":\"b\"}, and a line break, already written as \n, becomes \\n.
        if (ch == '"' || ch == '\\') escaped += '\\';
        escaped += ch;
    }
    return escaped;
}
