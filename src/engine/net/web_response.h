#pragma once
// WebResponse: what came back for one web request. The worker fills one and
// hands it to the main thread whole, so the two threads never share it.

#include <cstdint>
#include <string>
#include <vector>

#include "engine/net/http_headers.h"

namespace engine {

struct WebResponse {
    long code = 0;  // HTTP status; 0 for file: addresses and when no reply came
    std::vector<std::uint8_t> body;
    HttpHeaders headers;
    std::string error;  // empty on success
};

}  // namespace engine
