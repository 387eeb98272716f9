#pragma once
// A fresh engine world on a fresh data folder for each test, with the clock
// pinned, and helpers that build the game data's components the way the
// start-up does.

#include <string>

#include "data/data_loader_instance.h"
#include "data/data_storage_manager.h"
#include "data/user_data_container.h"
#include "engine/assets/assets.h"
#include "engine/assets/file_system.h"
#include "engine/assets/paths.h"
#include "engine/core/game_object.h"
#include "engine/core/time.h"
#include "engine/prefs/preference_store.h"
#include "support/engine_fixture.h"
#include "support/temp_folder.h"

namespace datatest {

class DataTest : public testsupport::EngineTest {
protected:
    void SetUp() override {
        EngineTest::SetUp();
        engine::Paths::SetPersistentDataPath(folder_ / "data");
        engine::Paths::SetStreamingAssetsPath(folder_ / "streaming");
        // Only what a test writes: the build's real assets stay out of sight.
        engine::Paths::SetAssetsRoot(folder_ / "assets");
        ASSERT_TRUE(engine::FileSystem::CreateDirectories(folder_ / "streaming"));
        engine::PreferenceStore::ResetForTesting();
        engine::Assets::ResetForTesting();
        engine::Clock::SetLocalOffsetMinutes(0);
        SetDay(2024, 11, 1, 10);
    }
    void TearDown() override {
        EngineTest::TearDown();
        engine::FileSystem::ClearInjectedFailures();
        engine::PreferenceStore::ResetForTesting();
        engine::Assets::ResetForTesting();
        engine::Paths::ResetForTesting();
        engine::Clock::UseSystem();
    }

    static void SetDay(int year, int month, int day, int hour = 10) {
        engine::LocalDateTime t;
        t.year = year, t.month = month, t.day = day, t.hour = hour;
        engine::Clock::Set(engine::Clock::ToUtcMs(t, 0));
    }

    // A new process on the same data folder: what was saved survives, the
    // rest of the world is gone.
    void Restart() {
        (void)engine::PreferenceStore::Save();
        engine::World::Reset();
        engine::PreferenceStore::ResetForTesting();
    }

    // The containers of the first scene, then the start-up's table and
    // snapshot loads.
    UserDataContainer* CreateContainer() {
        return engine::GameObject::Create("UserDataContainer")->AddComponent<UserDataContainer>();
    }
    DataStorageManager* CreateStorage() {
        return engine::GameObject::Create("DataStorageManager")->AddComponent<DataStorageManager>();
    }
    // The three-row booster price table a new player's boosters come from.
    static void AddPriceTable() {
        engine::Assets::AddMemoryAsset("databin/PropsPriceItem.csv", "m_propsId,m_propsPrice\r\n1,60\r\n2,25\r\n3,100\r\n");
    }
    UserDataContainer* StartGame() {
        UserDataContainer* container = CreateContainer();
        DataStorageManager* storage = CreateStorage();
        DataLoaderInstance* loader = engine::GameObject::Create("loader")->AddComponent<DataLoaderInstance>();
        loader->LoadPropsPriceItemData();
        storage->LoadLocalSavedData();
        return container;
    }

    testsupport::TempFolder folder_;
};

// The container and a loader, with tables given as text.
class TableTest : public DataTest {
protected:
    void SetUp() override {
        DataTest::SetUp();
        container_ = CreateContainer();
        loader_ = engine::GameObject::Create("loader")->AddComponent<DataLoaderInstance>();
    }
    static void Table(const std::string& name, const std::string& text) {
        engine::Assets::AddMemoryAsset("databin/" + name + ".csv", text);
    }
    UserDataContainer* container_ = nullptr;
    DataLoaderInstance* loader_ = nullptr;
};

}  // namespace datatest
