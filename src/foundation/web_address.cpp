/*
 * Accepts or refuses an address by its text alone; nothing is looked up or opened.
 */
#include "foundation/web_address.h"

#include "engine/net/url_parts.h"

bool HasUserInfo(std::string_view address) { return engine::WithoutUserInfo(address).size() != address.size(); }

bool IsWebAddress(std::string_view address, std::string_view scheme) {
    if (scheme.empty() || address.substr(0, scheme.size()) != scheme) return false;
    std::string_view rest = address.substr(scheme.size());
    if (rest.empty() || rest[0] == '/' || rest[0] == ':' || rest[0] == '@') return false;
    for (unsigned char c : address)
        if (c <= 0x20 || c >= 0x7f || c == '"' || c == '\\') return false;
    return !HasUserInfo(address);
}
