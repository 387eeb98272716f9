// WAV header reading: what a valid image yields and why damaged ones fail.

#include "engine/audio/wav_format.h"

#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

using engine::WavFormat;
using Bytes = std::vector<uint8_t>;

namespace {

// The defaults describe valid 16-bit mono PCM, so a case overrides just the field it wants wrong.
// Nothing here keeps the fields consistent: blockAlign must be given as channels * bits / 8 for a
// valid layout.
struct Fmt {
    uint16_t tag = 1;
    uint16_t channels = 1;
    uint32_t rate = 8000;
    uint16_t blockAlign = 2;
    uint16_t bits = 16;
    uint16_t subTag = 0;  // set for the extensible layout
};

// Writes the lowest bytes first, as RIFF requires, and drops those above the given size: 0xFFFE in
// two bytes becomes FE FF.
void Put(Bytes& out, uint32_t v, int size) {
    for (int i = 0; i < size; ++i) out.push_back(static_cast<uint8_t>(v >> (8 * i)));
}

// The size field counts the body alone, never the pad byte that brings an odd body to an even
// length. A body of 5 bytes records 5 but takes 8 + 5 + 1 = 14 bytes. The id must have at least
// four characters.
Bytes Chunk(const char* id, const Bytes& body, bool pad = true) {
    Bytes out(id, id + 4);
    Put(out, static_cast<uint32_t>(body.size()), 4);
    out.insert(out.end(), body.begin(), body.end());
    if (pad && (body.size() & 1)) out.push_back(0);
    return out;
}

Bytes FmtChunk(const Fmt& f) {
    Bytes body;
    // A nonzero subTag selects the extensible layout; the tag field is then ignored and the real
    // format goes into the sub-format below.
    Put(body, f.subTag ? 0xFFFE : f.tag, 2);
    Put(body, f.channels, 2);
    Put(body, f.rate, 4);
    Put(body, f.rate * f.blockAlign, 4);
    Put(body, f.blockAlign, 2);
    Put(body, f.bits, 2);
    if (f.subTag) {
        // The extension holds 2 bytes of valid bits, 4 of channel mask and 16 of GUID, 22 in all.
        Put(body, 22, 2);              // extension size
        Put(body, f.bits, 2);          // valid bits
        Put(body, 0, 4);               // channel mask
        Put(body, f.subTag, 2);        // sub-format GUID, first two bytes
        // The rest of the GUID stays zero, so the extensible test relies on the first two bytes
        // alone to decide the format.
        body.resize(body.size() + 14, 0);
    }
    return Chunk("fmt ", body);
}

Bytes Riff(const std::vector<Bytes>& chunks) {
    Bytes out{'R', 'I', 'F', 'F'};
    // The RIFF size counts the "WAVE" mark and the chunks, but not the 8 bytes before them. A
    // plain fmt chunk of 24 bytes and a data chunk of 16 record 44 in an image of 52.
    size_t size = 4;
    for (auto& c : chunks) size += c.size();
    Put(out, static_cast<uint32_t>(size), 4);
    out.insert(out.end(), {'W', 'A', 'V', 'E'});
    for (auto& c : chunks) out.insert(out.end(), c.begin(), c.end());
    return out;
}

Bytes Data(size_t bytes) { return Chunk("data", Bytes(bytes, 0x11)); }

}  // namespace

TEST(WavFormat, EncodedImageParsesBackToItsFormatAndFrameCount) {
    std::vector<int16_t> samples(2 * 4410, 7);  // 0.1 s of stereo at 44100 Hz
    Bytes image = WavFormat::Encode(44100, 2, samples);
    auto info = WavFormat::Parse(image);
    ASSERT_TRUE(info.Ok()) << info.Reason();
    EXPECT_EQ(info->channels, 2);
    EXPECT_EQ(info->frequency, 44100);
    EXPECT_EQ(info->bitsPerSample, 16);
    EXPECT_FALSE(info->isFloat);
    EXPECT_EQ(info->frames, 4410);
    // The samples follow 12 bytes of RIFF header, a 24-byte fmt chunk and the 8-byte header of the
    // data chunk.
    EXPECT_EQ(info->dataOffset, 44u);
    EXPECT_EQ(info->dataSize, samples.size() * 2);
    // The low byte of the first sample, 7, shows that the offset points at the samples themselves.
    EXPECT_EQ(image[info->dataOffset], 7);
}

TEST(WavFormat, SkipsOddSizedChunksByTheirPadByte) {
    // The five-byte chunk is followed by a pad byte; a parser that skipped only five would look
    // for the data chunk one byte too early. The 800 bytes at 2 per frame make 400 frames.
    Bytes image = Riff({FmtChunk({}), Chunk("LIST", Bytes(5, 'x')), Data(800)});
    auto info = WavFormat::Parse(image);
    ASSERT_TRUE(info.Ok()) << info.Reason();
    EXPECT_EQ(info->frames, 400);
}

TEST(WavFormat, ReadsFloatAndExtensibleLayouts) {
    // Two channels of 32 bits make 8 bytes per frame, so 8 * 480 bytes must read as 480 frames.
    Fmt floatFmt{.tag = 3, .channels = 2, .rate = 48000, .blockAlign = 8, .bits = 32};
    auto f = WavFormat::Parse(Riff({FmtChunk(floatFmt), Data(8 * 480)}));
    ASSERT_TRUE(f.Ok()) << f.Reason();
    EXPECT_TRUE(f->isFloat);
    EXPECT_EQ(f->frames, 480);

    // 24-bit mono takes 3 bytes per frame, a size no plain integer type has; subTag 1 marks it as
    // integer PCM.
    Fmt extensible{.channels = 1, .rate = 16000, .blockAlign = 3, .bits = 24, .subTag = 1};
    auto e = WavFormat::Parse(Riff({FmtChunk(extensible), Data(3 * 160)}));
    ASSERT_TRUE(e.Ok()) << e.Reason();
    EXPECT_FALSE(e->isFloat);
    EXPECT_EQ(e->bitsPerSample, 24);
    EXPECT_EQ(e->frames, 160);
}

// Each case builds its own image from nothing, and the reason need only occur somewhere in the
// message.
struct DamagedWav {
    const char* name;
    std::function<Bytes()> make;
    const char* reason;
};
void PrintTo(const DamagedWav& c, std::ostream* os) { *os << c.name; }

class WavFormatDamaged : public ::testing::TestWithParam<DamagedWav> {};

TEST_P(WavFormatDamaged, FailsWithAReasonThatNamesTheFault) {
    auto info = WavFormat::Parse(GetParam().make());
    ASSERT_FALSE(info.Ok());
    EXPECT_NE(info.Reason().find(GetParam().reason), std::string::npos) << info.Reason();
}

// Some cases break more than one rule, so the expected reasons also fix the order of the checks.
// With no channels the block size of 2 is wrong too, yet the channel count is reported; with
// neither fmt nor data chunk, the missing fmt is.
INSTANTIATE_TEST_SUITE_P(
    Cases, WavFormatDamaged,
    ::testing::Values(
        DamagedWav{"NotRiff", [] { Bytes b = Riff({FmtChunk({}), Data(8)}); b[3] = 'X'; return b; },
                   "not a RIFF WAVE file"},
        DamagedWav{"Truncated", [] { Bytes b = Riff({FmtChunk({}), Data(800)}); b.resize(b.size() - 100); return b; },
                   "truncated"},
        DamagedWav{"ChunkPastRiffEnd",
                   [] {
                       Bytes b = Riff({FmtChunk({}), Data(8)});
                       // The image ends with the 4-byte data size and 8 data bytes, so the size
                       // starts 12 from the end. It goes from 8 to 255.
                       b[b.size() - 12] = 0xFF;  // data size low byte
                       // The added 256 bytes make the file long enough for the enlarged chunk,
                       // which ends at 44 + 255 = 299 of 308. Only the end given by the RIFF size,
                       // 52, is overrun, so the fault is not mistaken for truncation.
                       b.resize(b.size() + 0x100);
                       return b;
                   },
                   "runs past the end"},
        DamagedWav{"Adpcm", [] { return Riff({FmtChunk({.tag = 2}), Data(8)}); }, "format tag 2"},
        DamagedWav{"TwelveBits", [] { return Riff({FmtChunk({.bits = 12}), Data(8)}); }, "12 bits"},
        DamagedWav{"NoChannels", [] { return Riff({FmtChunk({.channels = 0}), Data(8)}); }, "bad channel count 0"},
        DamagedWav{"NoRate", [] { return Riff({FmtChunk({.rate = 0}), Data(8)}); }, "bad sample rate 0"},
        DamagedWav{"BlockAlign", [] { return Riff({FmtChunk({.blockAlign = 4}), Data(8)}); }, "block size 4"},
        DamagedWav{"ShortFmt", [] { return Riff({Chunk("fmt ", Bytes(10, 1)), Data(8)}); }, "fmt chunk is too short"},
        DamagedWav{"DataFirst", [] { return Riff({Data(8), FmtChunk({})}); }, "data chunk comes before"},
        DamagedWav{"NoData", [] { return Riff({FmtChunk({})}); }, "no data chunk"},
        DamagedWav{"NoFmt", [] { return Riff({Chunk("LIST", Bytes(4, 0))}); }, "no fmt chunk"},
        DamagedWav{"EmptyData", [] { return Riff({FmtChunk({}), Data(0)}); }, "contains no samples"}),
    [](const auto& info) { return std::string(info.param.name); });
