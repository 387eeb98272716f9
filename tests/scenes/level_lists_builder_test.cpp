// The pack and level screens as built for the main scene, filled the way
// the screen shell fills them: items from pools made of the templates,
// parented under the containers in order, then Setup.

#include "scenes/level_lists_builder.h"

#include <functional>
#include <memory>
#include <vector>

#include "engine/ui/scroll_rect.h"
#include "foundation/game_object_pool.h"
#include "lists_scene_fixture.h"
#include "puzzle/level_data.h"
#include "ui/lumora_ui_animation.h"

namespace scenetest {
namespace {

// Builds the pack and level screens with their item templates, fills them through object pools and
// checks fields, layout, scrolling and taps. Build() runs first in each test and sets the screens,
// parts_ and the three pools. FillPacks() and FillLevels() then take items from the pools, set
// them up from the controller's data and return them in data order, so position i in the result
// matches position i in the data. Neither gives items back to a pool, so a second fill of the same
// list would add to the first.
class LevelListsBuilder : public ListsSceneTest {
protected:
    // lastCompleted decides what is open: 25 completes levels 1 to 25 and leaves 26 as the current
    // one.
    void Build(int lastCompleted, bool withArchive = true) {
        StartGame(lastCompleted, withArchive);
        packScreen_ = scenes::Fill(canvas_, "pack");
        levelScreen_ = scenes::Fill(canvas_, "level");
        GameObject* templates = CreateUIObject("templates", canvas_);
        // With their parent inactive the templates stay out of sight, while copies placed under an
        // active container can show.
        templates->SetActive(false);
        parts_ = scenes::BuildLevelLists(packScreen_, levelScreen_, templates);
        AddTopBar(canvas_, "");
        Transform* pools = GameObjectPool::CreatePoolContainer(canvas_->GetTransform(), "pools");
        pools->GetGameObject()->SetActive(false);
        // The pools start with 0 items, so copies are made as the fill helpers ask for them. The
        // templates they copy must exist by now.
        packPool_ = std::make_unique<GameObjectPool>(parts_.packTemplate->GetGameObject(), 0, pools);
        categoryPool_ = std::make_unique<GameObjectPool>(parts_.categoryTemplate->GetGameObject(), 0, pools);
        levelPool_ = std::make_unique<GameObjectPool>(parts_.levelTemplate->GetGameObject(), 0, pools);
    }

    std::vector<Lumora::PackItemUI*> FillPacks() {
        // Both screens fill the same canvas, so the other one is switched off; left on, it could
        // cover this one and take its taps.
        levelScreen_->SetActive(false);
        packScreen_->SetActive(true);
        std::vector<Lumora::PackItemUI*> items;
        for (const auto& pack : controller_->PackInfos()) {
            auto* item = packPool_->GetObject<Lumora::PackItemUI>(parts_.packListContainer);
            // The pack item takes its category rows from the pool passed in, which is why no
            // helper here fills them.
            item->Setup(pack, *categoryPool_);
            items.push_back(item);
        }
        // Gives the nested layouts frames to settle before anything is measured.
        Step(2);
        return items;
    }

    std::vector<Lumora::LevelItemUI*> FillLevels(int pack, int category) {
        packScreen_->SetActive(false);
        levelScreen_->SetActive(true);
        std::vector<Lumora::LevelItemUI*> items;
        // Both indices count from 0 and are not checked: (0, 1) is the second category of the
        // first pack, levels 21 to 40.
        const auto& packInfo = controller_->PackInfos()[size_t(pack)];
        for (const auto& level : packInfo->categoryInfos[size_t(category)]->LevelDatas) {
            auto* item = levelPool_->GetObject<Lumora::LevelItemUI>(parts_.levelListContainer);
            item->Setup(*level, packInfo->color);
            items.push_back(item);
        }
        Step(2);
        return items;
    }

    // The scroll view of a list: content taller than its viewport, and a
    // scroll to the end brings the last item's bottom into view.
    void ExpectScrollsToTheEnd(RectTransform* content, GameObject* last) {
        // The content's parent is the viewport and its grandparent carries the ScrollRect; another
        // layer between them would fail the null check below.
        auto* scroll = content->GetTransform()->Parent()->Parent()->GetGameObject()->GetComponent<ScrollRect>();
        ASSERT_NE(scroll, nullptr);
        const Vec4 view = ScreenRect(scroll->viewport->GetGameObject());
        EXPECT_GT(content->GetRect().height, scroll->viewport->GetRect().height);
        EXPECT_LT(ScreenRect(last).y, view.y) << "the last item starts below the view";
        // 0 is the end of the list and 1 its top. With a view from 100 to 800, a last item whose
        // bottom lay at -300 must now have it at 99 or higher, the 1 allowing for rounding.
        scroll->SetVerticalNormalizedPosition(0);
        Step(2);
        EXPECT_GE(ScreenRect(last).y, view.y - 1);
        EXPECT_LE(ScreenRect(last).y, view.w);
        scroll->SetVerticalNormalizedPosition(1);
        Step(2);
    }

    GameObject* packScreen_ = nullptr;
    GameObject* levelScreen_ = nullptr;
    scenes::LevelListsParts parts_;
    std::unique_ptr<GameObjectPool> packPool_, categoryPool_, levelPool_;
};

TEST_F(LevelListsBuilder, TemplatesCarryEveryFieldTheirItemsFill) {
    Build(0);
    auto* pack = parts_.packTemplate;
    auto* category = parts_.categoryTemplate;
    auto* level = parts_.levelTemplate;
    ASSERT_TRUE(pack && category && level && parts_.packListContainer && parts_.levelListContainer);
    const std::vector<std::pair<const char*, bool>> fields = {
        {"pack displayNameText", bool(pack->displayNameText)},
        {"pack totalLevelText", bool(pack->totalLevelText)},
        {"pack displaImg", bool(pack->displaImg)},
        {"pack categoryListContainer", bool(pack->categoryListContainer)},
        {"category categoryBgTop", bool(category->categoryBgTop)},
        {"category categoryBgBottom", bool(category->categoryBgBottom)},
        {"category categoryNameText", bool(category->categoryNameText)},
        {"category numberOfLevelsText", bool(category->numberOfLevelsText)},
        {"category playIcon", bool(category->playIcon)},
        {"category lockedIcon", bool(category->lockedIcon)},
        {"category completedIcon", bool(category->completedIcon)},
        {"category button", category->GetGameObject()->GetComponent<Button>() != nullptr},
        {"level displayNameText", bool(level->displayNameText)},
        {"level lockedIndicator", bool(level->lockedIndicator)},
        {"level levelPreview", bool(level->levelPreview)},
        {"level preview text", level->levelPreview && level->levelPreview->GetGameObject()->GetComponent<Text>()},
        {"level currentLevelAnimationId", !level->currentLevelAnimationId.empty()},
        {"level letterPreviewSettings", !level->letterPreviewSettings.empty()},
        {"level coloredGraphics", !level->coloredGraphics.empty() && level->coloredGraphics[0]},
        {"level m_starPanelObj", bool(level->m_starPanelObj)},
        {"level three stars", level->m_starShowObjList.size() == 3},
        {"level button", level->GetGameObject()->GetComponent<Button>() != nullptr},
        {"level current-level tween",
         Lumora::UIAnimation::GetAnimation(level->GetGameObject(), Lumora::UIAnimation::UIAnimationType::ScaleX) !=
             nullptr},
    };
    for (const auto& [name, present] : fields) EXPECT_TRUE(present) << name;
    // A count of three says nothing about null entries, so the stars are looked at one by one.
    for (const auto& star : level->m_starShowObjList) EXPECT_TRUE(star) << "a star of the level template";
    // The templates must never show or start on their own.
    for (Component* item : std::initializer_list<Component*>{pack, category, level})
        EXPECT_FALSE(item->GetGameObject()->ActiveInHierarchy());
}

TEST_F(LevelListsBuilder, PacksStackAsCardsWithTheirCategoriesAndScroll) {
    Build(25);  // the first category done, the second open, the rest locked
    std::vector<Lumora::PackItemUI*> packs = FillPacks();
    ASSERT_EQ(packs.size(), controller_->PackInfos().size());
    ASSERT_GE(packs.size(), 2u);
    SaveScreenshot("scene_pack_list");

    for (size_t p = 0; p < packs.size(); ++p) {
        SCOPED_TRACE(controller_->PackInfos()[p]->packName);
        const Vec4 card = ScreenRect(packs[p]->GetGameObject());
        if (p > 0) {
            // y grows upwards, so a card's top (w) must lie below the bottom (y) of the card
            // before it.
            EXPECT_LT(card.w, ScreenRect(packs[p - 1]->GetGameObject()).y) << "cards overlap";
        }
        // Every category row sits inside its card, one under the other.
        Transform* rows = packs[p]->categoryListContainer->GetGameObject()->GetTransform();
        ASSERT_EQ(rows->ChildCount(), controller_->PackInfos()[p]->categoryInfos.size());
        // Starting from the card's top lets the first row go through the same check as the rest.
        float previousBottom = card.w;
        for (size_t r = 0; r < rows->ChildCount(); ++r) {
            const Vec4 row = ScreenRect(rows->GetChild(r)->GetGameObject());
            // Catches rows that the layout has squeezed flat, which the position checks would let
            // through.
            EXPECT_GT(row.w - row.y, 20.0f);
            EXPECT_LE(row.w, previousBottom + 0.5f);
            EXPECT_GE(row.y, card.y);
            EXPECT_GE(row.x, card.x);
            EXPECT_LE(row.z, card.z);
            previousBottom = row.y;
        }
    }
    ExpectScrollsToTheEnd(parts_.packListContainer, packs.back()->GetGameObject());
}

TEST_F(LevelListsBuilder, LevelsFillAGridOfThreeThatScrolls) {
    Build(13);
    for (int level = 1; level <= 13; ++level) {
        // Level 1 uses one hint, level 2 two and level 3 none, and so on, to vary the stars on the
        // tiles.
        for (int hint = 0; hint < level % 3; ++hint) stars_->AddUsePropsCountByLevel(level);
        stars_->GetLevelStarCountByLevel(level);
    }
    std::vector<Lumora::LevelItemUI*> tiles = FillLevels(0, 0);
    ASSERT_GT(tiles.size(), 9u);
    Step(20);  // the current level's pulse is under way
    SaveScreenshot("scene_level_list");

    const Vec4 first = ScreenRect(tiles[0]->GetGameObject());
    for (size_t i = 1; i < tiles.size(); ++i) {
        SCOPED_TRACE(i);
        const Vec4 tile = ScreenRect(tiles[i]->GetGameObject());
        const Vec4 left = ScreenRect(tiles[i - 1]->GetGameObject());
        // Index 3 opens the second row: its left edge is compared with tile 0 and its top with the
        // bottom of tile 2. Index 4 just has to lie right of tile 3.
        if (i % 3 != 0) {
            EXPECT_GT(tile.x, left.z - 8) << "beside the one before (the current one may pulse)";
        } else {
            EXPECT_NEAR(tile.x, first.x, 1.0f) << "each row starts under the first";
            EXPECT_LT(tile.w, left.y + 8) << "a new row below";
        }
    }
    // Screen halves: the grid is centred.
    const Vec4 row = {first.x, 0, ScreenRect(tiles[2]->GetGameObject()).z, 0};
    // The left and right edges add up to the screen width when the margins are equal: 20 and 520
    // give 540.
    EXPECT_NEAR(row.x + row.z, 540.0f, 4.0f);
    ExpectScrollsToTheEnd(parts_.levelListContainer, tiles.back()->GetGameObject());
}

TEST_F(LevelListsBuilder, OpenRowsAndTilesAnswerATapLockedOnesDoNot) {
    Build(25);
    std::vector<Lumora::PackItemUI*> packs = FillPacks();
    std::vector<int> chosen;
    packs[0]->OnCategorySelected = [&](const std::shared_ptr<PackInfo>& pack, int index) {
        EXPECT_EQ(pack, controller_->PackInfos()[0]);
        chosen.push_back(index);
    };
    Transform* rows = packs[0]->categoryListContainer->GetTransform();
    // The first category ends at level 20, so with 25 done row 0 is complete, row 1 is in progress
    // and row 2 is locked. The locked row must not reach the callback.
    for (size_t r : {0u, 1u, 2u}) Tap(rows->GetChild(r)->GetGameObject());  // done, open, locked
    EXPECT_EQ(chosen, (std::vector<int>{0, 1}));

    std::vector<Lumora::LevelItemUI*> tiles = FillLevels(0, 1);  // levels 21 to 40: 26 is current
    std::vector<int> tapped;
    for (size_t i = 0; i < tiles.size(); ++i) {
        // The fill does not number the tiles, and the callback hands back this index, so it is set
        // before the taps.
        tiles[i]->SetIndex(int(i));
        tiles[i]->SetOnListItemClicked([&tapped](int index, const std::any&) { tapped.push_back(index); });
    }
    // Index 0 is level 21, index 5 is level 26, the current one, and index 6 is level 27, which is
    // still locked.
    for (size_t i : {0u, 5u, 6u}) Tap(tiles[i]->GetGameObject());  // completed, current, locked
    EXPECT_EQ(tapped, (std::vector<int>{0, 5}));
}

TEST_F(LevelListsBuilder, MissingArchiveStillBuildsAndDrawsWithLogLines) {
    Build(0, /*withArchive=*/false);
    // Checked before the fills, so these lines come from Build() alone.
    EXPECT_EQ(log_.Count(LogLevel::Warning, "GetImageResource error => ui/panel.png"), 1);
    EXPECT_EQ(log_.Count(LogLevel::Warning, "GetImageResource error => ui/icon_lock.png"), 1);
    std::vector<Lumora::PackItemUI*> packs = FillPacks();
    ASSERT_FALSE(packs.empty());
    EXPECT_EQ(packs[0]->displaImg->GetSprite(), nullptr);
    std::vector<Lumora::LevelItemUI*> tiles = FillLevels(0, 0);
    ASSERT_FALSE(tiles.empty());
    // With nothing completed, level 1 is the current one and open, while level 2 waits for it.
    EXPECT_FALSE(tiles[0]->lockedIndicator->ActiveSelf());
    EXPECT_TRUE(tiles[1]->lockedIndicator->ActiveSelf());
}

TEST_F(LevelListsBuilder, MissingObjectsAreReportedNotBuilt) {
    Build(0);
    GameObject* templates = CreateUIObject("more_templates", canvas_);
    scenes::LevelListsParts parts = scenes::BuildLevelLists(nullptr, levelScreen_, templates);
    // One missing object empties the result: the level container is null although its screen was
    // passed in.
    EXPECT_EQ(parts.packTemplate, nullptr);
    EXPECT_EQ(parts.levelListContainer, nullptr);
    EXPECT_TRUE(log_.Has(LogLevel::Error, "BuildLevelLists needs the pack screen"));
}

}  // namespace
}  // namespace scenetest
