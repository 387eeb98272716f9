// The reply cipher against cipher texts made with the openssl command line
// under the test's own key, e.g.
//   printf '{"isAdUser":true}' | openssl enc -aes-128-ecb -K <hex of kKey> | base64 -w0
// (-nopad for the ones whose padding is wrong on purpose).

#include "services/response_cipher.h"

#include <gtest/gtest.h>

#include <optional>
#include <string>

#include "data/base64.h"
#include "services/server_message_models.h"
#include "support/log_capture.h"

namespace servicestest {
namespace {

// AES-128 takes a key of exactly 16 bytes, and this text is 16 long. The cipher texts below belong
// to it, so changing one character means making them all again.
constexpr const char* kKey = "TestKey0123456ab";

struct Deciphered {
    const char* what;
    const char* cipherText;
    std::string plain;
};

// The cases cover the padding lengths. {"isAdUser":true} is 17 bytes, so 15 bytes of value 15 fill
// it up to 32. {"appKey":"k16"} is exactly 16 and still gets a second block, 16 bytes of value 16.
// The empty text is nothing but such a block, and has to come back as an empty string, which is
// not the same as absent.
TEST(ResponseCipher, DeciphersToThePlainText) {
    const Deciphered cases[] = {
        {"two blocks", "tAutEoOWy/jszwG7OIWsYaTK2EsvngVjx1CZFP9QC5U=", R"({"isAdUser":true})"},
        {"a whole block of padding", "zHm02qvWN9XzgUXYmBjP5T+GqqfUNkUZ0Tu9qM2IZul=", R"({"appKey":"k16"})"},
        {"multi-byte UTF-8", "1mQ75Mn+OruSJMRr+N5atDh5YGYDVyDmEsGmOmcxhmk=", "{\"name\":\"Caf\xC3\xA9 \xE2\x9C\x93\"}"},
        {"empty plain text", "j5emBokOhgjRHHR4PsU+5w==", ""},
    };
    for (const auto& c : cases) {
        auto plain = ResponseCipher::Decrypt(std::string(c.cipherText), kKey);
        ASSERT_TRUE(plain.has_value()) << c.what;
        EXPECT_EQ(*plain, c.plain) << c.what;
    }
}

TEST(ResponseCipher, AnythingOffGivesAbsent) {
    const std::string good = "tAutEoOWy/jszwG7OIWsYaTK2EsvngVjx1CZFP9QC5U=";
    // Raw bytes, so that the cases can cut or extend them off the block grid and encode them
    // again: 8 bytes are half a block, and 32 + 4 = 36 is no multiple of 16.
    auto cipherBytes = *Base64::Decode(good);
    struct Refused {
        const char* what;
        std::optional<std::string> cipherText;
        const char* key;
    };
    // With one block cut off, the plain bytes end in the 'e' of "true", and 101 is no padding
    // length from 1 to 16. ECB itself carries no check of the key, so "another key" is refused
    // only through what its garbled bytes look like.
    const Refused cases[] = {
        {"absent", std::nullopt, kKey},
        {"empty", std::string(), kKey},
        {"not Base64", std::string("not base64!"), kKey},
        {"Base64 with a line break", good.substr(0, 24) + "\n" + good.substr(24), kKey},
        {"shorter than a block", Base64::Encode(cipherBytes.substr(0, 8)), kKey},
        {"not a whole number of blocks", Base64::Encode(cipherBytes + "abcd"), kKey},
        {"one block cut off", Base64::Encode(cipherBytes.substr(0, 16)), kKey},
        {"padding byte 0", "2NT46sJ7A/V+qCna7H4J3g==", kKey},
        {"padding bytes that disagree", "Zc7tJ9BskWa8WUGg5z3JTw==", kKey},
        {"padding byte past the block size", "xGpbCQO11FTFuLfOIesIyGLc0I0hKzXrZ9hXfGdhZtY=", kKey},
        {"plain bytes not UTF-8", "iaRLoWh1R71RY0tNrsrb3Q==", kKey},
        {"another key", good, "OtherKey98765432"},
    };
    for (const auto& c : cases) EXPECT_EQ(ResponseCipher::Decrypt(c.cipherText, c.key), std::nullopt) << c.what;
}

TEST(ResponseCipher, KeyOfAnotherLengthIsLoggedWithoutTheKey) {
    const std::string good = "tAutEoOWy/jszwG7OIWsYaTK2EsvngVjx1CZFP9QC5U=";
    struct BadKey {
        std::string key;
        const char* length;
    };
    const BadKey keys[] = {
        {"", "0 bytes"},
        {"TestKey0123456a", "15 bytes"},
        {"TestKey0123456abc", "17 bytes"},
        {"TestKey0123456\xC3\xA9", "16 bytes"},  // 15 characters but 16 bytes: taken as a key
        {"TestKey012345678901234567890123", "31 bytes"},
    };
    for (const auto& k : keys) {
        // A new capture for each key, so the count below belongs to this call alone.
        testsupport::LogCapture log;
        auto plain = ResponseCipher::Decrypt(good, k.key);
        EXPECT_EQ(plain, std::nullopt) << k.key;
        // Length is counted in bytes. The 16-byte key passes that check and logs no error; its
        // result is absent because it is the wrong key for this text.
        const bool sixteen = k.key.size() == 16;
        EXPECT_EQ(log.Count(engine::LogLevel::Error), sixteen ? 0 : 1) << k.key;
        if (!sixteen) {
            EXPECT_TRUE(log.Has(engine::LogLevel::Error, k.length)) << k.key;
        }
        // No line holds the key, nor any part of it.
        for (const auto& line : log.Entries()) EXPECT_EQ(line.text.find("TestKey"), std::string::npos) << line.text;
    }
}

TEST(ResponseCipher, TheKeyIsASettingThatStartsEmpty) {
    EXPECT_TRUE(ServerMessageModels::RESPONSE_DATA_KEY.empty()) << "no key is built in";
    ServerMessageModels::RESPONSE_DATA_KEY = kKey;
    auto plain = ResponseCipher::Decrypt(std::string("tAutEoOWy/jszwG7OIWsYaTK2EsvngVjx1CZFP9QC5U="),
                                         ServerMessageModels::RESPONSE_DATA_KEY);
    // Cleared before the ASSERT, which leaves the test at once on failure and would let the key
    // reach later tests. The first check here also relies on other tests in the same process
    // clearing it.
    ServerMessageModels::RESPONSE_DATA_KEY.clear();
    ASSERT_TRUE(plain.has_value());
    EXPECT_EQ(*plain, R"({"isAdUser":true})");
}

}  // namespace
}  // namespace servicestest
