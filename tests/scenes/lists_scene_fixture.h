#pragma once
// The lists and level-end builders on the built content: the image archive
// loaded through a ResourceManager, a game controller on the built packs
// and word list with some progress saved, and a 1080 x 1920 overlay canvas
// above the puzzle screen, as the main scene holds them.

#include <chrono>
#include <string>
#include <thread>

#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include "data/data_loader_instance.h"
#include "data/resource_manager.h"
#include "data/save_manager.h"
#include "data/user_data_container.h"
#include "data/user_level_data_manager.h"
#include "engine/app/input.h"
#include "engine/assets/paths.h"
#include "engine/ui/canvas.h"
#include "engine/ui/canvas_scaler.h"
#include "engine/ui/event_system.h"
#include "engine/ui/ui_object.h"
#include "puzzle/puzzle_scene.h"
#include "scenes/scene_kit.h"
#include "shell/game_screen_dialog.h"
#include "support/screen_sample.h"
#include "support/temp_folder.h"
#include "support/ui_fixture.h"

namespace scenetest {

using namespace engine;
using testsupport::ScreenRect;

class ListsSceneTest : public testsupport::UITest {
protected:
    void SetUp() override {
        UITest::SetUp();
        Paths::SetPersistentDataPath(data_.Path());
        Input::Reset();
        Input::MovePointer({-100, -100});
    }
    void TearDown() override {
        Input::Reset();
        UITest::TearDown();
        Paths::ResetForTesting();
    }

    // Services, with the image archive when `withArchive`; then the game
    // controller with `lastCompleted` levels done; then the canvas.
    void StartGame(int lastCompleted, bool withArchive = true) {
        data_.Write("save.json",
                    nlohmann::json{{"save", {{"version", 2}, {"last_completed_level_number", lastCompleted}}}}.dump());
        GameObject* services = GameObject::Create("Services");
        user_ = services->AddComponent<UserDataContainer>();
        user_->m_showGuideMark = false;
        services->AddComponent<SaveManager>();
        services->AddComponent<GameScreenDialog>();
        stars_ = services->AddComponent<UserLevelDataManager>();
        auto* resources = services->AddComponent<ResourceManager>();
        if (withArchive) {
            ASSERT_TRUE(services->AddComponent<DataLoaderInstance>()->LoadImageItemData());
            resources->Initialize();
            ASSERT_TRUE(StepUntil([&] { return resources->IsLoadingImageComplete(); }));
            ASSERT_NE(resources->GetImageResource(std::string_view("ui/panel.png")), nullptr);
        }

        puzzlescene::Screen views = puzzlescene::BuildScreen(false);
        GameObject* holder = nullptr;
        controller_ = puzzlescene::AttachController(views, &holder);
        ASSERT_EQ(puzzlescene::LoadBuiltContent(*controller_), "");
        holder->SetActive(true);

        canvas_ = CreateUIObject("main_canvas");
        canvas_->AddComponent<Canvas>()->sortingOrder = 10;
        canvas_->AddComponent<CanvasScaler>()->referenceResolution = {1080, 1920};
        Step();
    }

    // The integrator's top bar stand-in: 180 units at the top with a title.
    void AddTopBar(GameObject* parent, const std::string& title) {
        GameObject* bar = CreateUIObject("top_bar", parent);
        RectTransform* rect = RectOf(bar);
        rect->SetAnchors({0, 1}, {1, 1});
        rect->SetPivot({0.5f, 1});
        rect->SetSizeDelta({0, 180});
        scenes::AddImage(bar, nullptr, scenes::palette::kTerracotta);
        scenes::AddText(scenes::Fill(bar, "title"), title, 64, Color::White());
    }

    bool StepUntil(const std::function<bool()>& done) {
        auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(10);
        while (!done() && std::chrono::steady_clock::now() < deadline) {
            Step();
            std::this_thread::sleep_for(std::chrono::milliseconds(1));
        }
        return done();
    }

    // A press and release on the centre of `go`, through the pointer path.
    void Tap(GameObject* go) {
        Vec2 p;
        ASSERT_TRUE(EventSystem::ScreenCenterOf(go, p)) << go->Name();
        TapScreen(p);
    }

    // `go` is `ancestor` or lies somewhere under it.
    static bool IsUnder(const GameObject* go, const GameObject* ancestor) {
        for (Transform* t = go ? go->GetTransform() : nullptr; t; t = t->Parent())
            if (t->GetGameObject() == ancestor) return true;
        return false;
    }

    testsupport::TempFolder data_;
    UserDataContainer* user_ = nullptr;
    UserLevelDataManager* stars_ = nullptr;
    GameController* controller_ = nullptr;
    GameObject* canvas_ = nullptr;
};

}  // namespace scenetest
