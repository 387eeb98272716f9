#pragma once
// ServerAddress: which request addresses the connector sends to: https
// anywhere (the peer's certificate and host name are verified), plain http
// only to this machine (127.0.0.0/8, ::1, localhost), nothing else.

#include <string_view>

#include "engine/core/result.h"

class ServerAddress {
public:
    static engine::Result<void> CheckSendable(std::string_view url);
    static bool IsLoopbackHost(std::string_view host);
};
