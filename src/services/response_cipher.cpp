/*
 * Turns the Base64 text of a reply into checked plain text. Decrypt tests the cipher text and key,
 * decodes the Base64, tests the length, and only then calls Decipher, which runs the OpenSSL steps
 * and relies on those tests. Each failure ends in an absent result; only a key of the wrong length
 * is logged.
 */
#include "services/response_cipher.h"

#include <openssl/evp.h>

#include <limits>
#include <memory>

#include "data/base64.h"
#include "engine/core/log.h"
#include "engine/core/utf8.h"

namespace {

constexpr size_t kKeySize = 16;
constexpr size_t kBlockSize = 16;
// The library counts in int; replies are far smaller than this.
constexpr size_t kMaxCipherSize = size_t(std::numeric_limits<int>::max()) - kBlockSize;

struct CipherContextFree {
    void operator()(EVP_CIPHER_CTX* ctx) const { EVP_CIPHER_CTX_free(ctx); }
};

std::optional<std::string> Decipher(const std::string& cipher, std::string_view key) {
    std::unique_ptr<EVP_CIPHER_CTX, CipherContextFree> ctx(EVP_CIPHER_CTX_new());
    if (!ctx) return std::nullopt;
    // OpenSSL is given no key length and simply reads 16 bytes here, so Decrypt must have checked
    // the size before.
    const auto* keyBytes = reinterpret_cast<const unsigned char*>(key.data());
    // ECB takes no initialisation vector; padding removal is on by default.
    if (EVP_DecryptInit_ex(ctx.get(), EVP_aes_128_ecb(), nullptr, keyBytes, nullptr) != 1) return std::nullopt;
    // The update call may need up to one block more than its input, hence the extra 16 bytes.
    std::string plain(cipher.size() + kBlockSize, '\0');
    auto* out = reinterpret_cast<unsigned char*>(plain.data());
    int written = 0, last = 0;
    if (EVP_DecryptUpdate(ctx.get(), out, &written, reinterpret_cast<const unsigned char*>(cipher.data()),
                          static_cast<int>(cipher.size())) != 1)
        return std::nullopt;
    // Refuses wrong padding, which is also what a wrong key most often gives.
    if (EVP_DecryptFinal_ex(ctx.get(), out + written, &last) != 1) return std::nullopt;
    // For 20 bytes of text the cipher text is 32 bytes: the update writes 16 and holds the last
    // block back, the final step strips 12 bytes of padding and writes 4, so 20 remain.
    plain.resize(static_cast<size_t>(written + last));
    return plain;
}

}  // namespace

std::optional<std::string> ResponseCipher::Decrypt(const std::optional<std::string>& cipherText, std::string_view key) {
    if (!cipherText || cipherText->empty()) return std::nullopt;
    if (key.size() != kKeySize) {
        engine::Log::Error("[ResponseCipher] The server reply key is " + std::to_string(key.size()) +
                           " bytes long, not 16; the reply is not deciphered");
        return std::nullopt;
    }
    auto cipher = Base64::Decode(*cipherText);
    // Padding is always added, so even an empty text has one full block and zero bytes cannot be
    // valid. The upper limit keeps the casts to int in Decipher from overflowing.
    if (!cipher || cipher->empty() || cipher->size() % kBlockSize != 0 || cipher->size() > kMaxCipherSize)
        return std::nullopt;
    auto plain = Decipher(*cipher, key);
    // A wrong key can by chance leave valid padding; the UTF-8 test may still catch it.
    if (!plain || !engine::IsValidUtf8(*plain)) return std::nullopt;
    return plain;
}
