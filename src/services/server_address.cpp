/*
 * Decides from the scheme and host of an address whether a request may be sent to it.
 * CheckSendable parses the address, lets https pass, and asks IsLoopbackHost about the host of
 * plain http; a refusal carries the reason, which the connector logs.
 */
#include "services/server_address.h"

#include <charconv>
#include <string>

#include "engine/core/ascii.h"
#include "engine/net/url_parts.h"

namespace {

// Four decimal parts of 0 to 255, the first 127; other spellings are refused
// rather than guessed at.
bool IsLoopbackIpv4(std::string_view host) {
    int parts = 0;
    int first = -1;
    // Short forms fail: in "127.1" the text runs out after the second part, where a dot is
    // required. "0127" fails for having four digits.
    while (parts < 4) {
        int value = 0;
        const auto [end, error] = std::from_chars(host.data(), host.data() + host.size(), value);
        const size_t used = static_cast<size_t>(end - host.data());
        if (error != std::errc() || used == 0 || used > 3 || value > 255) return false;
        if (parts == 0) first = value;
        ++parts;
        host.remove_prefix(used);
        if (parts == 4) break;
        if (host.empty() || host.front() != '.') return false;
        host.remove_prefix(1);
    }
    // Text left after the fourth part is refused, so "127.0.0.1.example" does not pass as this
    // machine.
    return host.empty() && first == 127;
}

}  // namespace

// The IPv6 address is matched with and without its URL brackets; longer spellings of it are not
// recognised.
bool ServerAddress::IsLoopbackHost(std::string_view host) {
    return engine::EqualsIgnoringAsciiCase(host, "localhost") || host == "[::1]" || host == "::1" ||
           IsLoopbackIpv4(host);
}

engine::Result<void> ServerAddress::CheckSendable(std::string_view url) {
    auto parts = engine::ParseUrl(url);
    if (!parts) return engine::Fail(parts.Reason());
    if (parts->scheme == "https") return {};
    if (parts->scheme == "http") {
        if (IsLoopbackHost(parts->host)) return {};
        return engine::Fail("plain http is taken only to this machine");
    }
    return engine::Fail("the scheme " + parts->scheme + " is not taken");
}
