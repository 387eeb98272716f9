#pragma once
// HttpHeaders: an ordered list of header fields with case-insensitive names,
// as HTTP wants. Used for the headers a request sends and those it received.

#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

namespace engine {

class HttpHeaders {
public:
    using Field = std::pair<std::string, std::string>;

    // Replaces any field of the same name (whatever its case).
    void Set(std::string_view name, std::string_view value);
    // Keeps earlier fields of the same name (received Set-Cookie lines).
    void Add(std::string_view name, std::string_view value);

    // The first field of that name, or nothing.
    std::optional<std::string> Get(std::string_view name) const;
    bool Has(std::string_view name) const { return Find(name) != nullptr; }

    // One raw line as received ("Name: value\r\n"). A status line starts a
    // new response (after a redirect) and clears the fields so far. Returns
    // false for lines that are not a field.
    bool ParseLine(std::string_view line);

    const std::vector<Field>& Fields() const { return fields_; }
    bool Empty() const { return fields_.empty(); }
    void Clear() { fields_.clear(); }

    static bool NamesEqual(std::string_view a, std::string_view b);
    // A field name must be a token and a value must not break the line;
    // anything else would let a caller inject extra header lines.
    static bool IsValidName(std::string_view name);
    static bool IsValidValue(std::string_view value);

private:
    const Field* Find(std::string_view name) const;

    std::vector<Field> fields_;
};

}  // namespace engine
