// The level item: "LEVEL n", the curved letter preview with a layout per
// letter count, earned stars, a lock beyond the next level to play and the
// current-level tweens; a tap on an open level starts it, a locked one is
// refused.

#include <memory>
#include <string>

#include "screens/level_lists_fixture.h"

namespace liststest {
namespace {

class LevelItemUITest : public LevelListsTest {
protected:
    // Indexes count from 0 within a category, while LevelNumber counts from 1 across categories:
    // after a first category of 20 levels, index 0 of the next is level 21.
    const LevelData& LevelAt(int pack, int category, int index) const {
        return *CategoryAt(pack, category)->LevelDatas[index];
    }
    Lumora::UIAnimation* Pulse(Lumora::LevelItemUI* item) const {
        return item->GetGameObject()->GetComponent<Lumora::UIAnimation>();
    }
    float ScaleX(Lumora::LevelItemUI* item) const { return item->GetGameObject()->GetTransform()->LocalScale().x; }
    // Counts the pictures by their own active flag, so the result does not depend on whether the
    // star panel around them is shown.
    int StarsShown(Lumora::LevelItemUI* item) const {
        int shown = 0;
        for (const auto& star : item->m_starShowObjList) shown += star->ActiveSelf() ? 1 : 0;
        return shown;
    }
};

TEST_F(LevelItemUITest, CompletedCurrentAndLockedLevelsLookAsTheirState) {
    // Twenty of forty levels are completed, so level 21 is the current one and starts the second
    // category, and level 22 is the first locked one.
    StartGame({{Levels(20), Levels(20)}}, 20);
    stars_->InsertLevelData({20, 0, 2, false});
    struct Case {
        const char* what;
        int category, index;
        bool locked, current;
        int stars;
    };
    const Case cases[] = {
        {"completed level 20 with 2 stars", 0, 19, false, false, 2},
        {"current level 21", 1, 0, false, true, 0},
        {"locked level 22", 1, 1, true, false, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        Lumora::LevelItemUI* item = MakeLevelItem(lists_, {0, 0});
        Frame();
        const LevelData& level = LevelAt(0, c.category, c.index);
        item->Setup(level, PackAt(0)->color);
        Frame(20);
        EXPECT_EQ(item->displayNameText->GetText(), "LEVEL " + std::to_string(level.LevelNumber));
        EXPECT_EQ(item->lockedIndicator->ActiveSelf(), c.locked);
        EXPECT_EQ(item->levelPreview->GetGameObject()->ActiveSelf(), !c.locked);
        EXPECT_EQ(item->m_starPanelObj->ActiveSelf(), !c.locked);
        EXPECT_EQ(item->GetGameObject()->GetComponent<Button>()->interactable, !c.locked);
        if (!c.locked) {
            EXPECT_EQ(StarsShown(item), c.stars);
            // Stars fill from the first picture.
            for (int k = 0; k < c.stars; ++k) EXPECT_TRUE(item->m_starShowObjList[k]->ActiveSelf());
        }
        EXPECT_EQ(Pulse(item)->IsPlaying(), c.current);
        // The pulse is caught somewhere in its course, so only growth above 1 is checked and no
        // exact scale.
        if (!c.current) EXPECT_FLOAT_EQ(ScaleX(item), 1.0f);
        else EXPECT_GT(ScaleX(item), 1.0f);
        EXPECT_EQ(item->coloredGraphics[0]->GetColor(), PackAt(0)->color);
        // Each case gets a new item, so nothing carries over from the one before; refilling an
        // item has its own test below.
        GameObject::DestroyImmediate(item->GetGameObject());
    }
}

TEST_F(LevelItemUITest, RefillStopsTheCurrentMarkAndKeepsStarsOfANowLockedLevel) {
    // With one of three levels completed, the same item is filled in turn with a completed, the
    // current and a locked level.
    StartGame({{Levels(3)}}, 1);
    stars_->InsertLevelData({1, 0, 3, false});
    Lumora::LevelItemUI* item = MakeLevelItem(lists_, {0, 0});
    Frame();
    item->Setup(LevelAt(0, 0, 0), PackAt(0)->color);
    EXPECT_EQ(StarsShown(item), 3);

    item->Setup(LevelAt(0, 0, 1), PackAt(0)->color);  // current: the scale pulses
    Frame(15);
    ASSERT_GT(ScaleX(item), 1.0f);

    item->Setup(LevelAt(0, 0, 2), PackAt(0)->color);  // locked
    // Both checks come before any frame, so Setup itself has to stop the pulse and put the scale
    // back. The 15 frames after them show that no leftover tween writes the scale again.
    EXPECT_FALSE(Pulse(item)->IsPlaying());
    EXPECT_FLOAT_EQ(ScaleX(item), 1.0f);
    Frame(15);
    EXPECT_FLOAT_EQ(ScaleX(item), 1.0f);
    EXPECT_FALSE(item->m_starPanelObj->ActiveSelf());
    // A locked fill hides the panel without touching the pictures in it, so the zero comes from
    // level 2's fill, which cleared the three stars of level 1.
    EXPECT_EQ(StarsShown(item), 0);  // level 2's fill had none; left as they were
}

TEST_F(LevelItemUITest, PreviewLayoutFollowsTheLetterCountOrFallsBackToTheAuthoredOne) {
    using puzzletest::ListLevel;
    // All four levels are completed, so none is locked and each shows its preview.
    StartGame({{{ListLevel("six", "TACERS", {"CAT"}), ListLevel("four", "TACE", {"CAT"}),
                 ListLevel("nine", "TACERSLON", {"CAT"}), ListLevel("accents", "ÇATÉ", {"CAT"})}}},
              4);
    Lumora::LevelItemUI* item = MakeLevelItem(lists_, {0, 0});
    Frame();
    auto* text = item->levelPreview->GetGameObject()->GetComponent<Text>();
    RectTransform* rect = RectOf(item->levelPreview->GetGameObject());
    // Read before the first Setup, because a fill may move the preview and the authored place
    // could no longer be read from it.
    const float authoredX = rect->AnchoredPosition().x;
    const float authoredY = rect->AnchoredPosition().y;

    struct Case {
        int index;
        std::string letters;
        float radius;
        int fontSize;
        float y;
    };
    // The order matters: nine letters come after two layouts that changed the values, so the
    // fallback has to restore the authored ones and not just leave them. The last row checks that
    // a layout applies again after the fallback.
    const Case cases[] = {
        {0, "TACERS", 44, 18, -2},
        {1, "TACE", 38, 22, 6},
        {2, "TACERSLON", 36, 24, authoredY},  // no setting for 9: as authored
        {3, "ÇATÉ", 38, 22, 6},  // four letters in six bytes
        {0, "TACERS", 44, 18, -2},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.letters);
        item->Setup(LevelAt(0, 0, c.index), PackAt(0)->color);
        EXPECT_EQ(text->GetText(), c.letters);
        EXPECT_FLOAT_EQ(item->levelPreview->GetRadius(), c.radius);
        EXPECT_EQ(text->GetFontSize(), c.fontSize);
        EXPECT_FLOAT_EQ(rect->AnchoredPosition().y, c.y);
        // Only y belongs to a layout; x has to stay as authored in every row.
        EXPECT_FLOAT_EQ(rect->AnchoredPosition().x, authoredX);
    }
    EXPECT_TRUE(item->previewDefaultsSaved);
    // Still the authored 36 after fills with 44 and 38, so the defaults were saved once and not
    // overwritten by a later layout.
    EXPECT_FLOAT_EQ(item->defaultPreviewRadius, 36);
}

TEST_F(LevelItemUITest, TapOnAnOpenLevelStartsItAndALockedOneIsRefused) {
    // Two levels are completed, so level 3, the first of the second category, is open and level 4
    // is locked.
    StartGame({{Levels(2), Levels(3)}}, 2);
    Lumora::LevelItemUI* open = MakeLevelItem(lists_, {-100, 0});
    Lumora::LevelItemUI* locked = MakeLevelItem(lists_, {100, 0});
    Frame();
    open->Setup(LevelAt(0, 1, 0), PackAt(0)->color);
    // The indexes must match those given to Setup, or the tap would ask for a different level than
    // the one displayed.
    WireLevelClick(open, 0, 1, 0);
    locked->Setup(LevelAt(0, 1, 1), PackAt(0)->color);
    WireLevelClick(locked, 0, 1, 1);
    Frame();

    // The locked item is tapped first, before the open one has started a level. There may be no
    // active level at that point, or another one, so the check only rules out level 4.
    Tap(locked->GetGameObject());
    const auto& before = controller_->CurrentActiveLevel();
    EXPECT_TRUE(!before || before->levelData->LevelNumber != 4);

    Tap(open->GetGameObject());
    ASSERT_TRUE(controller_->CurrentActiveLevel());
    EXPECT_EQ(controller_->CurrentActiveLevel()->levelData->LevelNumber, 3);
}

}  // namespace
}  // namespace liststest

namespace liststest {
namespace {

// The pack list's card above the level list of its third category, five
// levels completed: done, empty and open categories; two completed levels
// with their stars, the current one and three locked ones.
TEST_F(LevelItemUITest, ScreenshotShowsThePackCardAndALevelList) {
    using puzzletest::ListLevel;
    // The letter counts 4, 6, 4, 9, 4 and 6 bring both set layouts and the fallback into one
    // picture.
    Category mixed = {ListLevel("a", "TACE", {"CAT"}),      ListLevel("b", "TACERS", {"CAT"}),
                      ListLevel("c", "TACO", {"CAT"}),      ListLevel("d", "TACERSLON", {"CAT"}),
                      ListLevel("e", "TACK", {"CAT"}),      ListLevel("f", "TACERS", {"CAT"})};
    // The first category holds levels 1 to 3 and the empty one adds none, so this list runs from
    // level 4 to 9. With five completed, 4 and 5 are done, 6 is current and 7 to 9 are locked.
    StartGame({{Levels(3), Category{}, mixed}, {Levels(2)}}, 5);
    stars_->InsertLevelData({4, 0, 3, false});
    stars_->InsertLevelData({5, 0, 1, false});

    GameObject* categoryTemplate = MakeCategoryTemplate();
    // Setup takes the pool by reference, so it is declared ahead of the card and lives to the end
    // of the test.
    GameObjectPool pool(categoryTemplate, 0, templates_->GetTransform());
    Lumora::PackItemUI* card = MakePackItem(lists_, {0, 220});
    card->Setup(PackAt(0), pool);

    const auto& levels = CategoryAt(0, 2)->LevelDatas;
    for (size_t i = 0; i < levels.size(); ++i) {
        // Three columns 170 apart in two rows: item 4 has 4 % 3 = 1 and lands at (0, -320).
        Vec2 at{-170.0f + 170.0f * static_cast<float>(i % 3), i < 3 ? -110.0f : -320.0f};
        Lumora::LevelItemUI* item = MakeLevelItem(lists_, at);
        item->Setup(*levels[i], PackAt(0)->color);
        WireLevelClick(item, 0, 2, static_cast<int>(i));
    }
    Frame(10);
    SaveScreenshot("level_lists");
    // The range covers the whole pack, 3 + 0 + 6 levels, and not only the category listed below
    // the card.
    EXPECT_EQ(card->totalLevelText->GetText(), "Level 1 - 9");
}

}  // namespace
}  // namespace liststest
