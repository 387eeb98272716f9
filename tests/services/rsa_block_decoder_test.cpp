// The block decoder against two test key pairs made once with the openssl
// command line: the public halves written as public-key blobs
// (openssl rsa -pubout -outform MSBLOB), the blocks made with the private
// halves (openssl rsautl -sign -raw on 128 bytes: zeros, then the text).
// Key A has the exponent 65537, key B 4294967291, which needs all four
// exponent bytes of the blob.

#include "services/rsa_block_decoder.h"

#include <gtest/gtest.h>

#include <string>

#include "support/log_capture.h"

namespace servicestest {
namespace {

// Turns each pair of hex digits into one byte: "0fd5" gives 0F D5. The condition i + 1 < size()
// keeps substr to full pairs, so a single digit left at the end is dropped.
std::string FromHex(std::string_view hex) {
    std::string bytes;
    for (size_t i = 0; i + 1 < hex.size(); i += 2)
        bytes += static_cast<char>(std::stoi(std::string(hex.substr(i, 2)), nullptr, 16));
    return bytes;
}

const std::string kBlobA = FromHex(
    "0602000000a4000052534131000400000100010089acc8e99bbf7e707b6a5746cab9ac72d45b2a9267ed2769fd22c287d34668f4"
    "c05ad0e740f22a6f8b8f901a1306a3ff87062cc69ea605f1495d38a4c7755db263b7de464680833a06444f5d1fb118f8aa2908"
    "0ab014e967af044e4e92b74c2b2547a4fe35d7ed5d651b39120373fbb8f6fdc5e03c9c410593e8dc3403f825d8");
const std::string kBlobB = FromHex(
    "0602000000a400005253413100040000fbffffff51ecfc9091be138e4fb4f4d763b48c04d449c09a4683685a8a86ceaff21883e8"
    "b8c975ff2e2d2dfada9909859411b67a9ba20eb9948d0ffe05b13740eba0c551fe9cf0feda5e603a069f21caccf38629ac7066"
    "c18a22f7c913099d315a45f804bdef657ec080777c12174550dd9f8f11a603344d4ee330b213f57cb5e366acaf");

// Key A: "Dovik's ".
const std::string kBlockDovik = FromHex(
    "bbf73330aba03ce7f1335f0de2af24812272636f772cd0df6778fabb205776bf50817da2d2746fe201679c33f3d4fae21eb1f8b3"
    "508488cffe36ac5e79786185db804f1e5f7331c629d067c39f9601792221991833e54874bccb690caf793bf4969db72f0c4c0bb1"
    "e6545c19ba1f78c3801a91c3a27fce51302403c088e4079c");
// Key A: "Home ✓".
const std::string kBlockHome = FromHex(
    "0fd5847a5e602ccc267b8fb8f41a89ab70f68e3433263593f2fdddd7df6696943554cdceaed1f0bcbb810369e1f17247b685e6f0"
    "4e935c486d565b1f518a3998bb9657155efe78d8a6c9608f784d01cc89d995665824927a63c214f0fa707ae104e965ad8be74885"
    "1db9ded53400ec7f8225f958d4f33f91f7c3d030b77213c5");
// Key A: the bytes FF FE, then " bad": not UTF-8.
const std::string kBlockNotUtf8 = FromHex(
    "746e5e71d9dbb6af22d956c5c70ad93e2c15a6eb0d6af595ba7f66aa3aa2c154ab4d43408b6ea2cff10929d78415a4f6b2b6f5e4"
    "800f92c7ba3e5084710abd54bd597304895bf38cd8b659272827e06eae3142aea3d9df6de4ec51619d119ce9f4fb10c796d4a759"
    "9af7e16ac691513cdaaebe2bec8415f3f2de623b3aba414a");
// Key B: "big exponent".
const std::string kBlockBig = FromHex(
    "9d589365e070ae714c6bfaf104b782a5ba67098998e37a2e91dfb09e24ab449f711946c20e83cb0b70069484e512cd65c30cb99d"
    "87de0b35a964c9cf52357b8a9841f25a5d894d1d5caf0f46311c1ada65659e7e9df79ffda962a6cad5d14137e31d095a53ac21df"
    "0378bd4a55bb1c3fe098707fc435bae9fdf9187fb6bd4d3b");
// 44 bytes of noise that follow the last whole block.
const std::string kTail =
    FromHex("130d26e1bb30857e7f5f86de32ea9cb196c00b052bd0ff63b3a304739b506227aca3ae288ff6f297e1431b95");

// The decoder's key is static and outlives a test. Clearing it on both sides lets a test start
// without a key whatever ran before, and leaves none behind.
class RsaBlockDecoderTest : public ::testing::Test {
protected:
    void SetUp() override { RsaBlockDecoder::ClearPublicKey(); }
    void TearDown() override { RsaBlockDecoder::ClearPublicKey(); }

    // ASSERT_TRUE returns only from this helper, not from the test that called it. After a refused
    // blob the test goes on, and its own Decode expectations fail as well.
    static void Use(const std::string& blob) {
        auto set = RsaBlockDecoder::SetPublicKeyBlob(blob);
        ASSERT_TRUE(set) << set.Reason();
    }
};

TEST_F(RsaBlockDecoderTest, DecodesWholeBlocksInOrder) {
    // 128 + 128 + 44 = 300. This catches a digit lost from the hex above before it shows up as a
    // puzzling decode failure.
    ASSERT_EQ(kBlockDovik.size() + kBlockHome.size() + kTail.size(), 300u);
    struct Case {
        const char* what;
        std::string data;
        bool trim;
        std::string text;
    };
    // Data is taken in steps of 128 bytes and a shorter rest is ignored: 300 bytes give two
    // blocks, 127 give none. A zero block decodes to zero whatever the exponent is, and as leading
    // zeros are not part of the text, it adds nothing. The trim works on the joined text, not on
    // each block: with two blocks "Dovik's " keeps its space and only the three bytes E2 9C 93 at
    // the very end go.
    const Case cases[] = {
        {"one block", kBlockDovik, false, "Dovik's "},
        {"two blocks, 44 bytes ignored", kBlockDovik + kBlockHome + kTail, false, "Dovik's Home \xE2\x9C\x93"},
        {"one block and a tail", kBlockHome + kTail, false, "Home \xE2\x9C\x93"},
        {"shorter than a block", kBlockDovik.substr(0, 127), false, ""},
        {"nothing", "", false, ""},
        {"a zero block", std::string(128, '\0'), false, ""},
        {"a zero block between two", kBlockDovik + std::string(128, '\0') + kBlockHome, false,
         "Dovik's Home \xE2\x9C\x93"},
        // The trim drops the last character whole, however many bytes it has.
        {"trimmed, three-byte character", kBlockDovik + kBlockHome, true, "Dovik's Home "},
        {"trimmed, one-byte character", kBlockDovik, true, "Dovik's"},
        {"trimmed, empty", std::string(128, '\0'), true, ""},
    };
    Use(kBlobA);
    for (const auto& c : cases) EXPECT_EQ(RsaBlockDecoder::Decode(c.data, c.trim), c.text) << c.what;
}

// 4294967291 is FFFFFFFB in hex, which a signed 32-bit read would turn into -5. The switches from
// B to A and back show that nothing computed for one key is used with the next.
TEST_F(RsaBlockDecoderTest, ExponentsOfAllFourBytesWork) {
    Use(kBlobB);
    EXPECT_EQ(RsaBlockDecoder::Decode(kBlockBig, false), "big exponent");
    // A new key replaces the numbers built for the one before.
    Use(kBlobA);
    EXPECT_EQ(RsaBlockDecoder::Decode(kBlockDovik, false), "Dovik's ");
    Use(kBlobB);
    EXPECT_EQ(RsaBlockDecoder::Decode(kBlockBig, false), "big exponent");
}

// The first part depends on SetUp having cleared the key. Its braces end the first capture before
// the second begins, so each counts only its own lines.
TEST_F(RsaBlockDecoderTest, WithoutAKeyOrWithTextThatIsNotUtf8LogsOneLine) {
    {
        testsupport::LogCapture log;
        EXPECT_EQ(RsaBlockDecoder::Decode(kBlockDovik, false), "");
        EXPECT_EQ(log.Count(engine::LogLevel::Error, "No public key is set"), 1);
        EXPECT_EQ(log.Entries().size(), 1u);
    }
    Use(kBlobA);
    testsupport::LogCapture log;
    // The first block decodes well, yet the result is empty: one bad block drops the whole text.
    // FF can't occur anywhere in UTF-8.
    EXPECT_EQ(RsaBlockDecoder::Decode(kBlockDovik + kBlockNotUtf8, false), "") << "no half-decoded text";
    // Blocks are numbered from 0 in the log, so the second one is "Block 1".
    EXPECT_EQ(log.Count(engine::LogLevel::Error, {"Block 1", "not UTF-8"}), 1);
    EXPECT_EQ(log.Entries().size(), 1u);
    // The text already decoded from block 0 must not reach the log either.
    for (const auto& line : log.Entries()) EXPECT_EQ(line.text.find("Dovik"), std::string::npos) << line.text;
}

TEST_F(RsaBlockDecoderTest, RefusesMalformedBlobsAndKeepsTheKeySetBefore) {
    // Overwrites bytes in a copy of key A's blob without changing its length, so the length check
    // passes and just the field at that offset is wrong.
    auto changed = [](size_t at, std::string_view bytes) {
        std::string blob = kBlobA;
        // The count replaced comes from the view's size. Values with zero bytes are therefore
        // passed as std::string with an explicit length of 4; a bare literal such as
        // "\x00\x24\x00\x00" would end at its first zero and change nothing.
        blob.replace(at, bytes.size(), bytes);
        return blob;
    };
    struct Refusal {
        const char* what;
        std::string blob;
        const char* reason;
    };
    // The numbers in the blob are little-endian: 00 08 00 00 at offset 12 is 2048 bits, and 00 00
    // 01 00 at offset 16 is the exponent 65536. The modulus fills the 128 bytes from offset 20, so
    // offset 147 holds its highest byte. 7F there clears the top bit and leaves 1023 bits.
    const Refusal refusals[] = {
        {"empty", "", "is 0 bytes long, not 148"},
        {"one byte short", kBlobA.substr(0, 147), "is 147 bytes long, not 148"},
        {"one byte long", kBlobA + '\0', "is 149 bytes long, not 148"},
        {"private-key type", changed(0, "\x07"), "has type 7, not 6 (public key)"},
        {"version 3", changed(1, "\x03"), "has version 3, not 2"},
        {"reserved set", changed(3, "\x01"), "has reserved bytes that are not 0"},
        {"signature algorithm", changed(4, std::string("\x00\x24\x00\x00", 4)), "is not for RSA key exchange"},
        {"private-key magic", changed(8, "RSA2"), "does not carry the magic \"RSA1\""},
        {"2048 bits", changed(12, std::string("\x00\x08\x00\x00", 4)), "is for a key of 2048 bits, not 1024"},
        {"exponent 1", changed(16, std::string("\x01\x00\x00\x00", 4)), "has the public exponent 1"},
        {"even exponent", changed(16, std::string("\x00\x00\x01\x00", 4)), "has the public exponent 65536"},
        {"short modulus", changed(147, "\x7F"), "has a modulus shorter than 1024 bits"},
    };
    // A good key is set first, so that the last check can tell a refusal that leaves the key alone
    // from one that clears or half-replaces it.
    Use(kBlobA);
    for (const auto& r : refusals) {
        auto set = RsaBlockDecoder::SetPublicKeyBlob(r.blob);
        // An ASSERT, because the lines after it read the reason, which goes with a refusal.
        ASSERT_FALSE(set) << r.what;
        EXPECT_NE(set.Reason().find(r.reason), std::string::npos) << r.what << ": " << set.Reason();
        // rfind with position 0 tries only the start of the string, so this checks that the reason
        // begins with these words.
        EXPECT_EQ(set.Reason().rfind("the RSA public-key blob ", 0), 0u) << set.Reason();
    }
    EXPECT_EQ(RsaBlockDecoder::Decode(kBlockDovik, false), "Dovik's ") << "the good key stays";
}

}  // namespace
}  // namespace servicestest
