#pragma once
// HttpResponseEnvelope: the body of every server reply, {"code", "msg",
// "data"}; member names match ignoring letter case. A missing member reads
// as empty: code 0, msg and data absent.

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

#include "engine/core/result.h"

class HttpResponseEnvelope {
public:
    // Fails on a body that is not a JSON object of this form: a member of
    // the wrong type, or one name given twice.
    static engine::Result<HttpResponseEnvelope> Read(std::string_view body);

    int32_t code = 0;
    std::optional<std::string> msg;
    std::optional<std::string> data;
};
