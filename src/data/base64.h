#pragma once
// Standard Base64 (RFC 4648, with '=' padding), the text form of the user
// data snapshot in the preference store.

#include <string>
#include <string_view>

#include "engine/core/result.h"

class Base64 {
public:
    static std::string Encode(std::string_view bytes);
    // Refuses any character outside the alphabet, a wrong length or bad
    // padding; line breaks are not accepted either.
    static engine::Result<std::string> Decode(std::string_view text);
};
