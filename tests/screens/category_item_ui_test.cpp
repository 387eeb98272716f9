// The category item: title, level range or the empty notice, the pack's two
// background colours and exactly one state icon; a locked category cannot
// be pressed.

#include <memory>
#include <string>

#include "screens/level_lists_fixture.h"

namespace liststest {
namespace {

class CategoryItemUITest : public LevelListsTest {
protected:
    Lumora::CategoryItemUI* MakeItem() {
        GameObject* row = MakeCategoryTemplate();
        row->GetTransform()->SetParent(lists_->GetTransform(), false);
        row->SetActive(true);
        return row->GetComponent<Lumora::CategoryItemUI>();
    }
};

TEST_F(CategoryItemUITest, StateIconAndRangeFollowTheProgress) {
    // 20 levels completed; levels 21 to 40 are next, 41 on are locked.
    StartGame({{Levels(20), Category{}, Levels(20)}, {Levels(5)}}, 20);
    enum Icon { Play, Locked, Completed };
    struct Case {
        int pack, category;
        std::string range;
        Icon icon;
    };
    const Case cases[] = {
        {0, 0, "LV 1 - 20", Completed},
        {0, 1, Lumora::CategoryItemUI::kNoLevelsText, Play},
        {0, 2, "LV 21 - 40", Play},
        {1, 0, "LV 41 - 45", Locked},
    };
    Lumora::CategoryItemUI* item = MakeItem();
    Frame();
    for (const Case& c : cases) {
        SCOPED_TRACE(c.range);
        // The same item refilled: nothing of the earlier fill may show through.
        item->Setup(*PackAt(c.pack), *CategoryAt(c.pack, c.category));
        EXPECT_EQ(item->numberOfLevelsText->GetText(), c.range);
        EXPECT_EQ(item->categoryNameText->GetText(), CategoryAt(c.pack, c.category)->displayName);
        EXPECT_EQ(item->categoryBgTop->GetColor(), PackAt(c.pack)->topColor);
        EXPECT_EQ(item->categoryBgBottom->GetColor(), PackAt(c.pack)->bottomColor);
        EXPECT_EQ(item->playIcon->ActiveSelf(), c.icon == Play);
        EXPECT_EQ(item->lockedIcon->ActiveSelf(), c.icon == Locked);
        EXPECT_EQ(item->completedIcon->ActiveSelf(), c.icon == Completed);
        EXPECT_EQ(item->GetGameObject()->GetComponent<Button>()->interactable, c.icon != Locked);
    }
}

TEST_F(CategoryItemUITest, LockedCategoryTakesNoTap) {
    StartGame({{Levels(2)}, {Levels(2)}}, 0);
    Lumora::CategoryItemUI* item = MakeItem();
    int taps = 0;
    item->SetData(PackAt(1));
    item->SetOnListItemClicked([&](int, const std::any&) { ++taps; });
    item->Setup(*PackAt(1), *CategoryAt(1, 0));
    Frame();
    Tap(item->GetGameObject());
    EXPECT_EQ(taps, 0);

    item->Setup(*PackAt(0), *CategoryAt(0, 0));
    Frame();
    Tap(item->GetGameObject());
    EXPECT_EQ(taps, 1);
}

}  // namespace
}  // namespace liststest
