/*
 * Gives list-item tests a running puzzle game to read from and ready-wired items to fill. SetUp
 * points the save path at a temporary folder and parks the pointer off screen; StartGame comes
 * next, because it creates the controller, the lists canvas and the template parent that the other
 * helpers draw on. Items are built in code with their fields set by hand, and the tests then fill
 * them. Time moves through Frame, which also closes the input frame, so Tap can send a press and a
 * release as two separate frames.
 */
#pragma once
// The pack, category and level item views on a real game controller: the
// puzzle scene of the controller's tests (packs made from level files written
// in the test, the progress given by a puzzle save written before start),
// with a lists canvas above it, item templates built like the scene's, and
// a pointer driven through engine::Input.

#include <memory>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "data/resource_manager.h"
#include "data/save_manager.h"
#include "data/user_data_container.h"
#include "data/user_level_data_manager.h"
#include "engine/app/input.h"
#include "engine/assets/paths.h"
#include "support/analytics_probe.h"
#include "engine/ui/button.h"
#include "engine/ui/vertical_layout_group.h"
#include "foundation/game_object_pool.h"
#include "puzzle/puzzle_fixture.h"
#include "puzzle/puzzle_scene.h"
#include "screens/category_item_ui.h"
#include "screens/curve_text.h"
#include "screens/level_item_ui.h"
#include "screens/pack_item_ui.h"
#include "shell/game_screen_dialog.h"
#include "support/temp_folder.h"
#include "support/ui_fixture.h"
#include "ui/lumora_ui_animation.h"

namespace liststest {

using namespace engine;
using puzzletest::Category;
using puzzletest::Pack;
using puzzlescene::AddImage;
using puzzlescene::AddText;
using puzzlescene::Box;

// Shared by a level item's currentLevelAnimationId and the tween on the same tile; the two must
// stay equal for the id to lead to that tween.
inline const std::string kCurrentTweenId = "current_level";

// `count` one-word levels; each has the letters "TAC".
inline Category Levels(int count) {
    Category levels;
    // SimpleLevel gets 1 to count, starting over for each category: Levels(3) passes 1, 2 and 3. A
    // count of 0 gives an empty category.
    for (int i = 0; i < count; ++i) levels.push_back(puzzletest::SimpleLevel(i + 1));
    return levels;
}

// The raw pointers name objects that live in the engine's scene, so they are usable only between
// StartGame and TearDown and are not deleted here. data_ is a member, so its folder outlasts
// TearDown.
class LevelListsTest : public testsupport::UITest {
protected:
    void SetUp() override {
        UITest::SetUp();
        // Set before any service exists, so that the save is looked up in the temporary folder and
        // not among real user data.
        engine::Paths::SetPersistentDataPath(data_.Path());
        analytics_.Install();
        Input::Reset();
        // A point outside the screen, so no item lies under the pointer before a test moves it.
        Input::MovePointer({-100, -100});
    }
    void TearDown() override {
        // The path is restored last, so anything written while the engine shuts down still goes to
        // the temporary folder.
        Input::Reset();
        UITest::TearDown();
        engine::Paths::ResetForTesting();
    }

    // The scene with `lastCompleted` levels completed, and the lists canvas.
    void StartGame(const std::vector<Pack>& packs, int lastCompleted) {
        // The file has to be on disk before SaveManager is added below. A value of 0 stands for a
        // new player; 2 means levels 1 and 2 are done and level 3 is next.
        data_.Write("save.json",
                    nlohmann::json{{"save", {{"version", 2}, {"last_completed_level_number", lastCompleted}}}}.dump());
        GameObject* services = GameObject::Create("Services");
        user_ = services->AddComponent<UserDataContainer>();
        // Off by default; a test that wants the new-player guide sets the mark after this method
        // returns.
        user_->m_showGuideMark = false;
        services->AddComponent<SaveManager>();
        services->AddComponent<GameScreenDialog>();
        stars_ = services->AddComponent<UserLevelDataManager>();
        services->AddComponent<ResourceManager>();

        puzzlescene::Screen views = puzzlescene::BuildScreen(false);
        GameObject* screen = nullptr;
        controller_ = puzzlescene::AttachController(views, &screen);
        // Packs and word list go in before the screen is activated below, so the controller starts
        // with its data complete.
        controller_->packInfos = puzzletest::MakePacks(packs);
        for (size_t p = 0; p < controller_->packInfos.size(); ++p) {
            PackInfo& pack = *controller_->packInfos[p];
            // Names and pictures count from 1 while indexes count from 0: packInfos[0] is "PACK 1"
            // with pack_1.png. No image archive is loaded here, so those pictures are not found
            // unless a test adds them.
            pack.packName = "PACK " + std::to_string(p + 1);
            pack.levelImageUrl = "pack_" + std::to_string(p + 1) + ".png";
            pack.color = Color::Rgba8(230, 120, 60);
            pack.topColor = Color::Rgba8(250, 200, 120);
            pack.bottomColor = Color::Rgba8(200, 110, 70);
        }
        controller_->wordFile = std::make_shared<TextAsset>("wordlists/words", "cat\nact\n");
        screen->SetActive(true);

        lists_ = CreateUIObject("lists_canvas");
        lists_->AddComponent<Canvas>()->sortingOrder = 10;
        GameObject* backdrop = CreateUIObject("backdrop", lists_);
        StretchToParent(RectOf(backdrop));
        backdrop->AddComponent<Image>()->SetColor(Color::Rgba8(36, 44, 70));
        templates_ = CreateUIObject("templates", lists_);
        // Children of an inactive parent are inactive in the scene, so templates are neither drawn
        // nor tapped, while copies placed elsewhere can be.
        templates_->SetActive(false);
        Frame();
    }

    // Both lookups count from 0 and expect an index in range. They return references into the
    // controller's lists, so copy the pointer if it must outlive a change to them.
    const std::shared_ptr<PackInfo>& PackAt(int p) const { return controller_->PackInfos()[p]; }
    const std::shared_ptr<CategoryInfo>& CategoryAt(int p, int c) const { return PackAt(p)->categoryInfos[c]; }

    // 500 x 80 rows: two background halves, the title, the range and the icons.
    GameObject* MakeCategoryTemplate() {
        GameObject* row = CreateUIObject("category_item", templates_);
        RectOf(row)->SetSizeDelta({500, 80});
        row->AddComponent<Image>()->SetColor(Color(1, 1, 1, 0.05f));
        row->AddComponent<Button>();
        auto* item = row->AddComponent<Lumora::CategoryItemUI>();
        item->categoryBgTop = AddImage(Box(row, "bg_top", {0, 20}, {500, 40}), nullptr, Color::White());
        item->categoryBgBottom = AddImage(Box(row, "bg_bottom", {0, -20}, {500, 40}), nullptr, Color::White());
        item->categoryNameText = AddText(Box(row, "name", {-90, 14}, {300, 40}), "", 26, Color::White());
        // The range label spans x -250 to 130 and the icons start at 140 (190 less half of 100),
        // so the two do not overlap.
        item->numberOfLevelsText = AddText(Box(row, "levels", {-60, -20}, {380, 36}), "", 18, Color::White());
        item->playIcon = Icon(row, "play", "PLAY", Color::Rgba8(80, 190, 90));
        item->lockedIcon = Icon(row, "locked", "LOCKED", Color::Rgba8(120, 120, 130));
        item->completedIcon = Icon(row, "completed", "DONE", Color::Rgba8(240, 190, 40));
        return row;
    }

    // A pack card with its picture, titles and a column for its categories.
    Lumora::PackItemUI* MakePackItem(GameObject* parent, Vec2 at) {
        GameObject* card = Box(parent, "pack_item", at, {520, 420});
        card->AddComponent<Image>()->SetColor(Color::Rgba8(60, 70, 110));
        auto* item = card->AddComponent<Lumora::PackItemUI>();
        item->displaImg = AddImage(Box(card, "picture", {-200, 165}, {80, 80}), nullptr, Color::White());
        item->displayNameText = AddText(Box(card, "name", {40, 180}, {360, 50}), "", 36, Color::White());
        item->totalLevelText = AddText(Box(card, "range", {40, 140}, {360, 30}), "", 22, Color::White());
        GameObject* column = Box(card, "categories", {0, -45}, {500, 300});
        auto* layout = column->AddComponent<VerticalLayoutGroup>();
        // Rows keep their own height of 80: three of them take 3 * 80 + 2 * 8 = 256 of the
        // column's 300.
        layout->SetChildControlHeight(false);
        layout->SetChildForceExpandHeight(false);
        layout->SetSpacing(8);
        item->categoryListContainer = RectOf(column);
        return item;
    }

    // 160 x 190 level tiles: title, curved preview, three stars, a lock, and
    // a looping scale tween marking the current level.
    Lumora::LevelItemUI* MakeLevelItem(GameObject* parent, Vec2 at) {
        GameObject* tile = Box(parent, "level_item", at, {160, 190});
        auto* bg = AddImage(tile, puzzlescene::RoundedSprite(64, 18, "tile"), Color::White(), true);
        tile->AddComponent<Button>();
        auto* item = tile->AddComponent<Lumora::LevelItemUI>();
        item->displayNameText = AddText(Box(tile, "name", {0, 72}, {160, 34}), "", 22, Color::Rgba8(40, 40, 60));
        GameObject* previewGo = Box(tile, "preview", {0, 4}, {140, 40});
        Text* letters = AddText(previewGo, "", 24, Color::Rgba8(40, 40, 60));
        // Letters set on a curve can leave the 140 x 40 box; overflow keeps them from being
        // wrapped or cut off.
        letters->SetHorizontalOverflow(HorizontalWrapMode::Overflow);
        letters->SetVerticalOverflow(VerticalWrapMode::Overflow);
        item->levelPreview = previewGo->AddComponent<Lumora::LevelPreviewText>();
        item->levelPreview->radius = 36;
        item->letterPreviewSettings = {{6, 44, 18, -2}, {4, 38, 22, 6}};
        GameObject* panel = Box(tile, "stars", {0, -76}, {150, 30});
        item->m_starPanelObj = panel;
        for (int k = 0; k < 3; ++k) {
            // Centres fall at x -40, 0 and 40; at 26 wide, neighbours are 14 apart.
            GameObject* star = Box(panel, "star" + std::to_string(k), {-40.0f + 40.0f * k, 0}, {26, 26});
            AddImage(star, puzzlescene::RoundedSprite(32, 16, "star"), Color::Rgba8(250, 200, 40));
            item->m_starShowObjList.emplace_back(star);
        }
        GameObject* lock = Box(tile, "lock", {0, -8}, {120, 60});
        AddImage(lock, puzzlescene::RoundedSprite(32, 8, "lock"), Color::Rgba8(90, 90, 100));
        AddText(Box(lock, "label", {0, 0}, {120, 60}), "LOCKED", 20, Color::White());
        item->lockedIndicator = lock;
        item->coloredGraphics = {bg};
        item->currentLevelAnimationId = kCurrentTweenId;
        auto* pulse = tile->AddComponent<Lumora::UIAnimation>();
        pulse->id = kCurrentTweenId;
        pulse->type = Lumora::UIAnimation::UIAnimationType::ScaleX;
        pulse->loopType = Lumora::UIAnimation::UIAnimationLoop::Reverse;
        pulse->duration = 0.5f;
        pulse->SetFromValue(1.0f);
        // On a tile 160 wide the pulse moves between 160 and 176.
        pulse->SetToValue(1.1f);
        return item;
    }

    // What the shell gives a level item: its place in the category, and a
    // click that starts that level.
    void WireLevelClick(Lumora::LevelItemUI* item, int pack, int category, int index) {
        item->SetIndex(index);
        item->SetData({});
        std::shared_ptr<PackInfo> p = PackAt(pack);
        std::shared_ptr<CategoryInfo> c = CategoryAt(pack, category);
        // Pack and category are held by shared pointer, so the click keeps them alive; the
        // controller is read through the fixture when the click comes. The level started follows
        // the index passed to the callback.
        item->SetOnListItemClicked([this, p, c](int i, const std::any&) { controller_->StartLevel(p, c, i); });
    }

    static Vec2 CentreOnScreen(GameObject* go) {
        Vec3 corners[4];
        RectOf(go)->GetWorldCorners(corners);
        // Corners 0 and 2 are diagonal opposites, so their midpoint is the centre: (100, 50) and
        // (180, 90) give (140, 70).
        return {(corners[0].x + corners[2].x) * 0.5f, (corners[0].y + corners[2].y) * 0.5f};
    }

    void Frame(int frames = 1, float dt = 1.0f / 60.0f) {
        for (int i = 0; i < frames; ++i) {
            // Steps go one at a time so that each is followed by EndFrame; one Step of several
            // frames would run them all on the same input state.
            Step(1, dt);
            Input::EndFrame();
        }
    }
    // The target needs its layout done first, so run a Frame after filling or moving it. The point
    // is taken once, and the release lands where the press did even if the target has moved.
    void Tap(GameObject* go) {
        Vec2 p = CentreOnScreen(go);
        Input::PressPointer(p);
        Frame();
        Input::ReleasePointer(p);
        Frame();
    }

    testsupport::TempFolder data_;
    testsupport::AnalyticsProbe analytics_;
    UserDataContainer* user_ = nullptr;
    UserLevelDataManager* stars_ = nullptr;
    GameController* controller_ = nullptr;
    GameObject* lists_ = nullptr;
    GameObject* templates_ = nullptr;

private:
    GameObject* Icon(GameObject* row, const std::string& name, const std::string& label, Color color) {
        GameObject* icon = Box(row, name, {190, 0}, {100, 50});
        AddImage(icon, puzzlescene::RoundedSprite(32, 10, name), color);
        // The label is a child of the icon, so showing or hiding the icon takes both.
        AddText(Box(icon, "label", {0, 0}, {100, 50}), label, 18, Color::White());
        return icon;
    }
};

}  // namespace liststest
