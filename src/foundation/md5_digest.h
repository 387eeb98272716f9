#pragma once
// MD5 of a byte string, as 32 lowercase hexadecimal digits. Used for
// checksums and request signatures, never for security. Empty only when the
// crypto library offers no MD5 (logged).

#include <string>
#include <string_view>

class Md5Digest {
public:
    static std::string Hex(std::string_view bytes);
};
