// Costs of the game data at start-up and when saving: loading the seven
// tables, the text table and the archive index from content sized like the
// real one; saving the user data with many level records (our snapshot
// format against a plain JSON encoding of the same data); and writing the
// puzzle save file atomically.

#include <benchmark/benchmark.h>
#include <stdlib.h>

#include <filesystem>
#include <random>
#include <string>

#include <nlohmann/json.hpp>

#include "data/base64.h"
#include "data/data_loader_instance.h"
#include "data/data_storage_manager.h"
#include "data/language_instance.h"
#include "data/resource_manager.h"
#include "data/save_manager.h"
#include "data/user_data_container.h"
#include "engine/assets/assets.h"
#include "engine/assets/paths.h"
#include "engine/core/game_object.h"
#include "engine/core/log.h"
#include "engine/core/world.h"
#include "engine/prefs/preference_store.h"
#include "../tests/data/zip_builder.h"

namespace {

using engine::GameObject;

// Measures loading the game data and saving it, on generated content in a temporary folder.
// TempDataFolder points the persistent path and preferences at that folder and must be the first
// local after logging is silenced, since the objects made later live in the world its destructor
// resets. AddTables, TextTable and Archive feed the loading benchmark, while PlayerWithLevels
// fills the container that the user data benchmarks save, encode as JSON or load. PuzzleState
// supplies the state for the save file benchmark.
class TempDataFolder {
public:
    TempDataFolder() {
        // The Xs must end the string, and the buffer must be writable, because mkdtemp puts the
        // unique name into it in place.
        std::string pattern = (std::filesystem::temp_directory_path() / "dovik-bench-XXXXXX").string();
        path_ = ::mkdtemp(pattern.data()) ? pattern : std::string("/tmp");
        engine::Paths::SetPersistentDataPath(path_);
        // The path is set first, so that whatever the store does after this reset already sees the
        // new folder.
        engine::PreferenceStore::ResetForTesting();
    }
    ~TempDataFolder() {
        // The world goes first, so anything its components do while being destroyed happens with
        // the folder and its path still in place.
        engine::World::Reset();
        engine::PreferenceStore::ResetForTesting();
        engine::Paths::ResetForTesting();
        std::error_code ec;
        std::filesystem::remove_all(path_, ec);
    }

private:
    std::string path_;
};

// Builds CSV text with CRLF line ends and ids counted from 1. With header "h", two rows and a row
// function adding ",60", the result is h, then 1,60, then 2,60. A count of zero leaves only the
// header.
std::string Rows(const std::string& header, int count, const std::function<std::string(int)>& row) {
    std::string text = header + "\r\n";
    for (int i = 1; i <= count; ++i) text += row(i) + "\r\n";
    return text;
}

void AddTables(int rows) {
    using engine::Assets;
    auto n = [](int i) { return std::to_string(i); };
    Assets::AddMemoryAsset("databin/DailyItem.csv", Rows("h", rows, [&](int i) { return n(i) + ",1,4,50,-1,2,1,30,8.5"; }));
    Assets::AddMemoryAsset("databin/PropsPriceItem.csv", Rows("h", rows, [&](int i) { return n(i) + ",60"; }));
    Assets::AddMemoryAsset("databin/storeItem.csv", Rows("h", rows, [&](int i) {
        return n(i) + ",200,1.99,0.99,0,dovik.coins." + n(i) + ",2,1,3,4";
    }));
    Assets::AddMemoryAsset("databin/questsItem.csv", Rows("h", rows, [&](int i) { return n(i) + ",1,1,0,1,4,50,-1,0"; }));
    // The row count is fixed at 150 whatever `rows` is, because these names match the entries that
    // Archive(150) creates, main/picture1.png to main/picture150.png.
    Assets::AddMemoryAsset("databin/imageItem.csv", Rows("h", 150, [&](int i) { return n(i) + ",main/picture" + n(i) + ".png"; }));
    Assets::AddMemoryAsset("databin/categoryItem.csv", Rows("h", rows, [&](int i) {
        return n(i) + ",20,71,78,8,10,gamecopy/category" + n(i) + "/level";
    }));
    Assets::AddMemoryAsset("databin/gameCopyItem.csv", Rows("h", rows, [&](int i) { return n(i) + ",1,1,78,1,-1,0,-1,0"; }));
}

// Writes a spreadsheet workbook in XML with one heading row and `texts` data rows, each holding a
// numeric index from 0 and eight copies of one sentence. The heading row is not among the 300
// entries the benchmark expects.
std::string TextTable(int texts) {
    std::string rows = "<Row><Cell><Data ss:Type=\"String\">index</Data></Cell><Cell><Data>text_1</Data></Cell></Row>\n";
    for (int i = 0; i < texts; ++i) {
        // The escaped ampersand makes the parser handle an entity in every text cell.
        std::string cell = "<Cell><Data ss:Type=\"String\">Find every word in this level " + std::to_string(i) +
                           " &amp; earn coins</Data></Cell>";
        rows += "   <Row><Cell><Data ss:Type=\"Number\">" + std::to_string(i) + "</Data></Cell>";
        for (int c = 0; c < 8; ++c) rows += cell;
        rows += "</Row>\n";
    }
    return "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n<Workbook xmlns=\"urn:schemas-microsoft-com:office:spreadsheet\" "
           "xmlns:ss=\"urn:schemas-microsoft-com:office:spreadsheet\">\n <Worksheet ss:Name=\"language\">\n  <Table>\n" +
           rows + "  </Table>\n </Worksheet>\n</Workbook>\n";
}

std::string Archive(int images) {
    // A fixed seed gives the same archive on every run, so timings stay comparable.
    std::mt19937 random(7);
    datatest::ZipBuilder zip;
    for (int i = 1; i <= images; ++i) {
        // Random bytes hardly compress, so 150 entries of 27,000 bytes keep the archive at about
        // 4.05 MB. They are not real pictures; only their names and sizes matter here.
        std::string bytes(27000, '\0');
        for (char& c : bytes) c = static_cast<char>(random());
        zip.Add("main/picture" + std::to_string(i) + ".png", std::move(bytes));
    }
    return zip.Build();
}

void BM_LoadTablesTextTableAndArchiveIndex(benchmark::State& state) {
    engine::Log::SetEchoToStderr(false);
    TempDataFolder folder;
    AddTables(30);
    const std::string xml = TextTable(300);
    const std::string archive = Archive(150);
    auto* holder = GameObject::Create("data");
    holder->AddComponent<UserDataContainer>();
    auto* loader = holder->AddComponent<DataLoaderInstance>();
    auto* language = holder->AddComponent<LanguageInstance>();
    auto* resources = holder->AddComponent<ResourceManager>();
    for (auto _ : state) {
        // The same components are loaded again in each iteration, so after the first pass the
        // figure is for loading over data already present.
        bool tables = loader->Initilize();
        auto text = language->LoadFromText(xml);
        resources->LoadArchiveBytes(archive);
        benchmark::DoNotOptimize(tables);
        benchmark::DoNotOptimize(text);
    }
    // Checked once after the loop, outside the timing: a parser that rejected the fixtures would
    // otherwise show up as a very fast one.
    if (resources->ImageCount() != 150 || language->Count() != 300) state.SkipWithError("fixtures did not load");
    state.counters["archive_MB"] = double(archive.size()) / 1e6;
}
BENCHMARK(BM_LoadTablesTextTableAndArchiveIndex)->Unit(benchmark::kMillisecond);

// Fills a new container with three props and `levels` level records, and creates the storage
// manager that the save and load calls work through. Callers need a TempDataFolder first, since
// its destructor clears these objects.
UserDataContainer* PlayerWithLevels(int levels) {
    auto* container = GameObject::Create("container")->AddComponent<UserDataContainer>();
    GameObject::Create("storage")->AddComponent<DataStorageManager>();
    for (int i = 1; i <= 3; ++i) container->m_propsList.push_back({i, i * 2, 0, {}, -1, false});
    // The values vary with the level so the records are not all alike: level 5 gives {5, 1, 2,
    // false} and level 6 gives {6, 2, 1, true}.
    for (int level = 1; level <= levels; ++level)
        container->m_levelDataInfo[level] = {level, level % 4, 3 - level % 4, level % 3 == 0};
    return container;
}

void BM_SaveUserData(benchmark::State& state) {
    TempDataFolder folder;
    PlayerWithLevels(static_cast<int>(state.range(0)));
    for (auto _ : state) DataStorageManager::SaveUserData();
    // Read back from the store, so it is the size of the stored string, to set beside the JSON
    // benchmark's count.
    state.counters["stored_bytes"] = double(engine::PreferenceStore::GetString("GameCoreData").size());
}
BENCHMARK(BM_SaveUserData)->Arg(2000)->Unit(benchmark::kMicrosecond);

// The same snapshot as plain JSON with field names, for comparison.
nlohmann::ordered_json PlainJson(const DataSerializeContainer& s) {
    nlohmann::ordered_json out;
    out["m_version"] = s.m_version;
    // The snapshot holds its larger parts through pointers, which must be set and must outlive
    // this call.
    const auto& sys = *s.m_sysSetting;
    out["m_sysSetting"] = {{"m_musicOn", sys.m_musicOn}, {"m_soundOn", sys.m_soundOn},
                           {"m_isReceiveRewards", sys.m_isReceiveRewards}, {"m_isFirstGame", sys.m_isFirstGame}};
    // ordered_json keeps its members in a vector, so adding another key to `out` can move them and
    // leave this reference dangling. The array is therefore filled before the next key is set.
    auto& props = out["m_propsList"] = nlohmann::ordered_json::array();
    for (const auto& p : *s.m_propsList)
        props.push_back({{"m_id", p.m_id}, {"m_count", p.m_count}, {"m_discountTimeCount", p.m_discountTimeCount},
                         {"m_discount", p.m_discount}, {"m_timerMark", p.m_timerMark}});
    out["m_exitTimeAsSecond"] = s.m_exitTimeAsSecond;
    out["m_todayDayTime"] = s.m_todayDayTime;
    out["m_getDailyReward"] = *s.m_getDailyReward;
    out["m_questsCompletedRecords"] = *s.m_questsCompletedRecords;
    // An array of records: an ordered object would search its keys at
    // every insertion, a cost no fair JSON store pays.
    auto& levels = out["m_levelDataInfo"] = nlohmann::ordered_json::array();
    // The map key is left out, because each record carries its own level number.
    for (const auto& [key, l] : *s.m_levelDataInfo)
        levels.push_back({{"m_level", l.m_level}, {"m_usePropsCount", l.m_usePropsCount},
                          {"m_starCount", l.m_starCount}, {"m_hasGetGiftPrizeMark", l.m_hasGetGiftPrizeMark}});
    return out;
}

void BM_SaveUserDataAsPlainJson(benchmark::State& state) {
    TempDataFolder folder;
    PlayerWithLevels(static_cast<int>(state.range(0)));
    size_t size = 0;
    for (auto _ : state) {
        // Snapshot, JSON tree, text and store call are all inside the timing, to match the whole
        // path that SaveUserData takes.
        DataSerializeContainer snapshot = DataStorageManager::BuildSnapshot();
        std::string text = PlainJson(snapshot).dump();
        size = text.size();
        engine::PreferenceStore::SetString("GameCoreDataJson", text);
    }
    state.counters["stored_bytes"] = double(size);
}
BENCHMARK(BM_SaveUserDataAsPlainJson)->Arg(2000)->Unit(benchmark::kMicrosecond);

void BM_LoadUserData(benchmark::State& state) {
    TempDataFolder folder;
    PlayerWithLevels(static_cast<int>(state.range(0)));
    // One save before the loop gives LoadUserData something to read.
    DataStorageManager::SaveUserData();
    auto* storage = DataStorageManager::GetInstance();
    for (auto _ : state) storage->LoadUserData();
}
BENCHMARK(BM_LoadUserData)->Arg(2000)->Unit(benchmark::kMicrosecond);

class PuzzleState : public engine::Component, public ISaveable {
    ENGINE_COMPONENT(PuzzleState)
    std::string SaveId() const override { return "puzzle"; }
    // Builds the same state of 20 levels on every call, so this work is part of each timed write.
    nlohmann::ordered_json Save() override {
        nlohmann::ordered_json state = {{"version", 1}, {"coins", 1250}, {"lastCompletedLevel", 180}};
        // Each level is a list of name and value pairs, which the JSON library turns into an
        // object, while the three plain words become an array.
        auto& levels = state["levels"] = nlohmann::ordered_json::array();
        for (int i = 0; i < 20; ++i)
            levels.push_back({{"id", "level" + std::to_string(i)}, {"foundWords", {"ton", "not", "on"}}, {"hints", 2}});
        return state;
    }
};

void BM_WriteSaveJsonAtomically(benchmark::State& state) {
    TempDataFolder folder;
    auto* manager = GameObject::Create("save")->AddComponent<SaveManager>();
    manager->Register(GameObject::Create("puzzle")->AddComponent<PuzzleState>());
    for (auto _ : state) {
        // Every write is checked, so a failed one marks the benchmark as an error instead of
        // passing as a quick save.
        if (!manager->WriteSaveFile()) state.SkipWithError("the save file could not be written");
    }
}
BENCHMARK(BM_WriteSaveJsonAtomically)->Unit(benchmark::kMicrosecond);

}  // namespace
