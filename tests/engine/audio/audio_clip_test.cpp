// Loading clips from files, memory and samples; damaged and missing files.

#include "engine/audio/audio_clip.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cstring>
#include <filesystem>
#include <functional>

#include "audio_test_support.h"
#include "engine/audio/mixer_backend.h"
#include "engine/audio/ogg_vorbis_info.h"

using engine::AudioBackend;
using engine::AudioClip;
using engine::AudioFileKind;
using engine::LogLevel;

namespace {

// Clips load without any device open, as the headless tools do.
class AudioClipLoad : public ::testing::Test {
protected:
    // An earlier test may have left a device open, and with the mixer open a clip would be loaded
    // in a different way.
    void SetUp() override { engine::AudioDevice::Close(); }
    void TearDown() override { engine::AudioDevice::Close(); }

    audiotest::ScratchDir dir_;
    testsupport::LogCapture log_;
};

}  // namespace

TEST_F(AudioClipLoad, WavFileGivesNameFormatAndLength) {
    std::string path = dir_.WriteSineWav("ding.wav", 0.5f, 22050, 2);
    auto clip = AudioClip::Load(path);
    ASSERT_TRUE(clip.Ok()) << clip.Reason();
    EXPECT_EQ((*clip)->Name(), "ding");
    EXPECT_EQ((*clip)->Kind(), AudioFileKind::Wav);
    EXPECT_EQ((*clip)->Channels(), 2);
    EXPECT_EQ((*clip)->Frequency(), 22050);
    // Frames count once for all channels: 0.5 s at 22050 Hz is 11025 frames, although a stereo
    // file holds 22050 samples.
    EXPECT_EQ((*clip)->Frames(), 11025);
    EXPECT_FLOAT_EQ((*clip)->Length(), 0.5f);
    EXPECT_EQ(log_.Entries().size(), 0u);
}

TEST_F(AudioClipLoad, OggFileGivesFormatAndLengthFromItsHeaders) {
    auto clip = AudioClip::Load(audiotest::OggTonePath());
    ASSERT_TRUE(clip.Ok()) << clip.Reason();
    EXPECT_EQ((*clip)->Name(), "tone");
    EXPECT_EQ((*clip)->Kind(), AudioFileKind::OggVorbis);
    EXPECT_EQ((*clip)->Channels(), 1);
    EXPECT_EQ((*clip)->Frequency(), 22050);
    // The tolerance of 0.001 s is about 22 frames at this rate.
    EXPECT_NEAR((*clip)->Length(), 0.75f, 0.001f);
}

TEST_F(AudioClipLoad, FormatIsTakenFromTheContentNotTheExtension) {
    auto bytes = audiotest::ReadBytes(audiotest::OggTonePath());
    // Ogg bytes under a .wav name: a choice made by extension would take the wrong reader.
    auto clip = AudioClip::Load(dir_.Write("music.wav", bytes));
    ASSERT_TRUE(clip.Ok()) << clip.Reason();
    EXPECT_EQ((*clip)->Kind(), AudioFileKind::OggVorbis);
}

TEST_F(AudioClipLoad, MissingFileWarnsNamingItAndFails) {
    // Appending to the path of a written file gives a name in a folder that exists, so only the
    // file itself is missing.
    std::string path = dir_.Write("x.wav", {}) + ".gone";
    auto clip = AudioClip::Load(path);
    ASSERT_FALSE(clip.Ok());
    EXPECT_EQ(clip.Reason(), "the file does not exist");
    EXPECT_TRUE(log_.Has(LogLevel::Warning, "cannot load \"" + path + "\": the file does not exist"));
}

TEST_F(AudioClipLoad, FileOverTheCapIsRefusedUnreadWithOneWarning) {
    // Sparse: gigabytes on paper, nothing on the disk.
    std::string path = dir_.Write("huge.wav", {'R', 'I', 'F', 'F'});
    // The shift is done in uintmax_t, as 8 << 30 does not fit in a 32-bit int. The result is 8
    // GiB.
    std::filesystem::resize_file(path, std::uintmax_t{8} << 30);
    auto clip = AudioClip::Load(path);
    ASSERT_FALSE(clip.Ok());
    EXPECT_NE(clip.Reason().find("larger than " + std::to_string(AudioClip::kMaxFileBytes) + " bytes"),
              std::string::npos)
        << clip.Reason();
    EXPECT_EQ(log_.Count(LogLevel::Warning, {"AudioClip: cannot load \"" + path + "\""}), 1);
    EXPECT_EQ(log_.Entries().size(), 1u);

    log_.Clear();
    // Open reports the same failure through its result but logs nothing, while Load adds the
    // warning.
    EXPECT_FALSE(AudioClip::Open(path).Ok());
    EXPECT_TRUE(log_.Entries().empty()) << "the quiet form leaves the line to its caller";
}

struct DamagedFile {
    const char* name;
    // The bytes are made by a function so that files are read when the test runs and not while the
    // cases are being registered.
    std::function<std::vector<uint8_t>()> make;
    const char* reason;
};
void PrintTo(const DamagedFile& c, std::ostream* os) { *os << c.name; }

class AudioClipDamaged : public AudioClipLoad, public ::testing::WithParamInterface<DamagedFile> {};

TEST_P(AudioClipDamaged, WarnsNamingTheFileAndTheReasonAndFails) {
    std::string path = dir_.Write("bad.snd", GetParam().make());
    auto clip = AudioClip::Load(path);
    ASSERT_FALSE(clip.Ok());
    // The table holds only a telling part of the reason; the warning below must carry the full
    // reason after the path.
    EXPECT_NE(clip.Reason().find(GetParam().reason), std::string::npos) << clip.Reason();
    EXPECT_TRUE(log_.Has(LogLevel::Warning, "AudioClip: cannot load \"" + path + "\": " + clip.Reason()))
        << (log_.Entries().empty() ? "no log line" : log_.Entries()[0].text);
}

// The setup header's first codebook starts with the sync pattern "BCV";
// breaking it (and resealing the page) passes every header check and only
// the decoder can refuse the file.
std::vector<uint8_t> OggWithBrokenCodebook() {
    auto b = audiotest::ReadBytes(audiotest::OggTonePath());
    // A Vorbis setup header starts with the byte 5 and "vorbis", seven bytes in all. The array
    // also has a closing NUL, which the search leaves out.
    const char setup[] = "\x05vorbis";
    auto it = std::search(b.begin(), b.end(), setup, setup + 7);
    // Seven bytes of header mark and one byte of codebook count come before the codebook, so its
    // "B" is 8 bytes from the match.
    size_t at = size_t(it - b.begin()) + 8;  // past the codebook count
    EXPECT_EQ(b[at], 'B');
    b[at] = 'X';
    size_t page = 0;
    // The last "OggS" before the changed byte starts the page that holds it, and that is the page
    // whose checksum has to be renewed.
    for (size_t i = 0; i < at; ++i)
        if (std::memcmp(&b[i], "OggS", 4) == 0) page = i;
    // An Ogg page has a 27-byte header whose last byte counts the segments, then one length byte
    // per segment, then the data. With two segments of 255 and 10 bytes the size is 27 + 2 + 265 =
    // 294.
    size_t size = 27 + b[page + 26];
    for (size_t i = 0; i < b[page + 26]; ++i) size += b[page + 27 + i];
    // The checksum is computed after the byte was changed; with the old one the page would be
    // refused before the decoder ever saw the codebook.
    uint32_t crc = engine::OggVorbisReader::PageChecksum(std::span(b).subspan(page, size));
    // The checksum is stored lowest byte first at offsets 22 to 25: 0x11223344 becomes 44 33 22
    // 11.
    for (int i = 0; i < 4; ++i) b[page + 22 + size_t(i)] = static_cast<uint8_t>(crc >> (8 * i));
    return b;
}

INSTANTIATE_TEST_SUITE_P(
    Cases, AudioClipDamaged,
    ::testing::Values(
        DamagedFile{"Empty", [] { return std::vector<uint8_t>{}; }, "the file is empty"},
        DamagedFile{"Text", [] { return std::vector<uint8_t>{'h', 'e', 'l', 'l', 'o'}; }, "not a WAV or Ogg Vorbis"},
        DamagedFile{"TruncatedWav",
                    [] {
                        auto b = audiotest::SineWavBytes(0.2f);
                        // The headers stay whole and still promise all the samples, while half of
                        // the bytes are gone.
                        b.resize(b.size() / 2);
                        return b;
                    },
                    "truncated"},
        DamagedFile{"TruncatedOgg",
                    [] {
                        auto b = audiotest::ReadBytes(audiotest::OggTonePath());
                        // Cutting the tail breaks the last page, so the start of the file still
                        // looks like good Ogg.
                        b.resize(b.size() - 100);
                        return b;
                    },
                    "truncated"},
        DamagedFile{"OggCodebook", OggWithBrokenCodebook, "cannot be decoded"}),
    [](const auto& info) { return std::string(info.param.name); });

TEST_F(AudioClipLoad, FromMemoryWarnsWithTheGivenName) {
    auto good = AudioClip::LoadFromMemory("chime", audiotest::SineWavBytes(0.25f));
    ASSERT_TRUE(good.Ok()) << good.Reason();
    EXPECT_EQ((*good)->Name(), "chime");
    EXPECT_NEAR((*good)->Length(), 0.25f, 1e-4f);

    // There is no path for a clip from memory, so the name passed in is what the warning must
    // show.
    auto bad = AudioClip::LoadFromMemory("pack:chime", {1, 2, 3});
    ASSERT_FALSE(bad.Ok());
    EXPECT_TRUE(log_.Has(LogLevel::Warning, "cannot load \"pack:chime\""));
}

TEST_F(AudioClipLoad, FromSamplesCountsFramesAcrossChannels) {
    // 4000 samples in two channels are 2000 frames, which last 0.25 s at 8000 Hz.
    auto clip = AudioClip::FromSamples("beep", 8000, 2, std::vector<int16_t>(2 * 2000, 0));
    ASSERT_NE(clip, nullptr);
    EXPECT_EQ(clip->Name(), "beep");
    EXPECT_EQ(clip->Frames(), 2000);
    EXPECT_FLOAT_EQ(clip->Length(), 0.25f);
    EXPECT_EQ(clip->Channels(), 2);
    EXPECT_EQ(clip->Frequency(), 8000);
}

TEST_F(AudioClipLoad, FromSamplesMisuseLogsWhatToPassAndGivesNull) {
    struct Case {
        int frequency, channels;
        size_t samples;
        const char* says;
    };
    // Each case breaks one rule and keeps the others, so the message can be tied to that rule.
    // Three samples for two channels would leave half a frame.
    for (const Case& c : {Case{8000, 0, 10, "channels must be 1 to 8"}, Case{0, 1, 10, "frequency must be"},
                          Case{8000, 1, 0, "at least one frame"}, Case{8000, 2, 3, "multiple of the channels"}}) {
        // Without this a line from the case before could satisfy the check.
        log_.Clear();
        EXPECT_EQ(AudioClip::FromSamples("m", c.frequency, c.channels, std::vector<int16_t>(c.samples)), nullptr);
        EXPECT_TRUE(log_.Has(LogLevel::Error, c.says)) << c.says;
    }
}

// With the mixer open the clip is decoded at load, so it is ready to play.
class AudioClipMixer : public audiotest::AudioTest {
protected:
    AudioClipMixer() : AudioTest(AudioBackend::Mixer) {}
    void SetUp() override {
        AudioTest::SetUp();
        // This is checked after the base SetUp, which tries to open the device. A machine without
        // usable SDL audio skips these tests and does not fail them.
        if (!opened_) GTEST_SKIP() << "no SDL audio here, even on the dummy driver: " << openFailure_;
    }
    audiotest::ScratchDir dir_;
};

TEST_F(AudioClipMixer, LoadsBothFormatsAndRejectsDamagedOnes) {
    auto wav = AudioClip::Load(dir_.WriteSineWav("a.wav", 0.1f));
    ASSERT_TRUE(wav.Ok()) << wav.Reason();
    auto ogg = AudioClip::Load(audiotest::OggTonePath());
    ASSERT_TRUE(ogg.Ok()) << ogg.Reason();
    EXPECT_NEAR((*ogg)->Length(), 0.75f, 0.001f);
    EXPECT_FALSE(AudioClip::Load(dir_.Write("b.ogg", OggWithBrokenCodebook())).Ok());
    EXPECT_TRUE(engine::MixerBackend::IsOpen());
    // Loading must use the device that is already open and not fall back to the mode that only
    // decodes, even after a damaged file.
    EXPECT_FALSE(engine::MixerBackend::IsDecodeOnly());
}
