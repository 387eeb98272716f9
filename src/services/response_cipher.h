#pragma once
// ResponseCipher: deciphers the data member of a server reply. The data is
// Base64 (standard alphabet) of AES-128-ECB cipher text with PKCS#7 padding,
// and the plain text is UTF-8.

#include <optional>
#include <string>
#include <string_view>

class ResponseCipher {
public:
    // The plain text, or absent when anything is off: no or empty cipher
    // text, text that is not Base64, a length that is not a whole number of
    // blocks, wrong padding (also what a wrong key gives), or plain bytes that
    // are not UTF-8. The key's UTF-8 bytes are the AES key and must be exactly
    // 16; another length is a settings fault, logged without the key.
    static std::optional<std::string> Decrypt(const std::optional<std::string>& cipherText, std::string_view key);
};
