#pragma once
// A check for addresses that come from settings before they reach a browser
// or a request.

#include <string_view>

// True for `scheme` (such as "https://", matched exactly) followed by a host
// and an optional path, with no blank, control, quote or backslash byte and
// nothing but ASCII, so the address can never be read as an option, a second
// argument or another program's input. A user name or password before the
// host is refused: it would travel and be logged in the clear.
bool IsWebAddress(std::string_view address, std::string_view scheme);

// Whether the address carries a user name or password ("user:secret@host").
bool HasUserInfo(std::string_view address);
