// The puzzle core's hot spots: loading the word list into the valid-word
// set (against a plain hash set and a sorted vector of the same list), one
// word judgement, building the level list of a full game at start-up, and
// reading the built level set from disk as start-up does.

#include <benchmark/benchmark.h>

#include <algorithm>
#include <filesystem>
#include <random>
#include <string>
#include <unordered_set>
#include <vector>

#include <nlohmann/json.hpp>

#include "data/save_manager.h"
#include "data/user_data_container.h"
#include "engine/assets/paths.h"
#include "engine/core/game_object.h"
#include "engine/core/log.h"
#include "engine/core/world.h"
#include "puzzle/game_controller.h"
#include "puzzle/word_dictionary_loader.h"
#include "puzzle/word_text.h"
#include "scenes/level_manifest.h"
#include "shell/game_screen_dialog.h"

namespace {

// About 100,000 distinct words of 3 to 10 letters, one a line, like the
// built list.
const std::string& WordListText() {
    // Generated once per process and handed out by reference, so the containers compared below
    // load the same words in the same order.
    static const std::string text = [] {
        // The fixed seed and the plain remainder, with no library distribution, give the same list
        // on each run. Lengths are 3 + 0..7, that is 3 to 10.
        std::mt19937 random(7);
        std::unordered_set<std::string> seen;
        std::string out;
        while (seen.size() < 100000) {
            std::string word(3 + random() % 8, 'a');
            for (char& c : word) c = static_cast<char>('a' + random() % 26);
            // Only a word not seen before is written out, so the loop ends with exactly 100000
            // lines, without duplicates.
            if (seen.insert(word).second) out += word + "\n";
        }
        // Drops the last line break. With it, ForEachWord would hand out one more, empty word.
        out.pop_back();
        return out;
    }();
    return text;
}

// The same line rule as the loader, for the two plain containers.
template <class Add>
void ForEachWord(const std::string& text, Add add) {
    // Because of the <= below, a text ending in a line break yields a final empty word: for "ab\n"
    // start goes 0, then 3, which equals the size. Without the break, "ab" moves start from 0 to
    // 3, past the size 2, and the loop ends.
    size_t start = 0;
    std::string line;
    while (start <= text.size()) {
        size_t end = text.find('\n', start);
        if (end == std::string::npos) end = text.size();
        line.assign(text, start, end - start);
        std::erase(line, '\r');
        add(WordText::ToLower(line));
        start = end + 1;
    }
}

// 2000 probes: the first 1000 words of the list, which are hits, then 1000 misses. The misses
// contain digits and the list has only letters, so they cannot match by chance. The lookup
// benchmarks cycle through them, so their time is an average of both kinds.
std::vector<std::string> Probes() {
    std::vector<std::string> probes;
    ForEachWord(WordListText(), [&](std::string w) {
        if (probes.size() < 1000) probes.push_back(std::move(w));
    });
    for (int i = 0; i < 1000; ++i) probes.push_back("zq" + std::to_string(i));  // misses
    return probes;
}

// Each iteration needs a new loader with its own text, and that copy is kept off the clock.
// Destroying the filled container is timed, as it is in the two load benchmarks below.
void BM_WordSetLoad(benchmark::State& state) {
    for (auto _ : state) {
        WordDictionaryLoader loader;
        state.PauseTiming();
        loader.Text = WordListText();
        state.ResumeTiming();
        loader.Run();
        benchmark::DoNotOptimize(loader.Words->Size());
    }
    state.SetLabel("100,000 words");
}
BENCHMARK(BM_WordSetLoad)->Unit(benchmark::kMillisecond);

void BM_UnorderedSetLoad(benchmark::State& state) {
    for (auto _ : state) {
        std::unordered_set<std::string> set;
        ForEachWord(WordListText(), [&](std::string w) {
            // Looks first, so a repeated word costs a lookup and no insertion.
            if (!set.count(w)) set.insert(std::move(w));
        });
        benchmark::DoNotOptimize(set.size());
    }
}
BENCHMARK(BM_UnorderedSetLoad)->Unit(benchmark::kMillisecond);

void BM_SortedVectorLoad(benchmark::State& state) {
    for (auto _ : state) {
        std::vector<std::string> words;
        ForEachWord(WordListText(), [&](std::string w) { words.push_back(std::move(w)); });
        // The sort must come before unique, which drops only equal neighbours.
        std::sort(words.begin(), words.end());
        words.erase(std::unique(words.begin(), words.end()), words.end());
        benchmark::DoNotOptimize(words.size());
    }
}
BENCHMARK(BM_SortedVectorLoad)->Unit(benchmark::kMillisecond);

void BM_WordSetLookup(benchmark::State& state) {
    WordDictionaryLoader loader;
    loader.Text = WordListText();
    // Called directly, so the set is complete when the loop starts and no worker thread is
    // involved.
    loader.Run();
    const auto probes = Probes();
    size_t i = 0;
    for (auto _ : state) benchmark::DoNotOptimize(loader.Words->Contains(probes[i++ % probes.size()]));
}
BENCHMARK(BM_WordSetLookup);

void BM_UnorderedSetLookup(benchmark::State& state) {
    std::unordered_set<std::string> set;
    ForEachWord(WordListText(), [&](std::string w) { set.insert(std::move(w)); });
    const auto probes = Probes();
    size_t i = 0;
    for (auto _ : state) benchmark::DoNotOptimize(set.count(probes[i++ % probes.size()]));
}
BENCHMARK(BM_UnorderedSetLookup);

void BM_SortedVectorLookup(benchmark::State& state) {
    std::vector<std::string> words;
    ForEachWord(WordListText(), [&](std::string w) { words.push_back(std::move(w)); });
    // binary_search needs sorted input. Duplicates would do it no harm, so there is no unique step
    // here.
    std::sort(words.begin(), words.end());
    const auto probes = Probes();
    size_t i = 0;
    for (auto _ : state) {
        benchmark::DoNotOptimize(std::binary_search(words.begin(), words.end(), probes[i++ % probes.size()]));
    }
}
BENCHMARK(BM_SortedVectorLookup);

// ---- A scene with the controller ----

std::string LevelText(int n) {
    // The same small crossword for each number, with only the id changing. All five words can be
    // spelled from the letters of STARED and fit the 5 x 6 grid: STARED fills row 0, TREAD runs
    // down column 1 to row 4, and DATES starts there on TREAD's D.
    nlohmann::json level = {{"id", "L" + std::to_string(n)}, {"type", 0}, {"letters", "STARED"},
                            {"rowCount", 5}, {"colCount", 6}};
    level["words"] = {{{"word", "STARED"}, {"rowIndex", 0}, {"colIndex", 0}, {"coinIndices", {1}}},
                      {{"word", "TREAD"}, {"vertical", true}, {"rowIndex", 0}, {"colIndex", 1}},
                      {{"word", "DATES"}, {"rowIndex", 4}, {"colIndex", 1}},
                      {{"word", "READ"}, {"vertical", true}, {"rowIndex", 0}, {"colIndex", 3}},
                      {{"word", "SEA"}, {"vertical", true}, {"rowIndex", 0}, {"colIndex", 0}}};
    return level.dump();
}

// Deals the levels out in packs of 10 categories with 20 files each, 200 a pack: 3200 levels make
// 16 full packs, and 205 make a second pack with one category of 5. Each of the three loops checks
// n, so the last pack and category may be short but are not empty.
std::vector<std::shared_ptr<PackInfo>> Packs(int levels) {
    std::vector<std::shared_ptr<PackInfo>> packs;
    int n = 0;
    while (n < levels) {
        auto pack = std::make_shared<PackInfo>();
        for (int c = 0; c < 10 && n < levels; ++c) {
            auto category = std::make_shared<CategoryInfo>();
            for (int k = 0; k < 20 && n < levels; ++k) {
                ++n;
                // The text is handed over along with the path, and no such file is written to
                // disk.
                category->levelFiles.push_back(
                    std::make_shared<LevelFile>("levels/p/c/" + std::to_string(n) + ".json", LevelText(n)));
            }
            pack->categoryInfos.push_back(category);
        }
        packs.push_back(pack);
    }
    return packs;
}

// The services the controller works with and a controller that has its data but has not started.
// The caller starts it with holder->SetActive(true), which lets a benchmark choose what is timed.
// There is no destructor: the caller resets the world when done.
struct Scene {
    explicit Scene(std::vector<std::shared_ptr<PackInfo>> packs, std::shared_ptr<TextAsset> words) {
        engine::World::Reset();
        // Set before the services are created, so saves are looked for in the benchmark's folder
        // and not in a player's.
        engine::Paths::SetPersistentDataPath(Folder());
        engine::GameObject* services = engine::GameObject::Create("Services");
        services->AddComponent<UserDataContainer>()->m_showGuideMark = false;
        services->AddComponent<SaveManager>();
        services->AddComponent<GameScreenDialog>();
        holder = engine::GameObject::Create("Puzzle");
        // Components added to an inactive object do not run their creation steps yet. The packs
        // and the word file must be in place first, since those steps build the level list from
        // them.
        holder->SetActive(false);
        controller = holder->AddComponent<GameController>();
        controller->packInfos = std::move(packs);
        controller->wordFile = std::move(words);
    }
    static std::string Folder() {
        // Runs on the first call only: a save left by an earlier process is removed once, and the
        // scenes of this process then share the folder.
        static const std::string folder = [] {
            auto path = std::filesystem::temp_directory_path() / "dovik-puzzle-bench";
            std::filesystem::create_directories(path);
            std::filesystem::remove(path / "save.json");
            return path.string();
        }();
        return folder;
    }
    // Both belong to the world and dangle after World::Reset.
    engine::GameObject* holder = nullptr;
    GameController* controller = nullptr;
};

void BM_BuildLevelListAtStartUp(benchmark::State& state) {
    engine::Log::SetEchoToStderr(false);
    const auto packs = Packs(static_cast<int>(state.range(0)));
    // A one-word list keeps the loading of words from weighing on the time of the level list.
    auto words = std::make_shared<TextAsset>("wordlists/words", "cat");
    for (auto _ : state) {
        // Building the scene and tearing it down are off the clock, which leaves the activation
        // and one level lookup.
        state.PauseTiming();
        Scene scene(packs, words);
        state.ResumeTiming();
        scene.holder->SetActive(true);  // the controller's creation steps
        benchmark::DoNotOptimize(scene.controller->GetLevelData(0, 0, 0));
        state.PauseTiming();
        engine::World::Reset();
        state.ResumeTiming();
    }
    state.SetLabel(std::to_string(state.range(0)) + " level files");
}
BENCHMARK(BM_BuildLevelListAtStartUp)->Arg(3200)->Unit(benchmark::kMillisecond);

// What start-up reads of the built level set: the manifest and the level
// pack's index, from the built assets folder, then the level list built on
// them. No level's text is read until it is played.
void BM_ReadLevelSetFromDisk(benchmark::State& state) {
    engine::Log::SetEchoToStderr(false);
    // Found relative to the executable, so the benchmark can be started from any working
    // directory.
    engine::Paths::SetAssetsRoot(engine::Paths::ExecutableFolder() + "/../assets");
    auto words = std::make_shared<TextAsset>("wordlists/words", "cat");
    size_t levels = 0;
    for (auto _ : state) {
        auto packs = LevelManifest::Load();
        if (!packs) {
            // Leaves the loop at once, as there are no packs to move into a scene.
            state.SkipWithError(packs.Reason().c_str());
            break;
        }
        state.PauseTiming();
        Scene scene(std::move(*packs), words);
        state.ResumeTiming();
        scene.holder->SetActive(true);
        // Started again from zero each time, so the label shows the size of one level set and not
        // a sum over the iterations.
        levels = 0;
        for (const auto& pack : scene.controller->PackInfos())
            for (const auto& category : pack->categoryInfos) levels += category->LevelDatas.size();
        state.PauseTiming();
        engine::World::Reset();
        state.ResumeTiming();
    }
    state.SetLabel(std::to_string(levels) + " levels");
}
BENCHMARK(BM_ReadLevelSetFromDisk)->Unit(benchmark::kMillisecond);

void BM_JudgeWord(benchmark::State& state) {
    engine::Log::SetEchoToStderr(false);
    // One level is enough, but the word list is the full one, so a wrong word is judged against a
    // set of real size.
    Scene scene(Packs(1), std::make_shared<TextAsset>("wordlists/words", WordListText()));
    // Activation starts the loading of the words, which may take several frames. The world is
    // stepped until the set is there, so no judgement is timed without it.
    scene.holder->SetActive(true);
    while (!scene.controller->ValidWords()) engine::World::Get().Step(1.0f / 60.0f);
    scene.controller->StartLevel(1);
    // A wrong word walks every board word and the whole set path; the
    // already-found word walks the found list.
    const char* word = state.range(0) == 0 ? "TSARED" : "SEA";
    // SEA is one of the level's words, so the first call finds it. Doing that before the loop
    // means the timed calls all meet a word already found. TSARED is STARED with its first two
    // letters swapped, and is not on the board.
    if (state.range(0) == 1) scene.controller->HandleWordSelected("SEA");
    for (auto _ : state) scene.controller->HandleWordSelected(word);
    state.SetLabel(state.range(0) == 0 ? "wrong word" : "already found");
    engine::World::Reset();
}
BENCHMARK(BM_JudgeWord)->Arg(0)->Arg(1);

}  // namespace
