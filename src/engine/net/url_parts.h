#pragma once
// UrlParts: the scheme and host of an address as the web requests' own
// transfer library reads it, so a check on them is a check on where a
// request would really go.

#include <string>
#include <string_view>

#include "engine/core/result.h"

namespace engine {

struct UrlParts {
    std::string scheme;  // lower case
    std::string host;    // as written; an IPv6 host keeps its brackets
};

Result<UrlParts> ParseUrl(std::string_view url);

// The address as a log line may show it: a user name and password before
// the host ("https://user:secret@host/") are left out, whatever else is.
std::string WithoutUserInfo(std::string_view url);

}  // namespace engine
