/*
 * Builds small inputs in memory for nine fuzz targets, each a file name paired with its bytes.
 * MadeSeeds looks the target up in a table of makers and runs just the one it finds. The two
 * server makers share one payload list: CipherTexts enciphers each payload alone, while Replies
 * puts the enciphered payload inside a JSON envelope. Nothing is written to disk here; the caller
 * gets the seeds by value.
 */
#include "seeds/made_seeds.h"

#include <cstdint>
#include <functional>
#include <limits>
#include <map>

#include <nlohmann/json.hpp>

#include "data/data_serialize_container.h"
#include "data/zip_builder.h"
#include "engine/audio/wav_format.h"
#include "engine/prefs/preference_file.h"
#include "puzzle/level_data.h"
#include "puzzle/level_save_data.h"
#include "seeds/fuzz_reply_key.h"
#include "seeds/small_level_pack.h"
#include "support/level_pack_bytes.h"
#include "support/reply_encipher.h"

namespace fuzzseeds {
namespace {

using testsupport::PutU16;
using testsupport::PutU32;

// Two targets take these archives, so a change here alters both corpora.
std::vector<Seed> Zips() {
    static constexpr char kPngHead[] = "\x89PNG\r\n\x1a\n\0\0\0\rIHDR\0\0\0\x01\0\0\0\x01\x08\x06\0\0\0";
    // The head holds zero bytes, so its length comes from the array, less the literal's own
    // terminator. Built from the pointer alone, the string would stop at the first zero.
    const std::string png(kPngHead, sizeof kPngHead - 1);
    return {
        {"one-stored.zip", datatest::ZipBuilder().Add("ui/coin.png", png).Build()},
        {"deflated.zip", datatest::ZipBuilder()
                             .Add("background/main.jpg", std::string(300, 'j'), true)
                             .Add("ui/", "")
                             .Add("ui/star.png", png + std::string(64, '\0'), true)
                             .Build()},
        {"empty.zip", datatest::ZipBuilder().Build()},
    };
}

std::vector<Seed> LevelPacks() {
    return {{"small.pack", SmallLevelPack()}, {"empty.pack", testsupport::LevelPackBytes({})}};
}

// A WAV header written field by field, for the encodings Encode never makes.
std::string WavOf(uint16_t format, uint16_t channels, uint16_t bits, const std::string& samples, bool extensible,
                  bool listChunk) {
    // The fmt fields are gathered first because their size has to be written ahead of them: 16
    // bytes in the plain form, 40 in the extensible one. For 2 channels of 16 bits the derived
    // fields are 8000 * 2 * 16 / 8 = 32000 bytes a second and 4 bytes a frame.
    std::string fmt;
    PutU16(fmt, extensible ? 0xFFFE : format);
    PutU16(fmt, channels);
    PutU32(fmt, 8000);
    PutU32(fmt, 8000u * channels * bits / 8);
    PutU16(fmt, uint16_t(channels * bits / 8));
    PutU16(fmt, bits);
    if (extensible) {
        // Counts the extension bytes that follow it: 2 + 4 + 2 + 14 = 22. Keep it in step when a
        // field below changes.
        PutU16(fmt, 22);
        PutU16(fmt, bits);
        PutU32(fmt, channels == 2 ? 3 : 4);
        PutU16(fmt, format);  // the sub-format GUID's first two bytes
        fmt += std::string("\x00\x00\x00\x00\x10\x00\x80\x00\x00\xAA\x00\x38\x9B\x71", 14);
    }
    std::string body = "WAVE";
    body += "fmt ";
    PutU32(body, uint32_t(fmt.size()));
    body += fmt;
    if (listChunk) {
        // Stands between fmt and data, so a reader has to step over a chunk to reach the samples.
        // The size says 3 although 4 bytes follow, as padding is not counted.
        body += "LIST";
        PutU32(body, 3);
        body += std::string("abc\0", 4);  // odd sizes are padded
    }
    // No pad byte is added here, so callers pass samples of even total length.
    body += "data";
    PutU32(body, uint32_t(samples.size()));
    body += samples;
    std::string out = "RIFF";
    // The RIFF size counts all that follows it, \"WAVE\" included, but not the 8 bytes of the tag
    // and the size itself.
    PutU32(out, uint32_t(body.size()));
    return out + body;
}

std::vector<Seed> Wavs() {
    const std::vector<int16_t> mono = {0, 9000, 12000, 9000, 0, -9000, -12000, -9000};
    // Channels are interleaved, so these eight values make four frames, the second channel
    // mirroring the first.
    const std::vector<int16_t> stereo = {0, 0, 9000, -9000, 12000, -12000, 9000, -9000};
    auto encoded = [](int frequency, int channels, const std::vector<int16_t>& samples) {
        auto bytes = engine::WavFormat::Encode(frequency, channels, samples);
        return std::string(bytes.begin(), bytes.end());
    };
    float ramp[4] = {0.0f, 0.25f, -0.25f, 0.5f};
    // Copies the floats as they lie in memory, 16 bytes in all, so the byte order is the host's;
    // WAV data is little-endian.
    const std::string floats(reinterpret_cast<const char*>(ramp), sizeof ramp);
    return {
        {"mono16.wav", encoded(22050, 1, mono)},
        {"stereo16.wav", encoded(44100, 2, stereo)},
        {"pcm8.wav", WavOf(1, 1, 8, "\x80\xC0\xFF\xC0\x80\x40\x01\x40", false, true)},
        {"pcm24.wav", WavOf(1, 1, 24, std::string(12, '\x10'), false, false)},
        {"float32.wav", WavOf(3, 1, 32, floats, false, false)},
        {"extensible.wav", WavOf(1, 2, 16, std::string(16, '\x20'), true, false)},
    };
}

std::vector<Seed> Snapshots() {
    // The records are created before the edits below, which reach m_propsList, m_levelDataInfo and
    // m_getDailyReward through pointers.
    DataSerializeContainer fresh;
    fresh.m_version = DataSerializeContainer::kVersion;
    fresh.CreateRecords();
    DataSerializeContainer played = fresh;
    played.m_firstOpenGame = false;
    played.m_totalSpinTimes = 3;
    played.m_todayDayTime = "2026-12-31";
    played.m_propsList->push_back({4, 280});
    (*played.m_levelDataInfo)[1] = {1, 0, 3, true};
    (*played.m_levelDataInfo)[2] = {2, 1, 2, false};
    played.m_getDailyReward->at(0) = true;
    return {{"fresh.snapshot", fresh.Serialize()}, {"played.snapshot", played.Serialize()}};
}

std::vector<Seed> Preferences() {
    // Picks values that are awkward to write as JSON: it has no number for NaN or infinity, and
    // \"raw\" is not valid UTF-8. The space after \\xFE also ends the escape, since the b of
    // \"bytes\" would otherwise be read as a hex digit.
    engine::PreferenceMap values = {
        {"GameInstallDay", 20261231},
        {"volume", 0.75f},
        {"odd", std::numeric_limits<float>::quiet_NaN()},
        {"far", -std::numeric_limits<float>::infinity()},
        {"GameCoreData", std::string("AAECAw==")},
        {"raw", std::string("\xFF\xFE bytes", 8)},
    };
    return {{"prefs.json", engine::PreferenceFile::Serialize(values)}, {"none.json", engine::PreferenceFile::Serialize({})}};
}

std::vector<Seed> LevelSaves() {
    const LevelData level(kGridLevel, "seed.json");
    LevelSaveData record(level);
    // Dumped to text before the record changes, so this seed keeps the unplayed state.
    const std::string fresh = record.ToJson().dump();
    record.FoundWords.push_back("TON");
    record.ExtraWordCount = 2;
    return {{"fresh-record.json", fresh}, {"played-record.json", record.ToJson().dump()}};
}

std::string Encipher(const std::string& plain) { return testsupport::EncipherReply(plain, kFuzzReplyKey); }

// Four payloads: the last is one JSON text split over three adjacent literals, and a comma between
// them would break it into invalid pieces.
const char* const kPayloads[] = {
    R"({"isAdUser":true})",
    R"({"status":1})",
    R"({"inter":["i1","i2"],"native":["n1"],"reward":["r1"]})",
    R"({"admob":{"open_ads":"ca-app-pub-0000000000000000/0000000001","inter":{"admob_1st":)"
    R"(["ca-app-pub-0000000000000000/0000000011"],"admob_2nd":[],"admob_3rd":[]},)"
    R"("reward":["ca-app-pub-0000000000000000/0000000041"]},"ironsoure":{"app_key":"k"}})",
};

std::vector<Seed> CipherTexts() {
    std::vector<Seed> seeds;
    // The size is read before the push, so the names run from cipher-0 to cipher-3.
    for (const char* payload : kPayloads) seeds.push_back({"cipher-" + std::to_string(seeds.size()), Encipher(payload)});
    return seeds;
}

// The target's first byte picks its mode: even for a whole reply body.
std::vector<Seed> Replies() {
    std::vector<Seed> seeds;
    for (const char* payload : kPayloads) {
        nlohmann::ordered_json envelope = {{"code", 0}, {"msg", "success"}, {"data", Encipher(payload)}};
        // The leading character '0' is 0x30, whose low bit is clear, so the target reads the rest
        // as a reply body; '1' (0x31) would send it down the payload path.
        seeds.push_back({"reply-" + std::to_string(seeds.size()) + ".json", "0" + envelope.dump()});
    }
    return seeds;
}

}  // namespace

// The keys must match the target names exactly: an unknown name gives an empty list, not an error.
std::vector<Seed> MadeSeeds(const std::string& target) {
    static const std::map<std::string, std::function<std::vector<Seed>()>> makers = {
        {"audio_header_fuzz", Wavs},         {"image_archive_fuzz", Zips},     {"level_pack_fuzz", LevelPacks},
        {"level_save_fuzz", LevelSaves},     {"prefs_file_fuzz", Preferences}, {"server_cipher_fuzz", CipherTexts},
        {"server_reply_fuzz", Replies},      {"snapshot_fuzz", Snapshots},     {"zip_unpack_fuzz", Zips},
    };
    auto maker = makers.find(target);
    return maker == makers.end() ? std::vector<Seed>{} : maker->second();
}

}  // namespace fuzzseeds
