#pragma once
// Reads an Ogg Vorbis stream's page structure and headers: channels, rate
// and length, without decoding. Every page's checksum is verified, so a
// damaged or cut-off file is caught even where no decoder is available.

#include <cstdint>
#include <span>

#include "engine/core/result.h"

namespace engine {

struct OggVorbisInfo {
    int channels = 0;
    int frequency = 0;
    int64_t frames = 0;  // from the granule position of the last page
};

class OggVorbisReader {
public:
    static bool LooksLikeOgg(std::span<const uint8_t> bytes);
    static Result<OggVorbisInfo> Read(std::span<const uint8_t> bytes);
    // The page checksum (CRC-32, polynomial 0x04C11DB7, no reflection) over
    // `bytes` with the checksum field taken as zero.
    static uint32_t PageChecksum(std::span<const uint8_t> page);
};

}  // namespace engine
