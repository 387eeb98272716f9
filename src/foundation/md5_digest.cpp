/*
 * Computes the digest in one library call and turns each byte into two hex digits.
 */
#include "foundation/md5_digest.h"

#include <openssl/evp.h>

#include "engine/core/log.h"

std::string Md5Digest::Hex(std::string_view bytes) {
    unsigned char digest[EVP_MAX_MD_SIZE];
    unsigned int size = 0;
    // Fails only when the crypto library has no MD5 (a provider left out).
    if (EVP_Digest(bytes.data(), bytes.size(), digest, &size, EVP_md5(), nullptr) != 1 || size != 16) {
        engine::Log::Error("MD5 is not available from the crypto library; the digest is left empty");
        return {};
    }
    static constexpr char kDigits[] = "0123456789abcdef";
    std::string out;
    out.reserve(2 * size);
    for (unsigned int i = 0; i < size; ++i) {
        // High half first: 0xa7 gives "a" then "7", so the 16 bytes fill exactly the 32 characters
        // reserved.
        out += kDigits[digest[i] >> 4];
        out += kDigits[digest[i] & 15];
    }
    return out;
}
