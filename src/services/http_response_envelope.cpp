/*
 * Parses a reply body into the envelope's three members. Read walks the members of the JSON object
 * once, maps each name to a field number and hands the value to ReadCode or ReadText, which fill
 * the envelope or give the reason for refusal. The first failure ends the whole read, so a caller
 * never gets a half-filled envelope.
 */
#include "services/http_response_envelope.h"

#include <limits>

#include "engine/core/ascii.h"
#include "services/server_dictionary.h"

using engine::EqualsIgnoringAsciiCase;

namespace {

// A text member; null reads as absent.
engine::Result<void> ReadText(const ServerDictionary& value, const char* name, std::optional<std::string>& out) {
    // Success without touching out, so the member keeps its default.
    if (value.is_null()) return {};
    if (!value.is_string()) return engine::Fail(std::string("the envelope's ") + name + " is not a text");
    out = value.get<std::string>();
    return {};
}

// Takes whole numbers only: 1.0 and "1" are refused. Non-negative values are compared as unsigned
// 64-bit, so 4294967296 is refused instead of being cut down to 0, while -2147483648 still fits.
engine::Result<void> ReadCode(const ServerDictionary& value, int32_t& out) {
    if (value.is_null()) return {};
    if (value.is_number_integer()) {
        const bool fits = value.is_number_unsigned()
                              ? value.get<uint64_t>() <= uint64_t(std::numeric_limits<int32_t>::max())
                              : value.get<int64_t>() >= std::numeric_limits<int32_t>::min() &&
                                    value.get<int64_t>() <= std::numeric_limits<int32_t>::max();
        if (fits) {
            out = static_cast<int32_t>(value.get<int64_t>());
            return {};
        }
    }
    return engine::Fail("the envelope's code is not a 32-bit integer");
}

}  // namespace

engine::Result<HttpResponseEnvelope> HttpResponseEnvelope::Read(std::string_view body) {
    std::optional<ServerDictionary> parsed = server_values::ParseJson(body);
    if (!parsed || !parsed->is_object()) return engine::Fail("the reply is not a JSON object");
    HttpResponseEnvelope envelope;
    // One flag per field, not per spelling: "code" and "Code" are different JSON names but the
    // same field, so having both is refused. A null value counts as seen too.
    bool seen[3] = {false, false, false};
    for (const auto& [name, value] : parsed->items()) {
        int field = EqualsIgnoringAsciiCase(name, "code") ? 0 : EqualsIgnoringAsciiCase(name, "msg") ? 1
                  : EqualsIgnoringAsciiCase(name, "data") ? 2 : -1;
        // Unknown members are skipped, so the server may add some without breaking the read.
        if (field < 0) continue;
        if (seen[field]) return engine::Fail("the envelope names a member twice");
        seen[field] = true;
        engine::Result<void> read = field == 0   ? ReadCode(value, envelope.code)
                                    : field == 1 ? ReadText(value, "msg", envelope.msg)
                                                 : ReadText(value, "data", envelope.data);
        if (!read) return engine::Fail(read.Reason());
    }
    return envelope;
}
