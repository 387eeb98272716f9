/*
 * Validates a RIFF WAVE image in memory and locates its samples, and writes plain 16-bit PCM
 * images. Parse walks the chunks in file order, passes fmt to ReadFmt and returns at the first
 * data chunk, so fmt must come before data; other chunks are skipped by their size. Encode
 * allocates the whole image first and Writer fills it front to back, so the buffer size and the
 * fields written must agree.
 */
#include "engine/audio/wav_format.h"

#include <cstring>
#include <optional>
#include <string>

namespace engine {
namespace {

constexpr uint16_t kFormatPcm = 1;
constexpr uint16_t kFormatFloat = 3;
constexpr uint16_t kFormatExtensible = 0xFFFE;
constexpr int kMaxChannels = 8;
constexpr int kMaxFrequency = 384000;

// Built byte by byte, so host byte order and alignment do not matter: 0x44 0xAC reads as 0xAC44,
// which is 44100.
uint16_t U16(const uint8_t* p) { return static_cast<uint16_t>(p[0] | (p[1] << 8)); }
uint32_t U32(const uint8_t* p) {
    return uint32_t(p[0]) | (uint32_t(p[1]) << 8) | (uint32_t(p[2]) << 16) | (uint32_t(p[3]) << 24);
}
bool Tag(const uint8_t* p, const char* tag) { return std::memcmp(p, tag, 4) == 0; }

// Writes little-endian fields into a buffer sized up front.
class Writer {
public:
    explicit Writer(std::vector<uint8_t>& out) : out_(out) {}
    void U16(uint16_t v) { Bytes(v, 2); }
    void U32(uint32_t v) { Bytes(v, 4); }
    void Tag(const char* tag) {
        for (int i = 0; i < 4; ++i) out_[pos_++] = static_cast<uint8_t>(tag[i]);
    }

private:
    void Bytes(uint32_t v, int count) {
        // Lowest byte first: the 16-bit value 0x1234 is written as 0x34, 0x12.
        for (int i = 0; i < count; ++i) out_[pos_++] = static_cast<uint8_t>(v >> (8 * i));
    }
    std::vector<uint8_t>& out_;
    size_t pos_ = 0;
};

Result<WavInfo> ReadFmt(const uint8_t* p, uint32_t size) {
    // The fixed fields read below end at byte 15. Parse has already checked that size bytes are
    // there.
    if (size < 16) return Fail("the fmt chunk is too short (" + std::to_string(size) + " bytes)");
    uint16_t format = U16(p);
    WavInfo info;
    info.channels = U16(p + 2);
    uint32_t frequency = U32(p + 4);
    uint16_t blockAlign = U16(p + 12);
    info.bitsPerSample = U16(p + 14);
    if (format == kFormatExtensible) {
        // The real encoding is the first two bytes of the sub-format GUID.
        if (size < 40) return Fail("the extensible fmt chunk is too short");
        // Replaces the tag, so the checks below treat extensible files like plain PCM or float
        // ones.
        format = U16(p + 24);
    }
    if (format != kFormatPcm && format != kFormatFloat)
        return Fail("unsupported WAV encoding (format tag " + std::to_string(format) + "); use PCM or float");
    info.isFloat = format == kFormatFloat;
    bool bitsOk = info.isFloat ? (info.bitsPerSample == 32 || info.bitsPerSample == 64)
                               : (info.bitsPerSample == 8 || info.bitsPerSample == 16 ||
                                  info.bitsPerSample == 24 || info.bitsPerSample == 32);
    if (!bitsOk) return Fail("unsupported sample size of " + std::to_string(info.bitsPerSample) + " bits");
    if (info.channels < 1 || info.channels > kMaxChannels)
        return Fail("bad channel count " + std::to_string(info.channels));
    if (frequency == 0 || frequency > uint32_t(kMaxFrequency))
        return Fail("bad sample rate " + std::to_string(frequency));
    info.frequency = static_cast<int>(frequency);
    // Stereo at 16 bits needs 2 * 16 / 8 = 4 bytes. The limits above make a frame at least one
    // byte, which Parse relies on when it divides by the frame size.
    if (blockAlign != info.channels * info.bitsPerSample / 8)
        return Fail("block size " + std::to_string(blockAlign) + " does not match the channels and sample size");
    return info;
}

}  // namespace

bool WavFormat::LooksLikeWav(std::span<const uint8_t> bytes) {
    return bytes.size() >= 12 && Tag(bytes.data(), "RIFF") && Tag(bytes.data() + 8, "WAVE");
}

Result<WavInfo> WavFormat::Parse(std::span<const uint8_t> bytes) {
    if (!LooksLikeWav(bytes)) return Fail("not a RIFF WAVE file");
    const uint8_t* base = bytes.data();
    // The stored size leaves out the first 8 bytes, so a 44-byte file says 36. The sum is 64-bit
    // because a size near 2^32 would wrap. Bytes after riffEnd are ignored.
    uint64_t riffEnd = uint64_t(U32(base + 4)) + 8;
    if (riffEnd > bytes.size()) return Fail("the file is truncated (header announces " +
                                            std::to_string(riffEnd) + " bytes, has " +
                                            std::to_string(bytes.size()) + ")");
    std::optional<WavInfo> fmt;
    size_t pos = 12;
    while (pos + 8 <= riffEnd) {
        const uint8_t* chunk = base + pos;
        uint32_t size = U32(chunk + 4);
        size_t body = pos + 8;
        if (uint64_t(body) + size > riffEnd) return Fail("a chunk runs past the end of the file (truncated)");
        if (Tag(chunk, "fmt ")) {
            auto parsed = ReadFmt(base + body, size);
            if (!parsed) return parsed;
            // A further fmt chunk before the data replaces this one.
            fmt = parsed.Value();
        } else if (Tag(chunk, "data")) {
            if (!fmt) return Fail("the data chunk comes before the fmt chunk");
            WavInfo info = *fmt;
            info.dataOffset = body;
            info.dataSize = size;
            size_t frameBytes = size_t(info.channels) * size_t(info.bitsPerSample / 8);
            // Rounds down, so a partial last frame is not counted: 10 bytes of 4-byte frames give
            // 2. dataSize still holds all 10.
            info.frames = static_cast<int64_t>(size / frameBytes);
            if (info.frames == 0) return Fail("the data chunk contains no samples");
            return info;
        }
        // A 5-byte chunk takes 8 + 5 + 1 = 14 bytes in all. Without the padding byte the next tag
        // would be read one byte early.
        pos = body + size + (size & 1);  // chunks are padded to even sizes
    }
    return Fail(fmt ? "no data chunk" : "no fmt chunk");
}

std::vector<uint8_t> WavFormat::Encode(int frequency, int channels, std::span<const int16_t> samples) {
    const uint32_t dataSize = static_cast<uint32_t>(samples.size() * 2);
    // The 44 bytes are 12 for the RIFF header, 24 for the fmt chunk and 8 for the data chunk's
    // header.
    std::vector<uint8_t> out(44 + size_t(dataSize));
    Writer w(out);
    w.Tag("RIFF");
    // Everything after this field: 100 samples make 200 data bytes, a size of 236 and a file of
    // 244 bytes.
    w.U32(36 + dataSize);
    w.Tag("WAVE");
    w.Tag("fmt ");
    w.U32(16);
    w.U16(kFormatPcm);
    w.U16(static_cast<uint16_t>(channels));
    w.U32(static_cast<uint32_t>(frequency));
    // Bytes per second: 44100 Hz stereo gives 44100 * 2 * 2 = 176400.
    w.U32(static_cast<uint32_t>(frequency * channels * 2));
    w.U16(static_cast<uint16_t>(channels * 2));
    w.U16(16);
    w.Tag("data");
    w.U32(dataSize);
    for (int16_t s : samples) w.U16(static_cast<uint16_t>(s));
    return out;
}

}  // namespace engine
