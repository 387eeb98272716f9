// The hub at start-up, its routing of the home entries with their log
// lines, the home story's go-on-playing path, the two home videos, the
// praise popup, the foreground notice and the back key.

#include <chrono>
#include <optional>
#include <thread>

#include "ads/ad_listener_registry.h"
#include "ads/ads_manager.h"
#include "engine/app/application.h"
#include "engine/core/random.h"
#include "engine/ui/canvas.h"
#include "foundation/game_event_manager.h"
#include "hub_fixture.h"
#include "guide/new_user_guide.h"
#include "guide/spotlight_image.h"
#include "guide/user_guide_chat_dialog.h"
#include "rewards/daily_dialog.h"
#include "rewards/daily_dialog_v2.h"
#include "rewards/get_prize_dialog.h"
#include "rewards/gift_box_dialog.h"
#include "rewards/lucky_card_dialog.h"
#include "rewards/lucky_chest_dialog.h"
#include "rewards/quests_dialog.h"
#include "rewards/quests_dialog_v2.h"
#include "rewards/show_prize_dialog.h"
#include "rewards/spin_wheel_dialog.h"
#include "screens/contny_effect_dialog.h"
#include "screens/level_complete_popup.h"
#include "secondmode/game_copy_main.h"
#include "secondmode/gc_resume_window.h"
#include "shell/resume_window.h"
#include "ui/screen.h"
#include "support/ad_fill.h"
#include "support/shipped_ad_ids.h"
#include "support/wait_until.h"
#include "ui/screen_manager.h"

using namespace hubtest;
using Panel = GameConstants::HomePanelType;
using Event = GameConstants::GameEventType;

namespace {

// Takes the disconnect notice; the hub must leave it here.
class DisconnectReceiver : public engine::Component, public GameEventManager::IEventReceiver {
    ENGINE_COMPONENT(DisconnectReceiver)

public:
    // Counts whatever arrives without looking at the type. The test registers it for the
    // disconnect event alone, so the count is the number of those notices.
    void OnEvent(GameEventManager::EventType, const GameEventManager::EventArgs&) override { ++heard; }
    int heard = 0;
};

// Gives the hub a real object for each dialog it routes to, plus an event bus. The hub is not
// stepped here: its start-up checks run in the first Step, so each test can set the install day
// and the user's marks before that.
class GameScreenDialogTest : public HubTest {
protected:
    void SetUp() override {
        HubTest::SetUp();
        bus_ = engine::GameObject::Create("bus")->AddComponent<GameEventManager>();
        hub_->m_dailyDialog = Dialog<DailyDialog>("daily");
        hub_->m_dailyDialogV2 = Dialog<DailyDialogV2>("daily v2");
        hub_->m_questsDialog = Dialog<QuestsDialog>("quests");
        hub_->m_questsDialogV2 = Dialog<QuestsDialogV2>("quests v2");
        hub_->m_spinDialog = Dialog<SpinWheelDialog>("spin");
        hub_->m_luckyCardDialog = Dialog<LuckyCardDialog>("lucky card");
        hub_->m_luckyChestDialog = Dialog<LuckyChestDialog>("lucky chest");
        hub_->m_showPrizeDialog = Dialog<ShowPrizeDialog>("show prize");
        hub_->m_getPrizeDialog = Dialog<GetPrizeDialog>("get prize");
        hub_->m_contnyEffectDialog = Dialog<ContnyEffectDialog>("contny");
        hub_->m_loadingDialog = Dialog<ResumeWindow>("resume");
    }
    void TearDown() override {
        // The registry is reached through static calls and is not owned by the scene, so the hub
        // is taken out before the base tears the scene down. After the test that destroys the hub,
        // the pointer is null here.
        AdListenerRegistry::UnregisterRewardListener(hub_);
        HubTest::TearDown();
    }
    // A past install day, so the start opens the story only for the guide.
    void InstalledDaysAgo(int days) {
        // The clock is moved back just to write the install day and then returned. With 3 days,
        // the stored day is kStartDay - 3 and today is kStartDay again.
        SetDay(kStartDay - days);
        PrefsDateUtil::StoreTodaySeconds("GameInstallDay");
        SetDay(kStartDay);
    }
    ShowPrizeDialog* Prize() const { return On<ShowPrizeDialog>(hub_->m_showPrizeDialog); }

    GameEventManager* bus_ = nullptr;
};

// The room opens if the guide runs, or if it is the install day and common status is off. A
// missing install key counts as the install day. Common status therefore closes the room in the
// fifth case but not in the sixth, where the guide still runs.
TEST_F(GameScreenDialogTest, StartOpensTheHomeStoryOnTheInstallDayOrWhileTheGuideRuns) {
    struct Case {
        const char* name;
        int installedDaysAgo;  // -1: the key is missing
        bool guide, commonStatus, opens;
    };
    const Case cases[] = {
        {"install day", 0, false, false, true},
        {"install key missing", -1, false, false, true},
        {"later day, guide running", 3, true, false, true},
        {"later day, guide over", 3, false, false, false},
        {"install day, common status after the guide", 0, false, true, false},
        {"common status while the guide runs", 3, true, true, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // The start-up check belongs to a hub's first step, so each case needs a new world. The
        // framework's own set-up serves the first teardown here, and its own teardown ends the
        // last case.
        TearDown();
        SetUp();
        if (c.installedDaysAgo >= 0) InstalledDaysAgo(c.installedDaysAgo);
        user_->m_showGuideMark = c.guide;
        user_->m_isCommonStatus = c.commonStatus;
        Step();
        EXPECT_EQ(hub_->m_homeStoryDialog->ActiveSelf(), c.opens);
        EXPECT_TRUE(hub_->m_coinsContainerObj->ActiveSelf());
        EXPECT_TRUE(hub_->m_homeStarObj->ActiveSelf());
    }
}

TEST_F(GameScreenDialogTest, HomeStoryGetsTheElevenMarksInOrderAndHidesTheLuckyGames) {
    InstalledDaysAgo(3);
    Step();
    auto& marks = user_->m_homeStoryWealthyData;
    // Sets the first, sixth and eleventh marks, so the expected array has true at indexes 0, 5 and
    // 10. A list that is shifted or reversed in part would put one of them in another place.
    marks.bgMark = marks.fireMark = marks.personMark = true;
    // Shown first, because the checks that they are hidden would otherwise pass without the hub
    // doing anything.
    for (auto* d : {&hub_->m_luckyCardDialog, &hub_->m_luckyChestDialog, &hub_->m_spinDialog}) (*d)->SetActive(true);
    hub_->ShowHomeStoryDialog();
    EXPECT_FALSE(hub_->m_luckyCardDialog->ActiveSelf());
    EXPECT_FALSE(hub_->m_luckyChestDialog->ActiveSelf());
    EXPECT_FALSE(hub_->m_spinDialog->ActiveSelf());
    auto* story = On<HomeStory>(hub_->m_homeStoryDialog);
    EXPECT_TRUE(story->GetGameObject()->ActiveSelf());
    EXPECT_EQ(story->m_marks, (HomeStory::Marks{true, false, false, false, false, true, false, false, false, false, true}));
}

TEST_F(GameScreenDialogTest, CommonStatusPlaysOnWithoutUsingAPopupThatIsNotShowing) {
    InstalledDaysAgo(3);
    engine::GameObject* canvas = engine::CreateUIObject("canvas");
    canvas->AddComponent<engine::Canvas>();
    engine::GameObject* popupObject = engine::CreateUIObject("level complete", canvas);
    auto* popup = popupObject->AddComponent<Lumora::LevelCompletePopup>();
    // Hidden, yet still reachable through GetInstance, as the assertion below confirms. A test for
    // null would therefore not be enough to keep the hub from using it; whether it is showing has
    // to count.
    popupObject->SetActive(false);
    Step();
    ASSERT_EQ(Lumora::LevelCompletePopup::GetInstance(), popup);
    user_->m_isCommonStatus = true;
    // Serves as a tripwire: it has to be still true after the call.
    user_->m_nextLevelMark = true;
    hub_->m_spinDialog->SetActive(true);

    hub_->ShowHomeStoryDialog();
    EXPECT_FALSE(hub_->m_homeStoryDialog->ActiveSelf()) << "the room stays closed";
    EXPECT_FALSE(hub_->m_spinDialog->ActiveSelf());
    // The popup's next step did not run on the popup that is not showing.
    EXPECT_TRUE(user_->m_nextLevelMark);
    EXPECT_FALSE(popup->IsShowing());
}

TEST_F(GameScreenDialogTest, HomeEntriesOpenTheirDialogAndWriteTheirLogLine) {
    struct Case {
        Panel panel;
        GameConstants::UiVersionMark ui;
        engine::GameObject* opens;  // nullptr: no dialog object
        // Compared to the letter, so the space at the end of each line matters.
        const char* line;           // nullptr: no line at all
    };
    Step();
    using Ui = GameConstants::UiVersionMark;
    const Case cases[] = {
        {Panel::DAILY, Ui::OLD_UI, hub_->m_dailyDialog.Get(), "Click Daily Old Icon "},
        {Panel::DAILY, Ui::NEW_UI, hub_->m_dailyDialogV2.Get(), "Click Daily New Icon "},
        {Panel::QUESTS, Ui::OLD_UI, hub_->m_questsDialog.Get(), "Click Quests Old Icon "},
        {Panel::QUESTS, Ui::NEW_UI, hub_->m_questsDialogV2.Get(), "Click Quests New Icon "},
        {Panel::STORE, Ui::OLD_UI, dialogs_->m_freeCoinDialog.Get(), "Click Store Icon "},
        {Panel::SPIN, Ui::NEW_UI, hub_->m_spinDialog.Get(), "Click Spin Icon "},
        {Panel::LEVEL_LIST, Ui::OLD_UI, nullptr, "Click Level-List Icon "},
        {Panel::MAIN, Ui::OLD_UI, nullptr, nullptr},
        {Panel::PLAY, Ui::OLD_UI, nullptr, nullptr},
        {Panel::DIALOGUE, Ui::OLD_UI, nullptr, nullptr},
        {static_cast<Panel>(42), Ui::OLD_UI, nullptr, nullptr},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(static_cast<int>(c.panel));
        user_->m_showUIMark = c.ui;
        // Start-up and earlier cases may have written lines; after this the list holds just what
        // this one call writes.
        logLines_.clear();
        hub_->LoadPanelDialog(c.panel);
        if (c.opens) {
            EXPECT_TRUE(c.opens->ActiveSelf());
            // Hidden again so that no dialog stays open over the next case.
            c.opens->SetActive(false);
        }
        // The whole list is compared, so a second line or a number other than 1 beside the text
        // fails as well.
        if (c.line) EXPECT_EQ(logLines_, (std::vector<std::pair<std::string, int>>{{c.line, 1}}));
        else EXPECT_TRUE(logLines_.empty());
    }
    // Left by the store case above. The placement decides which reward the video pays: the home
    // one is what the hub answers with 100 coins.
    EXPECT_EQ(On<GetFreeCoinsDialog>(dialogs_->m_freeCoinDialog)->m_adsPlacement, AdPlacement::APD_GET_GOLD_HOME_ADS);
}

TEST_F(GameScreenDialogTest, DialogsThatTakeTheShownSlotFillItAndGiveItBackOnClose) {
    Step();
    // No install day was stored, so the first step opened the room and the room took the slot.
    EXPECT_EQ(hub_->m_showDialog, hub_->m_homeStoryDialog) << "the install day's room";
    hub_->OnClickDaily();
    EXPECT_EQ(hub_->m_showDialog, hub_->m_dailyDialog);
    DataStruct::PropsData coins;
    coins.m_id = 4;
    coins.m_count = 30;
    // Opened while the daily dialog is still showing, so three dialogs are now stacked: the room,
    // daily and the claim. The slot names the latest.
    hub_->OpenGetPrizeDialog(coins, DataStruct::PropsData{}, 2, nullptr);
    auto* claim = On<GetPrizeDialog>(hub_->m_getPrizeDialog);
    EXPECT_EQ(hub_->m_showDialog, hub_->m_getPrizeDialog);
    EXPECT_EQ(claim->m_prize1.m_count, 30);
    EXPECT_EQ(claim->m_prizeSource, 2);

    // Daily closes out of turn, while the claim holds the slot. Clearing the slot without
    // comparing its holder would lose the claim here.
    On<DailyDialog>(hub_->m_dailyDialog)->CloseDialog();
    EXPECT_EQ(hub_->m_showDialog, hub_->m_getPrizeDialog) << "only its own dialog empties the slot";
    // With daily already closed, the room is the one dialog left to take the slot.
    claim->CloseDialog();
    EXPECT_EQ(hub_->m_showDialog, hub_->m_homeStoryDialog) << "the slot passes to the dialog still shown under";
    EXPECT_FALSE(hub_->m_getPrizeDialog->ActiveSelf());
    // Switching the object off directly skips the hand-back that CloseDialog does, so the slot may
    // still name the room. HasShownDialog must answer by what is really visible, and the slot has
    // to end up null.
    hub_->m_homeStoryDialog->SetActive(false);  // hidden without its close steps
    EXPECT_FALSE(hub_->HasShownDialog());
    EXPECT_EQ(hub_->m_showDialog, nullptr);
}

TEST_F(GameScreenDialogTest, GiftBoxVideoPaysTenToFortyNineCoins) {
    Step();
    // The seed makes the draws repeat from run to run. There are 40 possible amounts, so 2000
    // draws give each about 50 chances and both ends of the range are reached.
    engine::Random::Seed(7);
    // Both start outside the payable range, so the first draw replaces them.
    int lowest = 1000, highest = -1;
    for (int draw = 0; draw < 2000; ++draw) {
        // Raised before each draw because paying the reward lowers it, which the last assertion in
        // the loop checks.
        hub_->m_gifBoxShowMark = true;
        AdListenerRegistry::DispatchRewardComplete(AdPlacement::APD_GET_GOLD_RANDOM_ADS);
        ASSERT_EQ(Prize()->m_prize1.m_id, 4);
        lowest = std::min(lowest, Prize()->m_prize1.m_count);
        highest = std::max(highest, Prize()->m_prize1.m_count);
        ASSERT_FALSE(hub_->m_gifBoxShowMark) << "the gift-box timer may run again";
    }
    EXPECT_EQ(lowest, 10);
    EXPECT_EQ(highest, 49);
    EXPECT_EQ(Prize()->m_prize1.m_discount, -1);
    // Here the second prize is present but carries the id -1, unlike the home video's prize, where
    // it is left out altogether.
    ASSERT_TRUE(Prize()->m_prize2.has_value());
    EXPECT_EQ(Prize()->m_prize2->m_id, -1) << "no second prize";
}

TEST_F(GameScreenDialogTest, GiftBoxComesOutAfterAMinuteWithAVideoAndItsVideoPays) {
    // Ad ids, a quick fill and the lifted limit together let a reward video become ready; the icon
    // needs one as well as the elapsed minute.
    testsupport::UseShippedAdIds();
    testsupport::QuickAdFill();
    auto* ads = engine::GameObject::Create("ads")->AddComponent<AdsManager>();
    ads->SetAdsShowLimit(false);
    hub_->m_gifBoxObj = Hidden("gift box icon");
    game_->SetLastCompletedLevelNumber(3);
    // Each frame moves the scene's clock by 0.1 s but sleeps just 1 ms, so a minute of game time
    // passes quickly while the worker threads still get some time to run.
    auto frame = [this] {
        Step(1, 0.1f);
        std::this_thread::sleep_for(std::chrono::milliseconds(1));
    };
    // Adding 0.1f again and again is not exact, so the number of frames can be off by one. The
    // tests below stay clear of the limit: 59 s is well before the minute and 60.5 s well after
    // it.
    auto frames = [&](float seconds) {
        for (float t = 0; t < seconds; t += 0.1f) frame();
    };
    // The video loads on the workers in wall time; the scene's clock barely moves meanwhile.
    ASSERT_TRUE(testsupport::WaitUntil([&] { return ads->IsRewardVideoReady(); }, [&] { Step(1, 0.001f); }));
    frames(59.0f);
    // Asked again so that the hidden icon can be put down to the time, not to a video that is
    // missing.
    ASSERT_TRUE(ads->IsRewardVideoReady());
    EXPECT_FALSE(hub_->m_gifBoxObj->ActiveSelf()) << "not before a minute";
    frames(1.5f);
    ASSERT_TRUE(hub_->m_gifBoxObj->ActiveSelf());
    EXPECT_TRUE(hub_->m_gifBoxShowMark);

    hub_->OnClickGifBox();
    EXPECT_FALSE(hub_->m_gifBoxObj->ActiveSelf()) << "the icon goes with the tap";
    auto* box = On<GiftBoxDialog>(dialogs_->m_giftBoxDialog);
    ASSERT_TRUE(dialogs_->m_giftBoxDialog->ActiveSelf());
    // Opening the box closes its dialog and starts the video; the prize appears later, when the
    // video reports its end, hence the wait that follows.
    box->OnClickOpenBtn();
    EXPECT_FALSE(dialogs_->m_giftBoxDialog->ActiveSelf());
    // Headless, the video plays to its end by itself.
    ASSERT_TRUE(testsupport::TurnsUntil([&] { return hub_->m_showPrizeDialog->ActiveSelf(); }, frame, 10));
    // The generator is not seeded in this test, so just the lower bound is checked; the full range
    // has its own test.
    EXPECT_GE(Prize()->m_prize1.m_count, 10);
    EXPECT_FALSE(hub_->m_gifBoxShowMark) << "the next box may come";
}

TEST_F(GameScreenDialogTest, HomeVideoPaysOneHundredCoinsAndClosesTheOffer) {
    Step();
    hub_->OnClickAdsGold();
    ASSERT_TRUE(dialogs_->m_freeCoinDialog->ActiveSelf());
    // The pulse is set by hand for prop 4, the same id as the coins that are paid, so the reward
    // has something to stop.
    hub_->m_propsEffectPlaying = true;
    hub_->m_propsEffextId = 4;
    // Goes through the registry as a finished video would, which also shows that the hub
    // registered itself at start-up.
    AdListenerRegistry::DispatchRewardComplete(AdPlacement::APD_GET_GOLD_HOME_ADS);
    EXPECT_TRUE(hub_->m_showPrizeDialog->ActiveSelf());
    EXPECT_EQ(Prize()->m_prize1.m_id, 4);
    EXPECT_EQ(Prize()->m_prize1.m_count, 100);
    EXPECT_FALSE(Prize()->m_prize2.has_value());
    EXPECT_FALSE(hub_->m_propsEffectPlaying) << "the coins pulse stops";
    EXPECT_FALSE(dialogs_->m_freeCoinDialog->ActiveSelf());

    hub_->m_showPrizeDialog->SetActive(false);
    // Called on the hub itself, so the result rests on the hub's own choice by placement and not
    // on the registry.
    hub_->OnRewardVideoComplete(AdPlacement::APD_GET_FREE_GLOWWORM_ADS);
    EXPECT_FALSE(hub_->m_showPrizeDialog->ActiveSelf()) << "other placements pay nothing here";
}

TEST_F(GameScreenDialogTest, ADestroyedHubIsNoLongerPaid) {
    Step();
    // Destroyed at once rather than at the end of a frame, so the dispatch on the next line
    // already meets a registry that must have let go of the hub.
    engine::GameObject::DestroyImmediate(hub_->GetGameObject());
    AdListenerRegistry::DispatchRewardComplete(AdPlacement::APD_GET_GOLD_HOME_ADS);  // must not reach it
    // The teardown uses this pointer, which would otherwise point at the destroyed component.
    hub_ = nullptr;
}

TEST_F(GameScreenDialogTest, CoinsEffectGivesTheCoinsWithoutTheMultiplier) {
    Step();
    // With the multiplier applied, 25 coins would become 75; the balance must grow by exactly 25.
    game_->coinsMultiplier = 3;
    const int before = game_->Coins();
    hub_->CoinsEffect(25, {});
    EXPECT_EQ(game_->Coins(), before + 25);
}

TEST_F(GameScreenDialogTest, PraisePopupOpensFromTheSecondWordOfAStreak) {
    Step();
    auto* praise = On<ContnyEffectDialog>(hub_->m_contnyEffectDialog);
    // Streaks of 0 and 1 leave the open count as it was, while 2 and 5 each raise it by one. The
    // count is read again for each streak because it keeps growing.
    for (int streak : {0, 1, 2, 5}) {
        SCOPED_TRACE(streak);
        const int before = praise->OpenCount();
        user_->m_contnyWordNum = streak;
        hub_->StartContnyEffect();
        EXPECT_EQ(praise->OpenCount(), before + (streak >= 2 ? 1 : 0));
    }
}

TEST_F(GameScreenDialogTest, ForegroundOpensTheResumeWindowAndTheDisconnectReceiverStays) {
    auto* other = engine::GameObject::Create("network")->AddComponent<DisconnectReceiver>();
    // Registered before the hub starts, so that a hub claiming this event during start-up would
    // push it out and leave its count at 0.
    bus_->RegisterEventReceiver(Event::ERT_NETWORK_DISCONNECT, other);
    Step();
    bus_->SendEvent(Event::ERT_NETWORK_DISCONNECT);
    EXPECT_EQ(other->heard, 1);
    EXPECT_FALSE(hub_->m_loadingDialog->ActiveSelf());
    bus_->SendEvent(Event::ERT_APP_STATE_CHANGE_TO_FOREGROUND);
    EXPECT_TRUE(hub_->m_loadingDialog->ActiveSelf());
}

TEST_F(GameScreenDialogTest, GuideStepsReachTheGuidesTheHubHolds) {
    hub_->m_newUserGuideDialog = Dialog<NewUserGuide>("new user guide");
    auto* guide = On<NewUserGuide>(hub_->m_newUserGuideDialog);
    guide->m_tipObj = Hidden("tip");
    // The chat guide on a canvas, with its overlay and one step to aim at.
    engine::GameObject* canvas = engine::CreateUIObject("Canvas");
    canvas->AddComponent<engine::Canvas>();
    hub_->m_userGuideChatDialog = Hidden("chat guide", canvas);
    auto* chat = hub_->m_userGuideChatDialog->AddComponent<UserGuideChatDialog>();
    hub_->m_userGuideChatDialog->AddComponent<SpotlightImage>();
    engine::GameObject* step = engine::CreateUIObject("step", hub_->m_userGuideChatDialog.Get());
    engine::CreateUIObject("hand", step);
    // The spotlight needs a target: this one step, with its hand as a child, is what the chat
    // guide aims at.
    chat->m_stepRects.push_back(engine::RectOf(step));
    Step();

    hub_->ShowNewUserGuide();  // opens at step 1 and has the hub start its displays
    EXPECT_TRUE(hub_->m_newUserGuideDialog->ActiveSelf());
    EXPECT_EQ(guide->m_stepNum, 1);
    EXPECT_TRUE(guide->m_showLineMark);
    EXPECT_TRUE(guide->m_tipObj->ActiveSelf());
    // Both are hidden again, so the checks after StartUserGuide can't pass on what
    // ShowNewUserGuide left behind.
    hub_->m_newUserGuideDialog->SetActive(false);
    guide->m_tipObj->SetActive(false);
    hub_->StartUserGuide();  // a hidden guide restarts too: it shows again with its tip
    EXPECT_TRUE(hub_->m_newUserGuideDialog->ActiveSelf());
    EXPECT_TRUE(guide->m_showLineMark);
    EXPECT_TRUE(guide->m_tipObj->ActiveSelf());

    struct Case {
        bool guideMark, chatShown, started;
    };
    // The chat guide starts when the guide mark is on and its dialog is showing. The second and
    // third cases each take away one of the two.
    for (const Case c : {Case{true, true, true}, Case{true, false, false}, Case{false, true, false}}) {
        SCOPED_TRACE(testing::Message() << c.guideMark << c.chatShown);
        user_->m_showGuideMark = c.guideMark;
        hub_->m_userGuideChatDialog->SetActive(c.chatShown);
        // Emptied for each case, so a material found after the call was made by that call and not
        // by the case before.
        chat->m_guideMaterial = nullptr;
        EXPECT_EQ(hub_->CheckGuide(), c.started);
        EXPECT_EQ(chat->m_guideMaterial != nullptr, c.started) << "the chat guide's spotlight aimed or not";
    }
    EXPECT_FALSE(hub_->CheckDailyGuide());
}

TEST_F(GameScreenDialogTest, GameCopyIconClosesTheStartDialogAndOpensTheLoadingWindow) {
    hub_->m_gameCopyObj = engine::GameObject::Create("game copy");
    auto* gc = hub_->m_gameCopyObj->AddComponent<GameCopyMain>();
    gc->m_startGameCopyDialog = engine::CreateUIObject("start");
    gc->m_gcLoadingDialog = Hidden("loading");
    // The window's panel is the dialog object itself, so opening the one shows the other.
    gc->m_gcLoadingDialog->AddComponent<GcResumeWindow>()->m_loadingPanel = gc->m_gcLoadingDialog;
    Step();
    hub_->OnClickGameCopyIcon();
    EXPECT_FALSE(gc->m_startGameCopyDialog->ActiveSelf());
    EXPECT_TRUE(gc->m_gcLoadingDialog->ActiveSelf());
}

TEST_F(GameScreenDialogTest, HomeStoryNextHidesTheRoomAndPlaysOn) {
    InstalledDaysAgo(3);
    // The install day is past, so this mark is what makes the first step open the room.
    user_->m_showGuideMark = true;
    Step();
    auto* story = On<HomeStory>(hub_->m_homeStoryDialog);
    ASSERT_TRUE(story->GetGameObject()->ActiveSelf());
    story->OnClickBtnNext();
    EXPECT_FALSE(story->GetGameObject()->ActiveSelf());
}

// ---- The back key, with a screen manager on "pack" over "main" ----

class HubBackKeyTest : public GameScreenDialogTest {
protected:
    // Builds on the full dialog fixture and ends with the hub started, no dialog in the slot and
    // "pack" as the current screen, so a press of Back has exactly one screen to return from.
    void SetUp() override {
        GameScreenDialogTest::SetUp();
        // With the room restored, Back goes back rather than to the story.
        auto& story = user_->m_homeStoryWealthyData;
        story.bgMark = story.doorMark = story.windowMark = story.pictureMark = story.firetableMark = story.fireMark =
            story.carpetMark = story.deskMark = story.seatMark = story.lampMark = story.personMark = true;
        engine::GameObject* canvas = engine::CreateUIObject("canvas");
        canvas->AddComponent<engine::Canvas>();
        screens_ = engine::GameObject::Create("screens")->AddComponent<Qev::ScreenManager>();
        for (const char* id : {"main", "pack"}) {
            engine::GameObject* go = engine::CreateUIObject(id, canvas);
            auto* screen = go->AddComponent<Qev::Screen>();
            screen->id = id;
            // Without animation a screen change needs no extra frames, so the tests can read the
            // current screen right after a press.
            screen->showTransition.animate = screen->hideTransition.animate = false;
            go->SetActive(false);
            screens_->screens.push_back(screen);
        }
        Step();
        // The first step opened the room, since no install day is stored. Left open, it would hold
        // the slot and take the first press meant for the test's own dialog.
        On<HomeStory>(hub_->m_homeStoryDialog)->CloseDialog();  // the install day's room
        screens_->Show("pack");
        Step();
    }
    Qev::ScreenManager* screens_ = nullptr;
};

TEST_F(HubBackKeyTest, FirstPressHidesTheShownDialogAndEmptiesTheSlotTheNextGoesBack) {
    hub_->m_dailyDialog->SetActive(true);
    // The slot is filled by hand and the dialog is shown directly, so the hub has to do both parts
    // itself on Back: hide the object and clear the slot.
    hub_->m_showDialog = hub_->m_dailyDialog;  // a dialog that never empties its slot
    PressBack();
    EXPECT_FALSE(hub_->m_dailyDialog->ActiveSelf());
    EXPECT_EQ(hub_->m_showDialog, nullptr);
    EXPECT_EQ(screens_->CurrentScreenId(), "pack") << "the press closed the dialog only";

    // With the slot empty, the same key now reaches the screen manager.
    PressBack();
    EXPECT_EQ(screens_->CurrentScreenId(), "main");
    // Had the press been handled a second time, it would have acted on "main" as well, where going
    // back can end the application.
    EXPECT_FALSE(engine::Application::IsQuitting()) << "one press, one back action";
}

}  // namespace
