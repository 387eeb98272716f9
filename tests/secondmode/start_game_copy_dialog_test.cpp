// The entry dialog: OK starts the mode afresh only on its first unlock and
// refreshes the icon text after that; the bee's flight to the icon, then
// the icon and the guide over it, and the hand a second later; the unlock
// on the main screen opening the dialog.

#include <gtest/gtest.h>

#include "engine/app/input.h"
#include "engine/ui/event_system.h"
#include "engine/ui/rect_transform.h"
#include "secondmode/gc_end_fixture.h"
#include "secondmode/start_game_copy_dialog.h"

namespace gcendtest {
namespace {

class EntryDialog : public GcEndTest {
protected:
    StartGameCopyDialog* Dialog() const { return On<StartGameCopyDialog>(gc_->m_startGameCopyDialog); }
    void Open() {
        gc_->m_startGameCopyDialog->SetActive(true);
        Step();
    }
    // A player in category 3, place 7, with one heart and two categories done.
    void PlayedBefore() {
        auto& saved = user_->m_gameCopySaveData;
        saved.m_cateIndexLast = 3;
        saved.m_copyLeveIndexLast = 7;
        saved.m_copyLevelLast = 7;
        saved.m_heartNum = 1;
        saved.m_gcCateCompleteMarks = {true, true, false, false, false};
        user_->m_gameCopyData.m_heartCount = 1;
        user_->m_showGameCopyMark = true;
    }
};

TEST_F(EntryDialog, OkResetsTheModeOnlyOnItsFirstUnlockAndTheIconShowsTheResult) {
    struct Case {
        const char* name;
        bool firstStart;
        int category, place, hearts;
        bool marks;
    } cases[] = {
        {"first unlock over an old save", true, 1, 1, 3, false},
        {"later, after playing", false, 3, 7, 1, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        PlayedBefore();
        user_->m_firstStartGcMark = c.firstStart;
        Open();
        Dialog()->OnClickOK();
        const auto& saved = user_->m_gameCopySaveData;
        EXPECT_EQ(saved.m_cateIndexLast, c.category);
        EXPECT_EQ(saved.m_copyLeveIndexLast, c.place);
        EXPECT_EQ(saved.m_copyLevelLast, c.place);
        EXPECT_EQ(saved.m_heartNum, c.hearts);
        EXPECT_EQ(user_->m_gameCopyData.m_heartCount, c.hearts);
        EXPECT_EQ(saved.m_gcCateCompleteMarks[0], c.marks);
        EXPECT_TRUE(user_->m_showGameCopyMark);
        EXPECT_FALSE(user_->m_firstStartGcMark);
        EXPECT_EQ(iconText_->GetText(), std::to_string(c.category) + " / 5") << "refreshed after the reset";
        auto stored = SavedGameCopy();
        ASSERT_TRUE(stored);
        EXPECT_EQ(stored->m_cateIndexLast, c.category) << "saved at once";
        EXPECT_FALSE(Shown(Dialog()->m_contentObj));
        Dialog()->OcClickClose();
        Step();
    }
}

TEST_F(EntryDialog, BeeFliesToTheIconThenTheGuideLiesOverItAndTheHandFollows) {
    user_->m_firstStartGcMark = true;
    Open();
    EXPECT_TRUE(Shown(Dialog()->m_startHandObj)) << "the hand points at OK";
    Dialog()->OnClickOK();
    engine::GameObject* bee = Dialog()->m_beeParentObj->Child(0);
    EXPECT_TRUE(Shown(Dialog()->m_beeParentObj));
    EXPECT_FLOAT_EQ(bee->GetTransform()->LocalEulerAngles().y, 180.0f);
    Run(2.9);
    EXPECT_TRUE(Shown(Dialog()->m_beeParentObj)) << "still flying";
    EXPECT_FALSE(icon_->ActiveSelf());
    EXPECT_FALSE(Shown(Dialog()->m_userGuideObj));
    Run(0.2);
    EXPECT_FALSE(Shown(Dialog()->m_beeParentObj));
    EXPECT_NEAR(bee->GetTransform()->Position().x, icon_->GetTransform()->Position().x, 0.5f)
        << "it landed on the icon's spot";
    EXPECT_NEAR(bee->GetTransform()->Position().y, icon_->GetTransform()->Position().y, 0.5f);
    EXPECT_TRUE(icon_->ActiveSelf());
    EXPECT_TRUE(Shown(Dialog()->m_userGuideObj));
    engine::GameObject* target = Dialog()->m_userGuideObj->Child(0);
    EXPECT_NEAR(target->GetTransform()->Position().x, icon_->GetTransform()->Position().x, 0.5f);
    EXPECT_NEAR(target->GetTransform()->Position().y, icon_->GetTransform()->Position().y, 0.5f);
    EXPECT_EQ(engine::RectOf(target)->SizeDelta(), engine::RectOf(icon_)->SizeDelta());
    EXPECT_FALSE(Shown(Dialog()->m_handObj));
    Run(0.7);
    EXPECT_FALSE(Shown(Dialog()->m_handObj)) << "the hand waits a second";
    Run(0.35);
    EXPECT_TRUE(Shown(Dialog()->m_handObj));

    // A tap in the spotlight's hole is a tap on the icon.
    engine::Vec2 screen;
    ASSERT_TRUE(engine::EventSystem::ScreenCenterOf(target, screen));
    TapScreen(screen);
    EXPECT_FALSE(Shown(gc_->m_startGameCopyDialog)) << "the icon's press takes the dialog and its guide away";
    EXPECT_FALSE(Shown(Dialog()->m_userGuideObj));
}

TEST_F(EntryDialog, LookOfTheDialogAndOfTheGuideOverTheIcon) {
    user_->m_firstStartGcMark = true;
    Open();
    Run(0.5);
    SaveScreenshot("gc_entry_dialog");
    Dialog()->OnClickOK();
    Run(5);
    SaveScreenshot("gc_entry_guide");
    EXPECT_TRUE(Shown(Dialog()->m_handObj));
}

TEST_F(EntryDialog, BackKeyClosesIt) {
    Open();
    PressBack();
    EXPECT_FALSE(Shown(gc_->m_startGameCopyDialog));
}

TEST_F(EntryDialog, UnlockMarksTheModeAndTheDialogWaitsForTheMainScreen) {
    user_->m_showGameCopyMark = false;
    user_->m_firstStartGcLevel = 0;
    ASSERT_TRUE(hub_->CheckStartGameCopy());
    EXPECT_TRUE(user_->m_showGameCopyMark);
    EXPECT_TRUE(user_->m_firstStartGcMark);
    // Off the main screen it would point at an icon the player cannot see.
    hub_->OfferGameCopyEntry("game");
    EXPECT_FALSE(Shown(gc_->m_startGameCopyDialog));
    hub_->OfferGameCopyEntry("main");
    EXPECT_TRUE(Shown(gc_->m_startGameCopyDialog));
    Step();
    EXPECT_TRUE(Shown(Dialog()->m_contentObj));
    // Once a run: closed, it waits for the icon or the next start.
    Dialog()->OcClickClose();
    hub_->OfferGameCopyEntry("main");
    EXPECT_FALSE(Shown(gc_->m_startGameCopyDialog));
}

}  // namespace
}  // namespace gcendtest
