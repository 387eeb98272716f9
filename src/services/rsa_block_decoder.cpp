/*
 * Keeps one RSA public key for the whole program and decodes data with it block by block.
 * SetPublicKeyBlob checks and stores the raw blob, and the first Decode turns it into the big
 * numbers that later calls reuse. Decode sends each whole block through Decipher and BlockToText
 * and joins the texts. A key must be set first, and one failing block discards the whole result.
 */
#include "services/rsa_block_decoder.h"

#include <openssl/bn.h>

#include <cstdint>
#include <memory>

#include "engine/core/log.h"
#include "engine/core/utf8.h"

namespace {

struct BignumFree {
    void operator()(BIGNUM* n) const { BN_free(n); }
};
struct BignumContextFree {
    void operator()(BN_CTX* ctx) const { BN_CTX_free(ctx); }
};
using Bignum = std::unique_ptr<BIGNUM, BignumFree>;

constexpr uint8_t kPublicKeyBlobType = 6;
constexpr uint8_t kBlobVersion = 2;
constexpr uint32_t kRsaKeyExchange = 0x0000A400;
constexpr uint32_t kKeyBits = 1024;
constexpr size_t kExponentAt = 16;
constexpr size_t kModulusAt = 20;

// The bytes 00 04 00 00 give 4 << 8, which is 1024. The cast to uint8_t matters: a plain char of
// 0x80 or more could be negative and would spread its sign bits over the result. The caller makes
// sure that four bytes are there.
uint32_t ReadLittle32(std::string_view bytes, size_t at) {
    uint32_t value = 0;
    for (size_t i = 0; i < 4; ++i) value |= uint32_t(static_cast<uint8_t>(bytes[at + i])) << (8 * i);
    return value;
}

// Both numbers are null until the first decode; an empty blob means that no key is set.
struct PublicKey {
    std::string blob;  // checked, kept until the first decode needs the numbers
    Bignum exponent;
    Bignum modulus;
};

PublicKey& Key() {
    static PublicKey key;
    return key;
}

// The length is tested first because the later tests index the blob directly. It is exactly
// kModulusAt plus one block: 20 + 128 = 148.
engine::Result<void> CheckBlob(std::string_view blob) {
    const std::string what = "the RSA public-key blob ";
    if (blob.size() != RsaBlockDecoder::kBlobSize)
        return engine::Fail(what + "is " + std::to_string(blob.size()) + " bytes long, not 148");
    if (uint8_t(blob[0]) != kPublicKeyBlobType)
        return engine::Fail(what + "has type " + std::to_string(uint8_t(blob[0])) + ", not 6 (public key)");
    if (uint8_t(blob[1]) != kBlobVersion)
        return engine::Fail(what + "has version " + std::to_string(uint8_t(blob[1])) + ", not 2");
    if (blob[2] != 0 || blob[3] != 0) return engine::Fail(what + "has reserved bytes that are not 0");
    if (ReadLittle32(blob, 4) != kRsaKeyExchange)
        return engine::Fail(what + "is not for RSA key exchange (algorithm 0x0000A400)");
    if (blob.substr(8, 4) != "RSA1") return engine::Fail(what + "does not carry the magic \"RSA1\"");
    if (uint32_t bits = ReadLittle32(blob, 12); bits != kKeyBits)
        return engine::Fail(what + "is for a key of " + std::to_string(bits) + " bits, not 1024");
    if (uint32_t e = ReadLittle32(blob, kExponentAt); e < 3 || e % 2 == 0)
        return engine::Fail(what + "has the public exponent " + std::to_string(e) +
                            ", not an odd number of 3 or more");
    // The modulus's top bit must be set for a 1024-bit key.
    if ((uint8_t(blob.back()) & 0x80) == 0) return engine::Fail(what + "has a modulus shorter than 1024 bits");
    return {};
}

// The blob holds the modulus least significant byte first, hence BN_lebin2bn, whereas Decipher
// reads data blocks most significant byte first. Mixing the two up raises no error here but gives
// wrong numbers.
bool BuildNumbers(PublicKey& key) {
    key.exponent.reset(BN_new());
    const auto* modulus = reinterpret_cast<const unsigned char*>(key.blob.data() + kModulusAt);
    key.modulus.reset(BN_lebin2bn(modulus, int(RsaBlockDecoder::kBlockSize), nullptr));
    return key.exponent && key.modulus && BN_set_word(key.exponent.get(), ReadLittle32(key.blob, kExponentAt)) == 1;
}

// c^e mod n of one block, as big-endian bytes without leading zeros.
engine::Result<std::string> Decipher(const PublicKey& key, std::string_view block, BN_CTX* ctx) {
    Bignum c(BN_bin2bn(reinterpret_cast<const unsigned char*>(block.data()), int(block.size()), nullptr));
    Bignum m(BN_new());
    if (!c || !m || BN_mod_exp(m.get(), c.get(), key.exponent.get(), key.modulus.get(), ctx) != 1)
        return engine::Fail("the big-number arithmetic failed");
    // The size comes from the number itself, so a result of 0 gives an empty string and a small
    // one has no zero bytes in front.
    std::string bytes(size_t(BN_num_bytes(m.get())), '\0');
    BN_bn2bin(m.get(), reinterpret_cast<unsigned char*>(bytes.data()));
    return bytes;
}

// Drops up to count code points from the end of valid UTF-8 text.
void DropLastCharacters(std::string& text, size_t count) {
    // A character's continuation bytes go first, then its lead byte. For text ending in C3 A9 the
    // inner loop removes A9 and the line after it C3, which counts as one character.
    for (; count > 0 && !text.empty(); --count) {
        while (!text.empty() && (uint8_t(text.back()) & 0xC0) == 0x80) text.pop_back();
        if (!text.empty()) text.pop_back();
    }
}

}  // namespace

engine::Result<void> RsaBlockDecoder::SetPublicKeyBlob(std::string_view blob) {
    if (auto checked = CheckBlob(blob); !checked) return checked;
    // Also drops the numbers built from the previous key; if they stayed, Decode would find a
    // modulus and go on using the old key with the new blob in place.
    ClearPublicKey();
    Key().blob.assign(blob);
    return {};
}

void RsaBlockDecoder::ClearPublicKey() {
    Key().blob.clear();
    Key().exponent.reset();
    Key().modulus.reset();
}

// Looks at the blob, not the numbers, so it is true as soon as a key is accepted, before any
// decode.
bool RsaBlockDecoder::HasPublicKey() { return !Key().blob.empty(); }

std::string RsaBlockDecoder::Decode(std::string_view data, bool trim) {
    PublicKey& key = Key();
    if (key.blob.empty()) {
        engine::Log::Error("[RsaBlockDecoder] No public key is set; the data is not decoded.");
        return {};
    }
    // The modulus doubles as the sign that the numbers are built. After a failed build both are
    // reset, so the next call tries again instead of working with half a key.
    if (!key.modulus && !BuildNumbers(key)) {
        key.exponent.reset();
        key.modulus.reset();
        engine::Log::Error("[RsaBlockDecoder] The public key's numbers could not be built; the data is not decoded.");
        return {};
    }
    std::unique_ptr<BN_CTX, BignumContextFree> ctx(BN_CTX_new());
    if (!ctx) {
        engine::Log::Error("[RsaBlockDecoder] The big-number arithmetic failed; the data is not decoded.");
        return {};
    }
    std::string text;
    // With 300 bytes the loop handles the blocks at 0 and 128 and stops, as 256 + 128 exceeds 300;
    // the last 44 bytes are left out.
    for (size_t at = 0; at + kBlockSize <= data.size(); at += kBlockSize) {
        auto block = Decipher(key, data.substr(at, kBlockSize), ctx.get());
        // Each block is checked as UTF-8 on its own, so a character may not be split across two
        // blocks.
        if (block) block = BlockToText(*block);
        if (!block) {
            engine::Log::Error("[RsaBlockDecoder] Block " + std::to_string(at / kBlockSize) + ": " + block.Reason() +
                               "; the data is not decoded.");
            return {};
        }
        text += *block;
    }
    // Trimming works on the joined text, so one character goes in all, not one per block.
    if (trim) DropLastCharacters(text, kTrimCount);
    return text;
}

engine::Result<std::string> RsaBlockDecoder::BlockToText(std::string_view block) {
    const size_t first = block.find_first_not_of('\0');
    // An all-zero block is an empty text and a success, so Decode carries on with the next block.
    if (first == std::string_view::npos) return std::string();
    std::string_view text = block.substr(first);
    if (!engine::IsValidUtf8(text)) return engine::Fail("the deciphered bytes are not UTF-8 text");
    return std::string(text);
}
