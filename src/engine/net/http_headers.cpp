#include "engine/net/http_headers.h"

#include <algorithm>
#include <cctype>

#include "engine/core/ascii.h"

namespace engine {
namespace {

std::string_view Trim(std::string_view text) {
    while (!text.empty() && (text.front() == ' ' || text.front() == '\t')) text.remove_prefix(1);
    while (!text.empty() && (text.back() == ' ' || text.back() == '\t' || text.back() == '\r' ||
                             text.back() == '\n')) {
        text.remove_suffix(1);
    }
    return text;
}

}  // namespace

bool HttpHeaders::NamesEqual(std::string_view a, std::string_view b) { return EqualsIgnoringAsciiCase(a, b); }

bool HttpHeaders::IsValidName(std::string_view name) {
    if (name.empty()) return false;
    return std::all_of(name.begin(), name.end(), [](char c) {
        auto u = static_cast<unsigned char>(c);
        if (std::isalnum(u)) return true;
        return std::string_view("!#$%&'*+-.^_`|~").find(c) != std::string_view::npos;
    });
}

bool HttpHeaders::IsValidValue(std::string_view value) {
    return value.find_first_of(std::string_view("\r\n\0", 3)) == std::string_view::npos;
}

void HttpHeaders::Set(std::string_view name, std::string_view value) {
    std::erase_if(fields_, [name](const Field& f) { return NamesEqual(f.first, name); });
    Add(name, value);
}

void HttpHeaders::Add(std::string_view name, std::string_view value) {
    fields_.emplace_back(std::string(name), std::string(value));
}

const HttpHeaders::Field* HttpHeaders::Find(std::string_view name) const {
    auto it = std::find_if(fields_.begin(), fields_.end(),
                           [name](const Field& f) { return NamesEqual(f.first, name); });
    return it == fields_.end() ? nullptr : &*it;
}

std::optional<std::string> HttpHeaders::Get(std::string_view name) const {
    const Field* field = Find(name);
    if (!field) return std::nullopt;
    return field->second;
}

bool HttpHeaders::ParseLine(std::string_view line) {
    if (line.starts_with("HTTP/")) {
        fields_.clear();
        return false;
    }
    std::size_t colon = line.find(':');
    if (colon == std::string_view::npos) return false;
    std::string_view name = Trim(line.substr(0, colon));
    if (!IsValidName(name)) return false;
    Add(name, Trim(line.substr(colon + 1)));
    return true;
}

}  // namespace engine
