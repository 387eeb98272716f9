/*
 * Chains envelope, cipher and JSON parser, each step feeding the next, and returns at the first
 * failure with that step's reason. Code and message are checked before the data is deciphered, so
 * an error reply is reported by its code and not as a cipher failure.
 */
#include "services/server_reply_reader.h"

#include <string>

#include "services/http_response_envelope.h"
#include "services/response_cipher.h"

engine::Result<ServerDictionary> ServerReplyReader::Read(std::string_view body, std::string_view key) {
    if (body.empty()) return engine::Fail("the reply body is empty");
    auto envelope = HttpResponseEnvelope::Read(body);
    if (!envelope) return engine::Fail(envelope.Reason());
    if (envelope->code != 0) return engine::Fail("the server answered code " + std::to_string(envelope->code));
    // Ordinal: "Success" is not the server's word for it.
    if (envelope->msg != "success") return engine::Fail("the server's message is not \"success\"");
    std::optional<std::string> plain = ResponseCipher::Decrypt(envelope->data, key);
    if (!plain) return engine::Fail("the data member is missing or does not decipher");
    std::optional<ServerDictionary> payload = server_values::ParseJson(*plain);
    if (!payload) return engine::Fail("the deciphered data is not JSON");
    // The is_object test would refuse null as well; the separate test gives it its own reason.
    if (payload->is_null()) return engine::Fail("the deciphered data is null");
    if (!payload->is_object()) return engine::Fail("the deciphered data is not a JSON object");
    return std::move(*payload);
}
