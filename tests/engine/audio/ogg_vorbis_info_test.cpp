// Ogg Vorbis header reading on the shipped tone and damaged copies of it.

#include "engine/audio/ogg_vorbis_info.h"

#include <gtest/gtest.h>

#include <cstring>
#include <functional>

#include "audio_test_support.h"

using engine::OggVorbisReader;
using Bytes = std::vector<uint8_t>;

namespace {

// Byte offsets of each page in the file.
std::vector<size_t> PageStarts(const Bytes& b) {
    std::vector<size_t> starts;
    // Adding 4 to the index, rather than taking it from the size, keeps the unsigned arithmetic
    // from wrapping when the input is shorter than a capture pattern; the result is then empty.
    for (size_t i = 0; i + 4 <= b.size(); ++i)
        if (std::memcmp(&b[i], "OggS", 4) == 0) starts.push_back(i);
    return starts;
}

// A page is a 27-byte header, a table with one length byte per segment, and the segments
// themselves. Byte 26 holds the segment count. One segment of 30 bytes gives 27 + 1 + 30 = 58. The
// page's header and table must lie wholly inside the buffer.
size_t PageSize(const Bytes& b, size_t start) {
    size_t segments = b[start + 26];
    size_t size = 27 + segments;
    for (size_t i = 0; i < segments; ++i) size += b[start + 27 + i];
    return size;
}

// Rewrites a page's checksum after an edit, so only the edit itself is seen.
void Reseal(Bytes& b, size_t start) {
    // Ogg computes the checksum with its own four bytes taken as zero, while the span passed here
    // still holds the old ones.
    uint32_t crc = OggVorbisReader::PageChecksum(std::span(b).subspan(start, PageSize(b, start)));
    // The checksum sits at bytes 22 to 25 of the page, lowest byte first.
    for (int i = 0; i < 4; ++i) b[start + 22 + size_t(i)] = static_cast<uint8_t>(crc >> (8 * i));
}

// Each call reads the file afresh, so tests may damage their copy freely. An unreadable file gives
// an empty vector, which is why callers check for that first.
Bytes Tone() { return audiotest::ReadBytes(audiotest::OggTonePath()); }

}  // namespace

TEST(OggVorbisReader, ReadsChannelsRateAndLengthOfTheTone) {
    Bytes tone = Tone();
    ASSERT_FALSE(tone.empty()) << "missing " << audiotest::OggTonePath();
    auto info = OggVorbisReader::Read(tone);
    ASSERT_TRUE(info.Ok()) << info.Reason();
    EXPECT_EQ(info->channels, 1);
    EXPECT_EQ(info->frequency, 22050);
    EXPECT_EQ(info->frames, 16537);
}

TEST(OggVorbisReader, SkipsPagesOfAnotherStreamInTheFile) {
    Bytes tone = Tone();
    // A copy of the tone's last page under another serial number, placed
    // before the real last page: its granule must not count.
    auto starts = PageStarts(tone);
    size_t last = starts.back();
    Bytes foreign(tone.begin() + long(last), tone.end());
    // Bytes 14 to 17 hold the stream's serial number.
    foreign[14] ^= 0x5A;
    // The granule position fills bytes 6 to 13, lowest first, so a 1 in byte 10 adds 2^32 to the
    // 16537 already there.
    foreign[10] = 0x01;  // a far larger granule
    // The foreign page is alone in its buffer and so starts at 0. With a stale checksum it would
    // be rejected as damaged before its serial number mattered.
    Reseal(foreign, 0);
    tone.insert(tone.begin() + long(last), foreign.begin(), foreign.end());
    auto info = OggVorbisReader::Read(tone);
    ASSERT_TRUE(info.Ok()) << info.Reason();
    EXPECT_EQ(info->frames, 16537);
}

// A case edits a good copy of the tone in place; the reason is a part of the message expected, not
// all of it.
struct DamagedOgg {
    const char* name;
    std::function<void(Bytes&)> damage;
    const char* reason;
};
void PrintTo(const DamagedOgg& c, std::ostream* os) { *os << c.name; }

class OggVorbisReaderDamaged : public ::testing::TestWithParam<DamagedOgg> {};

TEST_P(OggVorbisReaderDamaged, FailsWithAReasonThatNamesTheFault) {
    Bytes tone = Tone();
    ASSERT_FALSE(tone.empty());
    GetParam().damage(tone);
    auto info = OggVorbisReader::Read(tone);
    ASSERT_FALSE(info.Ok());
    EXPECT_NE(info.Reason().find(GetParam().reason), std::string::npos) << info.Reason();
}

// Edits to header fields reseal the page, so that the reader gets past the checksum to the fault
// being tested. The flipped audio byte is left unsealed because the checksum itself must catch it.
INSTANTIATE_TEST_SUITE_P(
    Cases, OggVorbisReaderDamaged,
    ::testing::Values(
        DamagedOgg{"FlippedAudioByte", [](Bytes& b) { b[PageStarts(b).back() + 40] ^= 0x10; }, "fails its checksum"},
        DamagedOgg{"CutInsideAPage", [](Bytes& b) { b.resize(b.size() - 30); }, "cut off (truncated)"},
        DamagedOgg{"LastPageMissing", [](Bytes& b) { b.resize(PageStarts(b).back()); }, "no last page"},
        DamagedOgg{"OnlyTheFirstPage", [](Bytes& b) { b.resize(PageStarts(b)[1]); }, "headers are incomplete"},
        DamagedOgg{"GarbageBetweenPages",
                   [](Bytes& b) { b.insert(b.begin() + long(PageStarts(b)[1]), {'j', 'u', 'n', 'k'}); },
                   "no Ogg capture pattern"},
        DamagedOgg{"NotVorbis",
                   [](Bytes& b) {
                       // The first packet starts at 28, after the 27-byte header and a table of
                       // one entry. Its byte 0 is the packet type and the codec name follows.
                       b[28 + 1] = 'O';  // "vorbis" in the identification packet
                       Reseal(b, 0);
                   },
                   "not Vorbis audio"},
        DamagedOgg{"NoChannels",
                   [](Bytes& b) {
                       // The channel count comes after the type byte, the six-letter name and a
                       // four-byte version: 1 + 6 + 4 = 11.
                       b[28 + 11] = 0;
                       Reseal(b, 0);
                   },
                   "no channels"},
        DamagedOgg{"NoCommentHeader",
                   [](Bytes& b) {
                       size_t second = PageStarts(b)[1];
                       // Skipping the header and the segment table lands on the first packet's
                       // type byte, which is 3 for a comment header.
                       b[second + 27 + b[second + 26]] = 0x04;
                       Reseal(b, second);
                   },
                   "comment header is missing"},
        DamagedOgg{"StreamVersion",
                   [](Bytes& b) {
                       // Byte 4, right after the capture pattern, is the stream structure version,
                       // and 0 is the one Ogg defines.
                       b[4] = 1;
                       Reseal(b, 0);
                   },
                   "unknown stream version 1"}),
    [](const auto& info) { return std::string(info.param.name); });
