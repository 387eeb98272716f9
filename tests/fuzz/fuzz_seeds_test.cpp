// The fuzz targets' starting corpora: every target gets seeds, the seeds of
// the binary and structured formats are inputs their readers take (so a run
// starts past the first checks), and every seed goes through its own target
// without breaking what the target checks (a target aborts when it does).

#include <gtest/gtest.h>

#include <cstdint>
#include <filesystem>
#include <fstream>
#include <functional>
#include <iterator>
#include <map>
#include <span>
#include <string>

#include "data/data_serialize_container.h"
#include "data/level_pack.h"
#include "data/zip_archive_reader.h"
#include "engine/assets/assets.h"
#include "engine/assets/paths.h"
#include "engine/audio/ogg_vorbis_info.h"
#include "engine/audio/wav_format.h"
#include "engine/core/world.h"
#include "engine/prefs/preference_file.h"
#include "fuzz/fuzz_entries.h"
#include "puzzle/level_data.h"
#include "scenes/level_manifest.h"
#include "seeds/fuzz_reply_key.h"
#include "seeds/seed_corpus.h"
#include "seeds/small_level_pack.h"
#include "services/server_reply_reader.h"
#include "support/temp_folder.h"

namespace {

namespace fs = std::filesystem;

// Checks the seed corpora from two sides. Seeds() has one target's seeds written into a temporary
// folder and returns their paths, and ReadAll() loads each as raw bytes. One test feeds the bytes
// to the target's own entry point and expects 0 back; the other hands them to the reader of that
// format, found by target name, and expects it to accept them. Assets, paths and the world are
// global, so they are reset between uses.
std::string ReadAll(const fs::path& path) {
    std::ifstream in(path, std::ios::binary);
    return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

// The files go into a subfolder named after the target, so one caller's folder can hold several
// corpora without mixing them. That folder has to outlive the use of the returned paths.
std::vector<fs::path> Seeds(const std::string& target, const testsupport::TempFolder& folder) {
    return fuzzseeds::WriteCorpus(target, {DOVIK_SOURCE_DIR, DOVIK_ASSETS_DIR}, fs::path(folder.Path()) / target);
}

// A view, not a copy: the string has to outlive the span.
std::span<const uint8_t> Bytes(const std::string& text) {
    return {reinterpret_cast<const uint8_t*>(text.data()), text.size()};
}

bool ReadsAsManifest(const std::string& text) {
    testsupport::TempFolder root;
    root.Write("levels.pack", fuzzseeds::SmallLevelPack());
    engine::Paths::SetAssetsRoot(root.Path());
    engine::Assets::AddMemoryAsset("manifest.json", text);
    auto packs = LevelManifest::Load("manifest", "levels.pack");
    // Both resets come before the first return, so a refused manifest leaves no root or memory
    // asset behind for the next seed.
    engine::Assets::ResetForTesting();
    engine::Paths::ResetForTesting();
    // A manifest that loads but lists no packs is turned down as well, and so is one with an empty
    // level file entry below.
    if (!packs || packs->empty()) return false;
    for (const auto& pack : *packs)
        for (const auto& category : pack->categoryInfos)
            for (const auto& file : category->levelFiles)
                if (!file) return false;
    return true;
}

}  // namespace

TEST(FuzzSeeds, EveryTargetStartsFromSeedsItGetsThrough) {
    testsupport::TempFolder corpus;
    // With an empty table the loop would check nothing and the test would still pass.
    ASSERT_FALSE(fuzztest::FuzzEntries().empty());
    for (const fuzztest::FuzzEntry& entry : fuzztest::FuzzEntries()) {
        SCOPED_TRACE(entry.name);
        const auto seeds = Seeds(entry.name, corpus);
        EXPECT_FALSE(seeds.empty()) << "no seeds: keep some under fuzz/corpus/" << entry.name
                                    << "/ or make them in fuzz/seeds/";
        for (const fs::path& seed : seeds) {
            const std::string bytes = ReadAll(seed);
            EXPECT_LE(bytes.size(), fuzzseeds::kMaxSeedBytes) << seed;
            EXPECT_EQ(entry.run(reinterpret_cast<const uint8_t*>(bytes.data()), bytes.size()), 0) << seed;
        }
        engine::Assets::ResetForTesting();
        engine::Paths::ResetForTesting();
        engine::World::Reset();
    }
}

TEST(FuzzSeeds, SeedsOfEachFormatAreInputsItsReaderTakes) {
    auto wholeZip = [](const std::string& b) {
        // Being read is not enough: an archive with even one noted problem fails, so these seeds
        // have to be whole.
        auto zip = ZipArchiveReader::Read(b, [](std::string_view) { return true; });
        return zip && zip->problems.empty();
    };
    // A server reply seed is read only when its first byte is even. One starting with 0x01 passes
    // unread, while one starting with 0x02 has the rest of its bytes read with the fuzz key. An
    // empty seed passes too.
    const std::map<std::string, std::function<bool(const std::string&)>> readers = {
        {"image_archive_fuzz", wholeZip},
        {"zip_unpack_fuzz", wholeZip},
        {"level_pack_fuzz", [](const std::string& b) { return LevelPack::ReadIndex("seed.pack", b, b.size()).Ok(); }},
        {"snapshot_fuzz", [](const std::string& b) { return DataSerializeContainer::Deserialize(b).Ok(); }},
        {"prefs_file_fuzz",
         [](const std::string& b) {
             auto prefs = engine::PreferenceFile::Parse(b);
             return prefs && prefs->skipped.empty();
         }},
        {"level_file_fuzz", [](const std::string& b) { return !LevelData(b, "seed.json").IsRefused(); }},
        {"level_manifest_fuzz", ReadsAsManifest},
        {"audio_header_fuzz",
         [](const std::string& b) {
             // The corpus holds both kinds of audio, so it is enough that either reader takes the
             // seed.
             return engine::WavFormat::Parse(Bytes(b)).Ok() || engine::OggVorbisReader::Read(Bytes(b)).Ok();
         }},
        {"server_reply_fuzz",
         [](const std::string& b) {
             // An even first byte: the rest is a whole reply body.
             return b.empty() || (b[0] & 1) || ServerReplyReader::Read(b.substr(1), fuzzseeds::kFuzzReplyKey).Ok();
         }},
    };
    testsupport::TempFolder corpus;
    for (const auto& [target, reads] : readers) {
        SCOPED_TRACE(target);
        const auto seeds = Seeds(target, corpus);
        EXPECT_FALSE(seeds.empty());
        for (const fs::path& seed : seeds) EXPECT_TRUE(reads(ReadAll(seed))) << seed;
    }
}
