#pragma once
// RsaBlockDecoder: turns data made with the private half of a 1024-bit RSA
// key back into text with the public half. Each whole 128-byte block is
// raised to the public exponent modulo the modulus; the result's bytes,
// leading zeros skipped, are UTF-8 text. Nothing in the game calls it yet.
//
// The public key is a setting, given as the 148-byte public-key blob: type 6,
// version 2, two reserved zero bytes, algorithm 0x0000A400 (RSA key
// exchange), magic "RSA1", the bit length 1024, the public exponent as a
// 32-bit number and the 128-byte modulus, all least significant byte first.
// The whole four exponent bytes are read, so exponents past 24 bits work.
// Class-wide state, main thread only.

#include <string>
#include <string_view>

#include "engine/core/result.h"

class RsaBlockDecoder {
public:
    static constexpr size_t kBlockSize = 128;
    static constexpr size_t kBlobSize = 148;
    // The trim flag drops this many characters (code points, so a UTF-8
    // sequence is never cut) from the end of the decoded text: the one
    // closing character a producer appends. Text this short or shorter
    // becomes empty.
    static constexpr size_t kTrimCount = 1;

    // Checks the blob's form and keeps it; the big numbers are built on the
    // first decode, never at start-up. A refused blob leaves the key that was
    // set before.
    static engine::Result<void> SetPublicKeyBlob(std::string_view blob);
    static void ClearPublicKey();
    static bool HasPublicKey();

    // The text of every whole block, in order; bytes after the last whole
    // block are ignored, and data shorter than a block gives the empty text.
    // Without a key, or when a block is not UTF-8, logs one line and gives
    // the empty text.
    static std::string Decode(std::string_view data, bool trim);

    // One deciphered block: leading zero bytes skipped (all zeros give the
    // empty text), the rest read as UTF-8; fails when it is not UTF-8.
    static engine::Result<std::string> BlockToText(std::string_view block);
};
