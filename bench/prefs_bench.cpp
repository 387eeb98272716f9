// Costs of the preference store and the file layer under it: the in-memory
// calls the game makes every frame, and the save it makes on pause or quit.

#include <benchmark/benchmark.h>
#include <stdlib.h>

#include <filesystem>
#include <string>

#include "engine/assets/file_system.h"
#include "engine/assets/paths.h"
#include "engine/prefs/preference_file.h"
#include "engine/prefs/preference_store.h"

namespace {

using namespace engine;

// A store of the size the game keeps: a few hundred flags and counters.
PreferenceMap TypicalValues(int count) {
    // The index picks the type in turn: 0 gives an int, 1 a float, 2 a string, 3 an int again. A
    // count of 32 makes 11 ints, 11 floats and 10 strings.
    PreferenceMap values;
    for (int i = 0; i < count; ++i) {
        const std::string key = "level_" + std::to_string(i) + "_state";
        if (i % 3 == 0) values.emplace(key, i);
        else if (i % 3 == 1) values.emplace(key, i * 0.37f);
        else values.emplace(key, std::string("word list ") + std::to_string(i));
    }
    return values;
}

// Points the process-wide store at a folder of its own for as long as the object lives. A
// benchmark must create it before its first call to the store.
class TempDataFolder {
public:
    TempDataFolder() {
        // mkdtemp writes the name it chose over the six X in this very buffer, so the string must
        // be mutable and holds the real path afterwards.
        std::string pattern = (std::filesystem::temp_directory_path() / "dovik-bench-XXXXXX").string();
        path_ = ::mkdtemp(pattern.data()) ? pattern : std::string("/tmp");
        // The path changes before the store is reset, so whatever the store loads next comes from
        // the new folder.
        Paths::SetPersistentDataPath(path_);
        PreferenceStore::ResetForTesting();
    }
    ~TempDataFolder() {
        // Drops the benchmark's values from memory before their folder goes. The removal takes an
        // error code because an exception must not leave a destructor.
        PreferenceStore::ResetForTesting();
        std::error_code ec;
        std::filesystem::remove_all(path_, ec);
    }
    const std::string& Path() const { return path_; }

private:
    std::string path_;
};

void BM_PreferenceFileSerialize(benchmark::State& state) {
    const PreferenceMap values = TypicalValues(static_cast<int>(state.range(0)));
    for (auto _ : state) benchmark::DoNotOptimize(PreferenceFile::Serialize(values));
}
BENCHMARK(BM_PreferenceFileSerialize)->Arg(32)->Arg(512);

void BM_PreferenceFileParse(benchmark::State& state) {
    // The text is made once, outside the loop. Throughput is counted in bytes of this text, so the
    // two sizes can be compared.
    const std::string text = PreferenceFile::Serialize(TypicalValues(static_cast<int>(state.range(0))));
    for (auto _ : state) benchmark::DoNotOptimize(PreferenceFile::Parse(text));
    state.SetBytesProcessed(static_cast<int64_t>(state.iterations() * text.size()));
}
BENCHMARK(BM_PreferenceFileParse)->Arg(32)->Arg(512);

void BM_PreferenceStoreGetInt(benchmark::State& state) {
    TempDataFolder folder;
    // Sets the key first, so the loop times a lookup that finds its value.
    PreferenceStore::SetInt("level_100_state", 3);
    for (auto _ : state) benchmark::DoNotOptimize(PreferenceStore::GetInt("level_100_state"));
}
BENCHMARK(BM_PreferenceStoreGetInt);

void BM_PreferenceStoreSetString(benchmark::State& state) {
    TempDataFolder folder;
    int i = 0;
    // Alternates HOME and DOVE, starting with HOME, so each call brings a value other than the
    // stored one.
    for (auto _ : state) PreferenceStore::SetString("current_word", (++i & 1) ? "HOME" : "DOVE");
}
BENCHMARK(BM_PreferenceStoreSetString);

// Dominated by the two fsyncs; the number depends on the disk.
void BM_PreferenceStoreSave(benchmark::State& state) {
    TempDataFolder folder;
    // Only the ints are stored, one value in three: an argument of 512 puts in 171, and the
    // counter below makes 172 keys.
    for (const auto& [key, value] : TypicalValues(static_cast<int>(state.range(0)))) {
        if (const int* v = std::get_if<int>(&value)) PreferenceStore::SetInt(key, *v);
    }
    int i = 0;
    for (auto _ : state) {
        // A new counter value before each save makes sure there is an unsaved change to write.
        PreferenceStore::SetInt("counter", ++i);
        benchmark::DoNotOptimize(PreferenceStore::Save());
    }
}
BENCHMARK(BM_PreferenceStoreSave)->Arg(32)->Arg(512)->Unit(benchmark::kMicrosecond);

void BM_FileSystemWriteAtomic(benchmark::State& state) {
    TempDataFolder folder;
    const std::string bytes(static_cast<size_t>(state.range(0)), 'x');
    // The same path is written each time, so from the second iteration on the write replaces an
    // existing file.
    const std::string target = folder.Path() + "/blob";
    for (auto _ : state) benchmark::DoNotOptimize(FileSystem::WriteAtomic(target, bytes));
    state.SetBytesProcessed(static_cast<int64_t>(state.iterations() * bytes.size()));
}
BENCHMARK(BM_FileSystemWriteAtomic)->Arg(4 << 10)->Arg(256 << 10)->Unit(benchmark::kMicrosecond);

}  // namespace
