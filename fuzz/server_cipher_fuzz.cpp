// Feeds arbitrary bytes to the decoders of server data: Base64, the reply
// cipher and the RSA block decoder. None may crash; Base64 that is accepted
// must survive a round trip, and whatever the decoders give is UTF-8.

#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <string>
#include <string_view>

#include "data/base64.h"
#include "engine/core/log.h"
#include "engine/core/utf8.h"
#include "seeds/fuzz_reply_key.h"
#include "services/response_cipher.h"
#include "services/rsa_block_decoder.h"

namespace {

// Not a real key: any odd 1024-bit modulus drives the same arithmetic.
std::string FuzzKeyBlob() {
    std::string blob("\x06\x02\x00\x00\x00\xA4\x00\x00RSA1\x00\x04\x00\x00\x01\x00\x01\x00", 20);
    blob.append(128, '\xFF');
    return blob;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    static const bool ready = [] {
        engine::Log::SetEchoToStderr(false);
        return RsaBlockDecoder::SetPublicKeyBlob(FuzzKeyBlob()).Ok();
    }();
    if (!ready) std::abort();
    std::string_view bytes(reinterpret_cast<const char*>(data), size);

    if (auto decoded = Base64::Decode(bytes)) {
        auto again = Base64::Decode(Base64::Encode(*decoded));
        if (!again || *again != *decoded) std::abort();
    }
    if (auto plain = ResponseCipher::Decrypt(std::string(bytes), fuzzseeds::kFuzzReplyKey)) {
        if (!engine::IsValidUtf8(*plain)) std::abort();
    }
    if (!engine::IsValidUtf8(RsaBlockDecoder::Decode(bytes, size % 2 == 1))) std::abort();
    return 0;
}
