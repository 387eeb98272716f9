// Opening a second-mode category: its level files read and its level data
// built (the level record parsed and the bees checked), beside reading and
// parsing as many main-mode levels. The goal is under 5 ms a category.

#include <algorithm>
#include <filesystem>
#include <memory>
#include <string>
#include <vector>

#include <benchmark/benchmark.h>

#include "engine/assets/file_system.h"
#include "engine/assets/paths.h"
#include "puzzle/level_data.h"
#include "secondmode/game_copy_main.h"
#include "secondmode/gc_level_data_ex.h"

namespace {

// The build's assets sit beside the bench folder; categories as shipped.
std::string AssetsFolder() { return engine::Paths::ExecutableFolder() + "/../assets"; }
constexpr int kLevelCount[] = {8, 10, 12, 12, 15};

std::vector<std::string> SecondModeFiles(int category) {
    std::vector<std::string> files;
    const std::string path = AssetsFolder() + "/StreamingAssets/gamecopy/category" + std::to_string(category) + "/level";
    for (int i = 1; i <= kLevelCount[category - 1]; ++i) files.push_back(GcLevelFileName(path, i));
    return files;
}

// As many main-mode level files, the first ones of the build in name order.
std::vector<std::string> MainModeFiles(size_t count) {
    std::vector<std::string> files;
    for (const auto& entry : std::filesystem::recursive_directory_iterator(AssetsFolder() + "/levels"))
        if (entry.is_regular_file() && entry.path().extension() == ".json") files.push_back(entry.path().string());
    std::sort(files.begin(), files.end());
    files.resize(std::min(count, files.size()));
    return files;
}

std::string Read(const std::string& file) { return engine::FileSystem::ReadAll(file).ValueOr(std::string()); }

void BM_SecondModeCategoryLevels(benchmark::State& state) {
    const std::vector<std::string> files = SecondModeFiles(int(state.range(0)));
    for (auto _ : state) {
        std::vector<std::shared_ptr<GcLevelDataEx>> levels;
        levels.reserve(files.size());
        for (const std::string& file : files) levels.push_back(std::make_shared<GcLevelDataEx>(Read(file), file));
        if (!levels.back()->IsPlayable()) state.SkipWithError("a shipped level is refused");
        benchmark::DoNotOptimize(levels.data());
    }
    state.SetLabel("category " + std::to_string(state.range(0)) + ", " + std::to_string(files.size()) + " levels");
}
BENCHMARK(BM_SecondModeCategoryLevels)->DenseRange(1, 5)->Unit(benchmark::kMillisecond);

void BM_MainModeLevelsOfTheSameCount(benchmark::State& state) {
    const std::vector<std::string> files = MainModeFiles(size_t(kLevelCount[state.range(0) - 1]));
    for (auto _ : state) {
        std::vector<std::shared_ptr<LevelData>> levels;
        levels.reserve(files.size());
        for (const std::string& file : files) {
            levels.push_back(std::make_shared<LevelData>(Read(file), file));
            benchmark::DoNotOptimize(levels.back()->Words().size());  // parses it
        }
        benchmark::DoNotOptimize(levels.data());
    }
    state.SetLabel(std::to_string(files.size()) + " levels");
}
BENCHMARK(BM_MainModeLevelsOfTheSameCount)->DenseRange(1, 5)->Unit(benchmark::kMillisecond);

}  // namespace
