// The level-complete popup and the tap-to-continue window as built for the
// main scene, shown with a real completion of the built content.

#include "scenes/level_complete_builder.h"

#include "engine/core/time.h"
#include "engine/core/transform.h"
#include "engine/render/screenshot.h"
#include "engine/ui/event_system.h"
#include "lists_scene_fixture.h"
#include "puzzle/level_data.h"
#include "ui/popup_manager.h"

namespace scenetest {
namespace {

// Builds the level-complete popup and the tap window on the fixture's canvas, feeds them a real
// completion and measures what ends up on screen. Build() comes first in each test: it starts the
// game and fills manager_, popup_ and dialogs_, which the tests then share. Completion() makes the
// data handed to Show() or OpenDialog(), and RunSequence() drives the animation to its end, so
// checks on the final state follow it. Screen rectangles hold left, bottom, right and top in x, y,
// z and w, with y growing upwards on a screen 540 wide.
class LevelCompleteBuilder : public ListsSceneTest {
protected:
    // The popups root stays inactive until the manager and the popup are both in place. The
    // manager goes on first, because the builder is given just the root and the popup has to end
    // up in that manager's popupInfos.
    void Build(bool withArchive = true) {
        StartGame(4, withArchive);
        GameObject* popups = scenes::Fill(canvas_, "popups");
        popups->SetActive(false);
        manager_ = popups->AddComponent<Qev::PopupManager>();
        popup_ = scenes::BuildLevelCompletePopup(popups);
        popups->SetActive(true);
        dialogs_ = scenes::Fill(canvas_, "dialogs");
    }

    // The completion of level 5 of a pack (by default a first one, with 4
    // extra words).
    Qev::PopupData Completion(int extraWords = 4, bool repeat = false, size_t pack = 0) {
        auto level = std::make_shared<ActiveLevel>();
        level->packInfo = controller_->PackInfos()[pack];
        level->categoryInfo = level->packInfo->categoryInfos[0];
        // Levels are indexed from 0, so entry 4 is level 5, the next one after the four that
        // StartGame() is given as completed.
        level->levelData = level->categoryInfo->LevelDatas[4];
        // The values go in by position, so their order must match what the popup reads. extraWords
        // is used twice: as the count itself and in the pair 200 and 200 + extraWords, so 4 gives
        // 200 and 204.
        return Qev::MakePopupData({level, repeat, 100, 5, 0, 0, 0, extraWords, 200, 200 + extraWords, false});
    }

    // Through the bar (it runs on the wall clock) to the buttons.
    void RunSequence() {
        Step(50, 0.05f);  // fade, pause and three stars: the bar has started
        // The bar is timed by the wall clock, which is moved by hand here. The jump must follow
        // the first 50 frames (2.5 s): made before the bar starts, it would not count towards the
        // bar's run.
        Clock::Set(Clock::UtcNowMs() + 1000);
        Step(30, 0.05f);
    }

    Qev::PopupManager* manager_ = nullptr;
    Lumora::LevelCompletePopup* popup_ = nullptr;
    GameObject* dialogs_ = nullptr;
};

TEST_F(LevelCompleteBuilder, PopupIsRegisteredWithEveryFieldAndStartsHidden) {
    Build();
    ASSERT_NE(popup_, nullptr);
    EXPECT_FALSE(popup_->GetGameObject()->ActiveSelf());
    ASSERT_EQ(manager_->popupInfos.size(), 1u);
    EXPECT_EQ(manager_->popupInfos[0].popupId, "level_complete");
    EXPECT_EQ(manager_->popupInfos[0].popup.Get(), popup_);
    // Gathered in a table and checked with EXPECT, so one run names each missing field instead of
    // stopping at the first.
    const std::vector<std::pair<const char*, bool>> fields = {
        {"animContainer", bool(popup_->animContainer)},
        {"backgroundImage", bool(popup_->backgroundImage)},
        {"packNameText", bool(popup_->packNameText)},
        {"levelText", bool(popup_->levelText)},
        {"categoryText", bool(popup_->categoryText)},
        {"extraWordsText", bool(popup_->extraWordsText)},
        {"extraWordsCoinMarker", bool(popup_->extraWordsCoinMarker)},
        {"categoryProgressSlider", bool(popup_->categoryProgressSlider)},
        {"categoryProgressBar", bool(popup_->categoryProgressBar)},
        {"categoryCoinPrizeIcon", bool(popup_->categoryCoinPrizeIcon)},
        {"m_giftBoxObj", bool(popup_->m_giftBoxObj)},
        {"m_rePlayBtnObj", bool(popup_->m_rePlayBtnObj)},
        {"m_nextBtnObj", bool(popup_->m_nextBtnObj)},
        {"m_storyBtnObj", bool(popup_->m_storyBtnObj)},
        {"three stars", popup_->m_starObjs.size() == 3},
        {"animDuration", popup_->animDuration > 0},
    };
    for (const auto& [name, present] : fields) EXPECT_TRUE(present) << name;
    // A repeat completion hides the slider's third child: it must be the prize.
    Transform* bar = popup_->categoryProgressSlider->GetTransform();
    // Index 2 is read next, so the test stops here if the bar has fewer than three children.
    ASSERT_GT(bar->ChildCount(), 2u);
    EXPECT_EQ(bar->GetChild(2), popup_->categoryCoinPrizeIcon.Get());
    EXPECT_TRUE(IsUnder(popup_->categoryCoinPrizeIcon->GetGameObject(), popup_->animContainer->GetGameObject()));
}

TEST_F(LevelCompleteBuilder, ShownResultEndsWithItsButtonsOnScreen) {
    Build();
    manager_->Show("level_complete", Completion());
    RunSequence();
    // The checks below describe the end state, and a sequence still running would make them fail
    // for the wrong reason.
    ASSERT_FALSE(popup_->IsResultSequenceRunning());
    SaveScreenshot("scene_level_complete");

    EXPECT_EQ(popup_->levelText->GetText(), " LEVEL 5 COMPLETED ");
    EXPECT_NE(popup_->backgroundImage->GetSprite(), nullptr);
    for (GameObject* button : {popup_->m_rePlayBtnObj.Get(), popup_->m_nextBtnObj.Get(), popup_->m_storyBtnObj.Get()}) {
        SCOPED_TRACE(button->Name());
        EXPECT_TRUE(button->ActiveInHierarchy());
        const Vec4 r = ScreenRect(button);
        EXPECT_GE(r.x, 0);
        EXPECT_LE(r.z, 540);
        EXPECT_GE(r.y, 0);
        Vec2 centre;
        ASSERT_TRUE(EventSystem::ScreenCenterOf(button, centre));
        auto hits = EventSystem::RaycastAll(centre);
        ASSERT_FALSE(hits.empty());
        // The front hit is the topmost one. It may be the button's label, so anything under the
        // button counts; another object in front would take the tap.
        EXPECT_TRUE(IsUnder(hits.front().gameObject.Get(), button))
            << "something lies over the button";
    }
    for (const auto& star : popup_->m_starObjs) EXPECT_TRUE(star->ActiveSelf());  // no hints: 3 stars
}

TEST_F(LevelCompleteBuilder, ReplayAndNextButtonsGoToThePopupsHandlers) {
    // Both hand over to a dialog of the hub and hide the popup's content,
    // which stays on the popup stack until that dialog answers.
    Build();
    manager_->Show("level_complete", Completion());
    RunSequence();
    for (GameObject* button : {popup_->m_rePlayBtnObj.Get(), popup_->m_nextBtnObj.Get()}) {
        SCOPED_TRACE(button->Name());
        // The first click hides the content, so it is shown again before the second. Otherwise the
        // check for hidden content would pass without the second button doing anything.
        popup_->ControlUI(true);  // what the hub's dialog does when it closes
        button->GetComponent<Button>()->onClick.Invoke();
        EXPECT_FALSE(popup_->animContainer->GetGameObject()->ActiveSelf());
        EXPECT_TRUE(popup_->IsShowing());
    }
}

TEST_F(LevelCompleteBuilder, CoinShowsOnlyBesideACountOfExtraWords) {
    Build();
    struct Case {
        int extraWords;
        bool repeat;
    };
    for (Case c : {Case{4, false}, Case{0, false}, Case{3, true}}) {
        SCOPED_TRACE(std::to_string(c.extraWords) + (c.repeat ? " extra words, a repeat" : " extra words"));
        manager_->Show("level_complete", Completion(c.extraWords, c.repeat));
        Step(5, 0.05f);  // before the coins fly
        // Of the three cases just the first pays: 4 new words do, 0 leaves nothing to count, and 3
        // on a repeat earn nothing.
        const bool paid = c.extraWords > 0 && !c.repeat;
        EXPECT_EQ(popup_->extraWordsText->GetGameObject()->ActiveInHierarchy(), paid);
        EXPECT_EQ(popup_->extraWordsCoinMarker->GetGameObject()->ActiveInHierarchy(), paid);
        RunSequence();
        if (!paid) SaveScreenshot("scene_level_complete_no_extra_words");
        // Even the paid case ends without the coin, so this check alone could not tell the cases
        // apart; the one before the coins fly does that.
        EXPECT_FALSE(popup_->extraWordsCoinMarker->GetGameObject()->ActiveInHierarchy());
        // The same popup serves the next case, so it is closed and given a second (20 frames of
        // 0.05 s) to leave first.
        popup_->Hide(true);
        Step(20, 0.05f);
    }
}

TEST_F(LevelCompleteBuilder, TheResultPanelClosesUpOnTheRowsItShows) {
    Build();
    GameObject* panel = popup_->categoryText->GetGameObject()->Parent();
    struct Case {
        int extraWords;
        bool repeat;
    };
    float tallest = 0;
    // The case with the extra-words row must come first because it sets tallest; the two after it
    // are compared with that height.
    for (Case c : {Case{4, false}, Case{0, false}, Case{3, true}}) {
        SCOPED_TRACE(std::to_string(c.extraWords) + (c.repeat ? " extra words, a repeat" : " extra words"));
        manager_->Show("level_complete", Completion(c.extraWords, c.repeat));
        RunSequence();
        if (c.extraWords == 0) SaveScreenshot("scene_level_complete_closed_up");
        // The rows shown span from the first one's top to the last one's foot.
        float top = -1e9f, foot = 1e9f;
        for (size_t i = 0; i < panel->ChildCount(); ++i) {
            // A hidden row still has a rectangle, which would stretch the measured span over room
            // that is not in use.
            if (!panel->Child(i)->ActiveSelf()) continue;
            const Vec4 r = ScreenRect(panel->Child(i));
            top = std::max(top, r.w);
            foot = std::min(foot, r.y);
        }
        const Vec4 card = ScreenRect(panel);
        // A card from 100 to 400 with rows from 120 to 380 leaves 20 at both ends; margins that
        // differ by up to 6 pass.
        EXPECT_NEAR(card.w - top, foot - card.y, 6) << "the margins above and below the rows differ";
        if (c.extraWords > 0 && !c.repeat) tallest = card.w - card.y;
        else EXPECT_LT(card.w - card.y, tallest) << "the panel keeps the hidden row's room";
        popup_->Hide(true);
        Step(20, 0.05f);
    }
}

TEST_F(LevelCompleteBuilder, ButtonLabelsAndEveryPacksBarStandOutFromWhatIsBehind) {
    Build();
    for (size_t pack = 0; pack < controller_->PackInfos().size(); ++pack) {
        SCOPED_TRACE(controller_->PackInfos()[pack]->packName);
        manager_->Show("level_complete", Completion(4, false, pack));
        RunSequence();
        // Half full, so the fill and the empty track both have room.
        popup_->categoryProgressSlider->SetValueWithoutNotify(0.5f);
        // One more frame draws the new value before the picture and the rectangles are taken.
        Step();
        auto frame = Screenshot::Capture();
        ASSERT_TRUE(frame.Ok()) << frame.Reason();
        const Vec4 fill = ScreenRect(popup_->categoryProgressBar->GetGameObject());
        const Vec4 track = ScreenRect(popup_->categoryProgressSlider->GetGameObject());
        const float midY = (track.y + track.w) / 2, width = track.z - track.x;
        // Both samples are strips 8 high around the bar's middle, kept clear of the fill's edge.
        // With a track from 100 to 400 and a fill ending at 250, the fill is sampled from 130 to
        // 235 and the track from 265 to 340.
        const float fillLuminance = testsupport::MeanLuminance(
            *frame, {fill.x + width * 0.1f, midY - 4, fill.z - width * 0.05f, midY + 4});
        const float trackLuminance = testsupport::MeanLuminance(
            *frame, {fill.z + width * 0.05f, midY - 4, track.z - width * 0.2f, midY + 4});
        EXPECT_GE(testsupport::ContrastRatio(fillLuminance, trackLuminance), 3) << "the bar's fill on its track";
        if (pack == 0) {
            SaveScreenshot("scene_level_complete_half_bar");
            // The buttons are measured for the first pack alone, while the bar is measured for
            // each pack.
            for (GameObject* button : {popup_->m_rePlayBtnObj.Get(), popup_->m_nextBtnObj.Get()}) {
                SCOPED_TRACE(button->Name());
                EXPECT_GE(testsupport::LabelContrast(*button->GetComponentInChildren<Text>(), [this] { Step(); }), 3);
            }
        }
        popup_->Hide(true);
        Step(20, 0.05f);
    }
}

TEST_F(LevelCompleteBuilder, TapWindowSlidesInFromOutOfViewAndCoversTheScreen) {
    Build();
    TapToContinueDialog* dialog = scenes::BuildTapToContinueDialog(dialogs_);
    ASSERT_NE(dialog, nullptr);
    GameObject* window = dialog->GetGameObject();
    EXPECT_FALSE(window->ActiveSelf());
    ASSERT_TRUE(dialog->button && dialog->m_coolImg && dialog->m_coolBgImg && dialog->m_coolContentObj &&
                dialog->m_tapToContinueObj);

    // The window is looked at twice: after one frame its content is still right of the screen, and
    // 22 more frames of 0.1 s (2.2 s) bring it in and make the button answer.
    dialog->OpenDialog(Completion());
    Step(1);
    EXPECT_GT(ScreenRect(dialog->m_coolContentObj.Get()).x, 540) << "the waiting content is out of view";
    Step(22, 0.1f);
    EXPECT_TRUE(dialog->m_tapToContinueObj->ActiveSelf());
    EXPECT_TRUE(dialog->button->interactable);
    SaveScreenshot("scene_tap_to_continue");

    const Vec4 banner = ScreenRect(dialog->m_coolBgImg->GetGameObject());
    EXPECT_NEAR(banner.x, 0, 2);
    EXPECT_NEAR(banner.z, 540, 2);
    EXPECT_NE(dialog->m_coolImg->GetSprite(), nullptr);
    // A tap anywhere lands on the window.
    for (Vec2 p : {Vec2{10, 10}, Vec2{530, 950}, Vec2{270, 100}}) {
        auto hits = EventSystem::RaycastAll(p);
        ASSERT_FALSE(hits.empty());
        EXPECT_TRUE(IsUnder(hits.front().gameObject.Get(), window));
    }
}

TEST_F(LevelCompleteBuilder, MissingArchiveStillBuildsBothWithLogLines) {
    Build(/*withArchive=*/false);
    TapToContinueDialog* dialog = scenes::BuildTapToContinueDialog(dialogs_);
    ASSERT_NE(popup_, nullptr);
    ASSERT_NE(dialog, nullptr);
    // The sunburst and the banner are the components' to fetch when they show.
    EXPECT_EQ(log_.Count(LogLevel::Warning, "GetImageResource error => ui/panel.png"), 1);
    EXPECT_EQ(log_.Count(LogLevel::Warning, "GetImageResource error => ui/progress_bg.png"), 1);
    // The level data comes from the controller, which has its packs even without the archive, so a
    // full completion can still be shown.
    manager_->Show("level_complete", Completion());
    dialog->OpenDialog(Completion());
    RunSequence();
    EXPECT_TRUE(popup_->m_nextBtnObj->ActiveInHierarchy());
}

TEST_F(LevelCompleteBuilder, NoRootIsReportedNotBuilt) {
    Build();
    // A null root gives back null and logs an error naming the root needed, so a caller has to
    // check the result before using it.
    EXPECT_EQ(scenes::BuildLevelCompletePopup(nullptr), nullptr);
    EXPECT_EQ(scenes::BuildTapToContinueDialog(nullptr), nullptr);
    EXPECT_TRUE(log_.Has(LogLevel::Error, "BuildLevelCompletePopup needs the popups root"));
    EXPECT_TRUE(log_.Has(LogLevel::Error, "BuildTapToContinueDialog needs the dialogs root"));
}

}  // namespace
}  // namespace scenetest
