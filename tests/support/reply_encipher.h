#pragma once
// AES-128-ECB with PKCS7 padding, then Base64, as the game server enciphers
// a reply's data: for the tests' server and the fuzz seeds. Without padding
// the plain text must be whole blocks. Needs OpenSSL's crypto library.

#include <string>
#include <string_view>

#include <openssl/evp.h>

#include "data/base64.h"

namespace testsupport {

inline std::string EncipherReply(std::string_view plain, std::string_view key, bool pad = true) {
    EVP_CIPHER_CTX* context = EVP_CIPHER_CTX_new();
    std::string out(plain.size() + 32, '\0');
    int written = 0, last = 0;
    EVP_EncryptInit_ex(context, EVP_aes_128_ecb(), nullptr, reinterpret_cast<const unsigned char*>(key.data()),
                       nullptr);
    EVP_CIPHER_CTX_set_padding(context, pad ? 1 : 0);
    EVP_EncryptUpdate(context, reinterpret_cast<unsigned char*>(out.data()), &written,
                      reinterpret_cast<const unsigned char*>(plain.data()), static_cast<int>(plain.size()));
    EVP_EncryptFinal_ex(context, reinterpret_cast<unsigned char*>(out.data()) + written, &last);
    EVP_CIPHER_CTX_free(context);
    out.resize(static_cast<size_t>(written + last));
    return Base64::Encode(out);
}

}  // namespace testsupport
