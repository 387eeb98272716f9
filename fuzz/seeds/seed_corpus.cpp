/*
 * Gathers one target's starting corpus into a single folder from up to four places: the kept
 * corpus, the built assets, the source tree and the seeds made in memory. WriteCorpus takes them
 * in that order and hands each to a Writer, which drops what is too large and remembers the paths
 * it wrote. A prefix for each origin keeps equal file names from different origins apart. Sources
 * that do not exist add nothing, but a failed copy throws.
 */
#include "seeds/seed_corpus.h"

#include <algorithm>
#include <fstream>
#include <map>
#include <system_error>

#include "data/level_pack.h"
#include "seeds/made_seeds.h"

namespace fs = std::filesystem;

namespace fuzzseeds {
namespace {

// Files of the built content (a folder stands for the files in it) and of
// the source tree that seed a target beside fuzz/corpus/<target>/.
const std::map<std::string, std::vector<std::string>>& BuiltSeeds() {
    static const std::map<std::string, std::vector<std::string>> table = {
        {"audio_header_fuzz", {"sounds/button-click.wav", "sounds/letter-selected.wav"}},
        {"csv_table_fuzz", {"databin"}},
        {"level_file_fuzz", {"StreamingAssets/gamecopy/category1"}},
        {"settings_file_fuzz", {"settings.json"}},
        {"sky_presets_fuzz", {"sky/presets.tsv"}},
        {"sound_table_fuzz", {"sounds/sounds.tsv"}},
    };
    return table;
}

const std::map<std::string, std::vector<std::string>>& SourceSeeds() {
    static const std::map<std::string, std::vector<std::string>> table = {
        {"audio_header_fuzz", {"tests/engine/audio/data/tone.ogg"}},
    };
    return table;
}

// The regular files `path` names: itself, or those directly in it.
std::vector<fs::path> FilesAt(const fs::path& path) {
    // With an error code, a missing path gives an empty list instead of an exception.
    std::error_code ec;
    if (fs::is_regular_file(path, ec)) return {path};
    std::vector<fs::path> files;
    if (!fs::is_directory(path, ec)) return files;
    for (const auto& item : fs::directory_iterator(path, ec))
        if (item.is_regular_file(ec)) files.push_back(item.path());
    // Directory order is unspecified; sorting makes the order of the corpus repeatable.
    std::sort(files.begin(), files.end());
    return files;
}

class Writer {
public:
    // The folder must exist first, as neither copy_file nor ofstream creates it.
    explicit Writer(const fs::path& folder) : folder_(folder) { fs::create_directories(folder_); }

    void Copy(const fs::path& file, const std::string& prefix) {
        std::error_code ec;
        // On failure file_size returns the largest value and sets ec, so an unreadable file is
        // skipped. A file of exactly 16384 bytes is kept, one of 16385 is not.
        if (fs::file_size(file, ec) > kMaxSeedBytes || ec) return;
        // Only the last part of the path survives: sounds/button-click.wav becomes
        // built-button-click.wav. Names under one prefix should therefore differ, or the later
        // file replaces the earlier.
        fs::path to = folder_ / (prefix + file.filename().string());
        fs::copy_file(file, to, fs::copy_options::overwrite_existing);
        written_.push_back(to);
    }
    void Put(const Seed& seed, const std::string& prefix) {
        if (seed.bytes.size() > kMaxSeedBytes) return;
        fs::path to = folder_ / (prefix + seed.name);
        std::ofstream(to, std::ios::binary | std::ios::trunc) << seed.bytes;
        written_.push_back(to);
    }
    // Gives the list away, so it can be called only on a Writer being discarded, as through
    // std::move.
    std::vector<fs::path> Written() && { return std::move(written_); }

private:
    fs::path folder_;
    std::vector<fs::path> written_;
};

// The first and the last level text of the built level pack.
std::vector<Seed> BuiltLevels(const fs::path& assets) {
    std::vector<Seed> seeds;
    std::error_code ec;
    const fs::path file = assets / "levels/levels.pack";
    if (!fs::is_regular_file(file, ec)) return seeds;
    auto pack = LevelPack::Open(file.string());
    // An empty pack must leave here, since Size() - 1 would wrap round to a huge index below. With
    // 40 levels the loop reads 0 and 39.
    if (!pack || (*pack)->Size() == 0) return seeds;
    for (size_t index : {size_t{0}, (*pack)->Size() - 1}) {
        if (auto text = (*pack)->ReadText(index)) seeds.push_back({"level-" + std::to_string(index) + ".json", *text});
    }
    return seeds;
}

}  // namespace

std::vector<fs::path> WriteCorpus(const std::string& target, const SeedFolders& from, const fs::path& folder) {
    Writer out(folder);
    for (const fs::path& file : FilesAt(from.source / "fuzz/corpus" / target)) out.Copy(file, "kept-");
    // The two iterators come from separate calls and may be compared because BuiltSeeds returns
    // the same static map each time.
    if (auto built = BuiltSeeds().find(target); built != BuiltSeeds().end())
        for (const std::string& path : built->second)
            for (const fs::path& file : FilesAt(from.assets / path)) out.Copy(file, "built-");
    if (auto kept = SourceSeeds().find(target); kept != SourceSeeds().end())
        for (const std::string& path : kept->second)
            for (const fs::path& file : FilesAt(from.source / path)) out.Copy(file, "source-");
    if (target == "level_file_fuzz")
        for (const Seed& seed : BuiltLevels(from.assets)) out.Put(seed, "built-");
    for (const Seed& seed : MadeSeeds(target)) out.Put(seed, "made-");
    return std::move(out).Written();
}

}  // namespace fuzzseeds
