#pragma once
// Reading and writing RIFF WAVE images. Headless builds have no decoder, so
// the header is read here to validate a file and learn its length.

#include <cstdint>
#include <span>
#include <vector>

#include "engine/core/result.h"

namespace engine {

struct WavInfo {
    int channels = 0;
    int frequency = 0;       // frames per second
    int bitsPerSample = 0;
    bool isFloat = false;
    int64_t frames = 0;
    size_t dataOffset = 0;   // of the first sample byte in the image
    size_t dataSize = 0;
};

class WavFormat {
public:
    static bool LooksLikeWav(std::span<const uint8_t> bytes);
    // Validates the header and chunk layout; the reason says what is wrong.
    static Result<WavInfo> Parse(std::span<const uint8_t> bytes);
    // A 16-bit PCM image of interleaved samples.
    static std::vector<uint8_t> Encode(int frequency, int channels, std::span<const int16_t> samples);
};

}  // namespace engine
