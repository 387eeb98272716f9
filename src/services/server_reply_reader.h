#pragma once
// ServerReplyReader: from the body of a successful server reply to the
// deciphered payload object: the envelope must say code 0 and "success",
// its data must decipher with the key, and the plain text must be a JSON
// object. A failure's reason names the step, never the key or the payload.

#include <string_view>

#include "engine/core/result.h"
#include "services/server_dictionary.h"

class ServerReplyReader {
public:
    static engine::Result<ServerDictionary> Read(std::string_view body, std::string_view key);
};
