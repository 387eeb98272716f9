// The loading window before the map: a bar that fills in about three
// seconds whatever the frame rate, holds at full until every level text is
// in, builds the category's levels and opens the map; a text that cannot be
// fetched backs out to the main screen.

#include <map>

#include <gtest/gtest.h>

#include "data/data_loader_instance.h"
#include "secondmode/gc_resume_window.h"
#include "support/log_capture.h"
#include "support/wait_until.h"
#include "game_copy_main_fixture.h"

namespace {

// Opening goes through gc_->ShowLoadingDialog(), as in the game, and time moves only when a test
// steps frames. The panel, bar and text are built here by hand and handed to the window before its
// first opening. The results are read from three places: the window's own flags, the panel's
// active state, and the category index written when the map opens.
class GcResumeWindowTest : public gctest::GcTest {
protected:
    void SetUp() override {
        GcTest::SetUp();
        engine::GameObject* panel = Hidden("loading");
        window_ = panel->AddComponent<GcResumeWindow>();
        window_->m_loadingPanel = panel;
        window_->m_background = engine::CreateUIObject("background", panel)->AddComponent<engine::Image>();
        bar_ = engine::CreateUIObject("bar", panel)->AddComponent<engine::Image>();
        bar_->SetType(engine::Image::Type::Filled);
        window_->m_loadbar = bar_;
        text_ = engine::CreateUIObject("percent", panel)->AddComponent<engine::Text>();
        window_->m_loadingText = text_;
        gc_->m_gcLoadingDialog = panel;
        hub_->m_coinsContainerObj->SetActive(true);
        user_->m_gameCopyData.m_cateIndex = 0;  // set when the map opens
    }
    // A category without level files: its texts are all in at once.
    void UseEmptyCategory() { user_->m_categoryItemTable[1].m_levelNum = 0; }
    bool Open() const { return window_->m_loadingPanel->ActiveSelf(); }
    // SetUp puts 0 in this field and the opening map writes the saved category, 1 in these tests.
    // It stays 1 afterwards, so a test that opens the window twice must put it back to 0 in
    // between.
    bool MapOpened() const { return user_->m_gameCopyData.m_cateIndex == 1; }
    // Frames of `dt` until the bar is full; their count.
    int FramesToFull(float dt) {
        // The cap keeps a bar that never fills from hanging the test; the count of 10000 then
        // fails the caller's check. The loop relies on each opening having cleared m_barFull,
        // otherwise the count would be 0.
        int frames = 0;
        while (!window_->m_barFull && frames < 10000) {
            Step(1, dt);
            ++frames;
        }
        return frames;
    }

    GcResumeWindow* window_ = nullptr;
    engine::Image* bar_ = nullptr;
    engine::Text* text_ = nullptr;
};

TEST_F(GcResumeWindowTest, TheBarFillsInAboutThreeSeconds) {
    UseEmptyCategory();
    struct Case {
        const char* name;
        float openingFrame, laterFrames;
        int frames;
    } cases[] = {
        {"60 frames a second", 1.0f / 60, 1.0f / 60, 180},
        {"30 frames a second", 1.0f / 30, 1.0f / 30, 90},
        {"a long first frame, then 60", 0.1f, 1.0f / 60, 30},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // The length of this frame, stepped before the opening, decides how many frames the bar
        // takes: 3 / (1/60) = 180, 3 / (1/30) = 90 and 3 / 0.1 = 30. In the last case the 30
        // frames that follow are short, so the bar is full after about half a second.
        Step(1, c.openingFrame);
        gc_->ShowLoadingDialog();
        EXPECT_FLOAT_EQ(bar_->GetFillAmount(), 0);
        EXPECT_TRUE(Open());
        EXPECT_FALSE(hub_->m_coinsContainerObj->ActiveSelf()) << "the coins hide while loading";
        const int frames = FramesToFull(c.laterFrames);
        // The sum of equal float steps may land a frame either side.
        EXPECT_NEAR(frames, c.frames, 1);
        EXPECT_EQ(text_->GetText(), "100%");
        // Eleven frames are at least 0.18 s in these cases, which outlasts the 0.05 s hold of the
        // first opening, so the same steps serve every pass.
        Step(1, c.laterFrames);
        Step(10, c.laterFrames);
        EXPECT_FALSE(Open());
        EXPECT_TRUE(hub_->m_coinsContainerObj->ActiveSelf());
    }
}

TEST_F(GcResumeWindowTest, ThePercentTextFollowsTheBar) {
    UseEmptyCategory();
    text_->SetText("old");
    gc_->ShowLoadingDialog();
    EXPECT_EQ(text_->GetText(), "old") << "the first step writes it";
    Step(1, 1.0f / 60);
    EXPECT_EQ(text_->GetText(), "0%");
    // With 180 frames to a full bar, frame 1 stands at 0.56 percent and reads 0%, so the text
    // rounds down. These 89 frames make it 90 of 180, which is 50%.
    Step(89, 1.0f / 60);
    EXPECT_EQ(text_->GetText(), "50%");
}

TEST_F(GcResumeWindowTest, AFullBarWaitsForTheLastText) {
    UseEmptyCategory();
    gc_->ShowLoadingDialog();
    // Lowered after the opening, because ShowLoadingDialog finds an empty category complete and
    // would undo an earlier change.
    gc_->m_loadLevelDataCompleted = false;  // a text still on its way
    // More than twice the 180 frames the bar needs, so only the missing text can still hold the
    // window.
    Step(400, 1.0f / 60);
    EXPECT_TRUE(Open());
    EXPECT_EQ(text_->GetText(), "100%");
    EXPECT_FALSE(window_->LevelDataBuilt());
    EXPECT_FALSE(MapOpened());
    gc_->m_loadLevelDataCompleted = true;
    Step(1, 1.0f / 60);
    EXPECT_TRUE(window_->LevelDataBuilt());
    EXPECT_TRUE(Open()) << "the first opening holds 0.05 s more";
    // Four frames are 0.067 s and pass the 0.05 s hold; three would land right on it.
    Step(4, 1.0f / 60);
    EXPECT_FALSE(Open());
    EXPECT_TRUE(MapOpened());
}

TEST_F(GcResumeWindowTest, OnlyTheFirstOpeningHoldsTheFullBar) {
    UseEmptyCategory();
    gc_->ShowLoadingDialog();
    FramesToFull(1.0f / 60);
    Step(2, 1.0f / 60);
    EXPECT_TRUE(Open()) << "0.033 s after the full bar";
    Step(2, 1.0f / 60);
    EXPECT_FALSE(Open());

    // The first opening left 1 here, which would make the MapOpened check below pass without a
    // second opening of the map.
    user_->m_gameCopyData.m_cateIndex = 0;
    gc_->ShowLoadingDialog();
    FramesToFull(1.0f / 60);
    EXPECT_TRUE(Open());
    Step(1, 1.0f / 60);
    EXPECT_FALSE(Open()) << "later openings go on at the next frame";
    EXPECT_TRUE(MapOpened());
}

TEST_F(GcResumeWindowTest, LoadsAndBuildsEveryLevelOfTheCategory) {
    gc_->ShowLoadingDialog();
    // The texts come from real files, so the number of frames is not fixed; each poll steps one
    // frame. A failed fetch closes the window too, which is why MapOpened is checked next.
    ASSERT_TRUE(testsupport::WaitUntil([&] { return !Open(); }, [&] { Step(1, 1.0f / 60); }));
    EXPECT_TRUE(MapOpened());
    const auto* list = gc_->LevelDataExs();
    ASSERT_NE(list, nullptr);
    ASSERT_EQ(list->size(), 8u);  // category 1's level count
    for (size_t i = 0; i < list->size(); ++i) {
        SCOPED_TRACE("level " + std::to_string(i + 1));
        const GcLevelDataEx& ex = *(*list)[i];
        EXPECT_TRUE(ex.IsPlayable()) << ex.RefusalReason();
        EXPECT_GT(ex.m_collectItems.size(), 0u);
        EXPECT_GT(ex.m_maxStep, 0);
        // Entry i must hold level i + 1, so the file name proves the list is in level order
        // whatever order the texts came in.
        EXPECT_EQ(ex.m_levelData->FileName(), GcLevelFileName("gamecopy/category1/level", int(i) + 1));
    }
}

TEST_F(GcResumeWindowTest, AMissingLevelFileBacksOutWithANote) {
    // Only the path changes. The level count stays, so the window still asks for the files and
    // finds none.
    user_->m_categoryItemTable[1].m_path = "gamecopy/nowhere/level";
    testsupport::LogCapture log;
    gc_->ShowLoadingDialog();
    ASSERT_TRUE(testsupport::WaitUntil([&] { return !Open(); }, [&] { Step(1, 1.0f / 60); }));
    EXPECT_FALSE(MapOpened());
    EXPECT_FALSE(window_->LevelDataBuilt());
    EXPECT_TRUE(hub_->m_coinsContainerObj->ActiveSelf());
    // One warning for the whole category, not one for each missing file.
    EXPECT_EQ(log.Count(engine::LogLevel::Warning, "back to the main screen"), 1);
    // Nothing of the saved place was touched.
    EXPECT_EQ(user_->m_gameCopySaveData.m_cateIndexLast, 1);
}

TEST_F(GcResumeWindowTest, EveryShippedCategoryLoadsPlayableLevels) {
    auto* loader = engine::GameObject::Create("loader")->AddComponent<DataLoaderInstance>();
    ASSERT_TRUE(loader->LoadCategoryItemData());
    ASSERT_TRUE(loader->LoadGameCopyItemData());
    ASSERT_EQ(user_->m_categoryItemTable.size(), 5u);
    for (int category = 1; category <= 5; ++category) {
        SCOPED_TRACE("category " + std::to_string(category));
        const auto& row = user_->m_categoryItemTable.at(category);
        // The window loads the category named in the save, so this line picks what the pass
        // checks.
        user_->m_gameCopySaveData.m_cateIndexLast = category;
        user_->m_gameCopyData.m_cateIndex = 0;
        gc_->ShowLoadingDialog();
        ASSERT_TRUE(testsupport::WaitUntil([&] { return !Open(); }, [&] { Step(1, 1.0f / 60); }));
        ASSERT_EQ(user_->m_gameCopyData.m_cateIndex, category) << "the map opened";
        const auto* list = gc_->LevelDataExs();
        ASSERT_NE(list, nullptr);
        ASSERT_EQ(int(list->size()), row.m_levelNum);
        for (const auto& ex : *list) EXPECT_TRUE(ex->IsPlayable()) << ex->m_levelData->FileName();
        // Its nodes: every place once, levels within the category, a prize last.
        std::map<int, const DataStruct::GameCopyItemInfo*> places;
        for (const auto& [id, node] : user_->m_gameCopyItemTable) {
            if (node.m_categoryId != category) continue;
            // emplace refuses a key it already holds, so a place used by two nodes fails here.
            EXPECT_TRUE(places.emplace(node.m_levelIndex, &node).second) << "place " << node.m_levelIndex;
            if (node.m_level != -1) {
                EXPECT_LE(node.m_level, row.m_levelNum);
            }
        }
        ASSERT_EQ(int(places.size()), row.m_levelIndexNum);
        // The map is sorted, so rbegin is the highest place. As many different places as
        // m_levelIndexNum, with the highest equal to it, leave no gap when places count from 1.
        EXPECT_EQ(places.rbegin()->first, row.m_levelIndexNum);
        EXPECT_EQ(places.rbegin()->second->m_level, -1) << "the last place is the prize node";
    }
}

}  // namespace
