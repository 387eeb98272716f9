// The pack item: title, the level range of the whole pack in its colour, its
// picture from the image archive, and one category item per category taken
// from the shared pool, each reporting (pack, index) through the pack item.

#include <any>
#include <memory>
#include <vector>

#include "screens/level_lists_fixture.h"

namespace liststest {
namespace {

using engine::LogLevel;

// Only the pack item and the pool are driven here; the fixture plays the shell's part of returning
// items between fills.
class PackItemUITest : public LevelListsTest {
protected:
    void Build(const std::vector<Pack>& packs, int lastCompleted = 0) {
        // StartGame has to run first: the template goes under templates_ and the pack item under
        // lists_, both of which it creates.
        StartGame(packs, lastCompleted);
        categoryTemplate_ = MakeCategoryTemplate();
        // The pool starts with no objects, so every category item a test sees was made or reused
        // on request from Setup.
        pool_ = std::make_unique<GameObjectPool>(categoryTemplate_, 0, templates_->GetTransform());
        packItem_ = MakePackItem(lists_, {0, 200});
    }
    std::vector<Lumora::CategoryItemUI*> CategoryItems() const {
        std::vector<Lumora::CategoryItemUI*> items;
        for (const auto& child : packItem_->categoryListContainer->GetGameObject()->Children()) {
            // Inactive children are skipped, so an item handed back to the pool does not count as
            // shown.
            if (child->ActiveSelf()) items.push_back(child->GetComponent<Lumora::CategoryItemUI>());
        }
        return items;
    }

    GameObject* categoryTemplate_ = nullptr;
    std::unique_ptr<GameObjectPool> pool_;
    Lumora::PackItemUI* packItem_ = nullptr;
};

TEST_F(PackItemUITest, ShowsThePackRangeAndOneCategoryItemPerCategory) {
    Build({{Levels(20), Levels(20)}});
    packItem_->Setup(PackAt(0), *pool_);
    Frame();

    EXPECT_EQ(packItem_->displayNameText->GetText(), "PACK 1");
    EXPECT_EQ(packItem_->totalLevelText->GetText(), "Level 1 - 40");
    EXPECT_EQ(packItem_->totalLevelText->GetColor(), PackAt(0)->color);
    auto items = CategoryItems();
    ASSERT_EQ(items.size(), 2u);
    // Numbering runs on across categories: the first holds 1 to 20, so the second begins at 21.
    const char* ranges[] = {"LV 1 - 20", "LV 21 - 40"};
    for (int i = 0; i < 2; ++i) {
        SCOPED_TRACE(i);
        EXPECT_EQ(items[i]->Index(), i);
        EXPECT_EQ(items[i]->numberOfLevelsText->GetText(), ranges[i]);
        // The pointer form of any_cast gives null on a different stored type instead of throwing,
        // so a wrong payload fails the next check cleanly.
        const auto* data = std::any_cast<std::shared_ptr<PackInfo>>(&items[i]->Data());
        ASSERT_NE(data, nullptr);
        EXPECT_EQ(*data, PackAt(0));
    }
}

TEST_F(PackItemUITest, RefillAfterTheShellReturnsThePoolReusesTheCategoryItems) {
    Build({{Levels(2), Levels(2), Levels(2)}, {Levels(3)}});
    packItem_->Setup(PackAt(0), *pool_);
    auto first = CategoryItems();
    ASSERT_EQ(first.size(), 3u);

    pool_->ReturnAllObjectsToPool();
    packItem_->Setup(PackAt(1), *pool_);
    auto second = CategoryItems();
    ASSERT_EQ(second.size(), 1u);
    // The very same object comes back, and the checks below show that none of its old text is left
    // on it.
    EXPECT_EQ(second[0], first[0]);
    // The first pack holds 3 * 2 = 6 levels, so the second pack starts at 7. "Category 1.0" is
    // pack index 1, category index 0.
    EXPECT_EQ(second[0]->numberOfLevelsText->GetText(), "LV 7 - 9");
    EXPECT_EQ(second[0]->categoryNameText->GetText(), "Category 1.0");
    EXPECT_EQ(packItem_->totalLevelText->GetText(), "Level 7 - 9");
}

TEST_F(PackItemUITest, CategoryTapReportsThePackAndIndexOnlyWhenSelectionIsSet) {
    Build({{Levels(2), Levels(2)}}, 2);  // the second category is open
    packItem_->Setup(PackAt(0), *pool_);
    Frame();
    auto items = CategoryItems();
    ASSERT_EQ(items.size(), 2u);

    // This tap must neither fail nor be kept for later: the count of 1 below would otherwise be 2.
    Tap(items[1]->GetGameObject());  // nobody listens yet: nothing happens

    std::vector<std::pair<std::shared_ptr<PackInfo>, int>> selected;
    packItem_->OnCategorySelected = [&](const std::shared_ptr<PackInfo>& pack, int index) {
        selected.emplace_back(pack, index);
    };
    Tap(items[1]->GetGameObject());
    ASSERT_EQ(selected.size(), 1u);
    EXPECT_EQ(selected[0].first, PackAt(0));
    EXPECT_EQ(selected[0].second, 1);
}

TEST_F(PackItemUITest, MissingPictureIsClearedAndNamedInTheLog) {
    Build({{Levels(1)}});
    // A new pack item has no sprite, so one is put in first; otherwise the null check would pass
    // without anything being cleared.
    packItem_->displaImg->SetSprite(puzzlescene::RoundedSprite(16, 4, "earlier"));
    packItem_->Setup(PackAt(0), *pool_);
    EXPECT_EQ(packItem_->displaImg->GetSprite(), nullptr);
    EXPECT_TRUE(log_.Has(LogLevel::Warning, "GetImageResource error => pack_1.png"));
}

TEST_F(PackItemUITest, PackOutsideTheContentLimitsStillFills) {
    // An empty first and last category: the range comes from the levels it
    // holds; a pack with no level at all gets a blank range and a warning.
    Build({{Category{}, Levels(3), Category{}}, {Category{}}});
    packItem_->Setup(PackAt(0), *pool_);
    EXPECT_EQ(packItem_->totalLevelText->GetText(), "Level 1 - 3");
    // Empty categories still get an item each, so the count is 3 although only the middle one
    // holds levels.
    EXPECT_EQ(CategoryItems().size(), 3u);

    // Items go back first, so that the count of 1 below covers the second pack alone.
    pool_->ReturnAllObjectsToPool();
    packItem_->Setup(PackAt(1), *pool_);
    EXPECT_EQ(packItem_->totalLevelText->GetText(), "");
    EXPECT_TRUE(log_.Has(LogLevel::Warning, "[PackItemUI] Pack \"PACK 2\" holds no levels"));
    ASSERT_EQ(CategoryItems().size(), 1u);
    EXPECT_EQ(CategoryItems()[0]->numberOfLevelsText->GetText(), Lumora::CategoryItemUI::kNoLevelsText);
}

}  // namespace
}  // namespace liststest
