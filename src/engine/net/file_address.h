#pragma once
// file: addresses, read by the web requests themselves: a local read needs
// no web client library.

#include <string>
#include <string_view>

#include "engine/core/result.h"

namespace engine {

// Whether the address's scheme is file (in any case).
bool IsFileAddress(std::string_view url);

// The local path of a file: address ("file:///a%20b", "file://localhost/a",
// "file:/a"), percent escapes decoded; a query or fragment is no part of it.
// Fails for another host, an escape that is not one, or a decoded NUL.
Result<std::string> FileAddressPath(std::string_view url);

}  // namespace engine
