#pragma once
// The second mode's end dialogs as the game builds them, over the hub: the
// player's data and its storage, the puzzle save, the image archive, a
// phone-sized canvas, and the mode's controller with the home icon (its
// text at child 1 / child 0), a map and a move dialog. The wall clock is
// pinned; Run() moves it on with the frames.

#include <optional>
#include <string>

#include <nlohmann/json.hpp>

#include "data/data_loader_instance.h"
#include "data/data_storage_manager.h"
#include "data/resource_manager.h"
#include "data/save_manager.h"
#include "engine/assets/file_system.h"
#include "engine/ui/canvas.h"
#include "engine/ui/canvas_scaler.h"
#include "foundation/game_event_manager.h"
#include "scenes/gc_end_dialogs_builder.h"
#include "secondmode/game_copy_main.h"
#include "secondmode/gc_map_dialog.h"
#include "secondmode/gc_move_dialog.h"
#include "shell/hub_fixture.h"
#include "support/built_archive.h"
#include "support/temp_folder.h"

namespace gcendtest {

class GcEndTest : public hubtest::HubTest {
protected:
    void SetUp() override {
        HubTest::SetUp();
        engine::Paths::SetPersistentDataPath(folder_.Path());
        engine::GameObject::Create("bus")->AddComponent<GameEventManager>();
        engine::GameObject* data = engine::GameObject::Create("data");
        storage_ = data->AddComponent<DataStorageManager>();
        auto* loader = data->AddComponent<DataLoaderInstance>();
        (void)loader->LoadImageItemData();
        saves_ = data->AddComponent<SaveManager>();
        saves_->Register(game_);
        auto* resources = data->AddComponent<ResourceManager>();
        ASSERT_TRUE(testsupport::LoadBuiltArchive(*resources)) << "the built image archive is missing";

        canvas_ = engine::CreateUIObject("Canvas");
        canvas_->AddComponent<engine::Canvas>();
        canvas_->AddComponent<engine::CanvasScaler>()->matchWidthOrHeight = 0.5f;

        icon_ = engine::CreateUIObject("second_mode", canvas_);
        engine::RectOf(icon_)->SetAnchors({1, 1}, {1, 1});
        engine::RectOf(icon_)->SetAnchoredPosition({-110, -400});
        engine::RectOf(icon_)->SetSizeDelta({170, 200});
        engine::CreateUIObject("plate", icon_);
        iconText_ = engine::CreateUIObject("label", engine::CreateUIObject("caption", icon_))
                        ->AddComponent<engine::Text>();
        icon_->SetActive(false);

        gc_ = engine::GameObject::Create("GameCopyMain")->AddComponent<GameCopyMain>();
        gc_->m_gameCopyIcon = icon_;
        hub_->m_gameCopyObj = gc_->GetGameObject();
        // The mode stays locked unless a test unlocks it.
        user_->m_firstStartGcLevel = 1000;
        map_ = Hidden("map", canvas_);
        mapDialog_ = map_->AddComponent<GcMapDialog>();
        gc_->m_gcMapDialog = map_;
        gc_->m_gcMoveDialog = Hidden("moves", canvas_);
        gc_->m_gcMoveDialog->AddComponent<GcMoveDialog>();

        scenes::HubParts parts;
        parts.home.gameCopyIcon = icon_;
        scenes::BuildGcEndDialogs(canvas_, *gc_, parts);
        Step();
    }

    // Frames of 1/60 s for `seconds`, the wall clock moving along.
    void Run(double seconds) {
        const int frames = static_cast<int>(seconds * 60 + 0.5);
        for (int i = 0; i < frames; ++i) {
            engine::Clock::Advance(17);
            Step(1, 1.0f / 60);
        }
    }

    static bool Shown(const engine::Ref<engine::GameObject>& go) { return go && go->ActiveInHierarchy(); }
    static std::string TextOf(engine::GameObject* go) {
        auto* text = go ? go->GetComponent<engine::Text>() : nullptr;
        return text ? text->GetText() : "<none>";
    }

    // What reached storage: the puzzle save's field, and the player's data
    // as the next start reads it back.
    std::optional<int> SavedPuzzle(const char* field) const {
        auto text = engine::FileSystem::ReadAll(SaveManager::SaveFilePath());
        if (!text) return std::nullopt;
        auto json = nlohmann::json::parse(*text, nullptr, false);
        if (!json.is_object() || !json.contains("save")) return std::nullopt;
        return json["save"].value(field, -1);
    }
    std::optional<DataStruct::GameCopySaveData> SavedGameCopy() const {
        auto* reader = engine::GameObject::Create("reader")->AddComponent<DataStorageManager>();
        reader->LoadUserData();
        if (!reader->SaveData() || !reader->SaveData()->m_gameCopySaveData) return std::nullopt;
        return *reader->SaveData()->m_gameCopySaveData;
    }

    testsupport::TempFolder folder_;
    DataStorageManager* storage_ = nullptr;
    SaveManager* saves_ = nullptr;
    engine::GameObject* canvas_ = nullptr;
    engine::GameObject* icon_ = nullptr;
    engine::Text* iconText_ = nullptr;
    engine::GameObject* map_ = nullptr;
    GcMapDialog* mapDialog_ = nullptr;
    GameCopyMain* gc_ = nullptr;
};

}  // namespace gcendtest
