// MD5 against the published test vectors, and inputs that end on and
// around the 64-byte block boundary, where padding goes wrong first.

#include "foundation/md5_digest.h"

#include <gtest/gtest.h>

#include <string>

namespace foundationtest {
namespace {

struct DigestCase {
    std::string input;
    const char* hex;
};

TEST(Md5Digest, MatchesPublishedVectors) {
    const DigestCase cases[] = {
        {"", "d41d8cd98f00b204e9800998ecf8427e"},
        {"a", "0cc175b9c0f1b6a831c399e269772661"},
        {"abc", "900150983cd24fb0d6963f7d28e17f72"},
        {"message digest", "f96b697d7cb7938d525a2f31aaf161d0"},
        {"abcdefghijklmnopqrstuvwxyz", "c3fcd3d76192e4007dfb496cca67e13b"},
        {"ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789", "d174ab98d277d9f5a5611c2c9f419d9f"},
        {"12345678901234567890123456789012345678901234567890123456789012345678901234567890",
         "57edf4a22be3c955ac49da2e2107b67a"},
        // The length no longer fits beside the tail at 56 bytes, and 64 is a whole block.
        {std::string(55, 'x'), "04364420e25c512fd958a70738aa8f72"},
        {std::string(56, 'x'), "668a72d5ba17f08e62dabcafad6db14b"},
        {std::string(63, 'x'), "7dc2ca208106a2f703567bdff99d8981"},
        {std::string(64, 'x'), "c1bb4f81d892b2d57947682aeb252456"},
        {std::string(65, 'x'), "1bc932052302d074bdec39795fe00cf6"},
        {std::string(1000000, 'a'), "7707d6ae4e027c70eea2a935c2296f21"},
    };
    for (const auto& c : cases) EXPECT_EQ(Md5Digest::Hex(c.input), c.hex) << c.input.size() << " bytes";
}

TEST(Md5Digest, DigestsEveryByteValue) {
    std::string bytes;
    for (int i = 0; i < 256; ++i) bytes += static_cast<char>(i);
    EXPECT_EQ(Md5Digest::Hex(bytes), "e2c865db4162bed963bfaa9ef6ac18f0");
    EXPECT_EQ(Md5Digest::Hex(std::string(1, '\0')), "93b885adfe0da089cdf634904fd59f71") << "a NUL byte counts";
}

}  // namespace
}  // namespace foundationtest
