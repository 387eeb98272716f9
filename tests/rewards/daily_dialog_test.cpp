// The daily calendar as the hub opens it, built by the scene's own builder:
// the day's cells and panel, the claim through the claim dialog, the
// make-up video of a missed day, the turn of the cycle, a clock set back
// and bad table rows or day records. Flags are checked before and after
// the grant dialog's own step runs.

#include <chrono>
#include <memory>
#include <string>

#include <gtest/gtest.h>

#include "ads/ad_show_facade.h"
#include "ads/ads_manager.h"
#include "data/data_loader_instance.h"
#include "data/resource_manager.h"
#include "engine/ui/button.h"
#include "engine/ui/canvas.h"
#include "engine/ui/canvas_scaler.h"
#include "engine/ui/text.h"
#include "foundation/game_event_manager.h"
#include "foundation/prefs_date_util.h"
#include "rewards/daily_dialog.h"
#include "rewards/daily_dialog_v2.h"
#include "rewards/daily_item_dialog.h"
#include "rewards/get_prize_dialog.h"
#include "rewards/show_prize_dialog.h"
#include "scenes/daily_dialog_builder.h"
#include "shell/hub_fixture.h"
#include "support/ad_stand_in.h"
#include "support/driven_services.h"
#include "support/log_capture.h"
#include "support/wait_until.h"

namespace {

using Status = GameConstants::DailyStatus;
using Row = DataStruct::DailyXmlItemData;

// Day d pays 10 x d coins; day 7 adds a 30-minute hint discount at 5 tenths.
Row TableRow(int day) {
    // The third and fourth values are the first prize's id and count; the last three are the
    // second prize's id, amount and discount. A second id of -1 with amount 0 means there is no
    // second prize.
    Row row{day, 1, 4, day * 10, -1, -1, -1, 0, -1};
    if (day == 7) row = {day, 1, 4, 70, -1, 2, 2, 30, 5};
    return row;
}

// Each test works on one calendar built under its own canvas and wired into the hub's fields. The
// claim flags and the prize table live in user_, the start of the cycle in the stored
// "DailyRecord", and the current day follows from that record and the clock set by SetDay.
class DailyDialogTest : public hubtest::HubTest {
protected:
    // The base set-up has to run first, because hub_, user_ and game_ are used below. The table is
    // filled before the calendar is built and long before it is opened.
    void SetUp() override {
        HubTest::SetUp();
        bus_ = engine::GameObject::Create("bus")->AddComponent<GameEventManager>();
        LoadArt();
        // The table is keyed by day number from 1, unlike the claim flags, which are indexed from
        // 0.
        for (int day = 1; day <= GameConstants::DAILY_DAYS; ++day) user_->m_dailyItemTable[day] = TableRow(day);
        engine::GameObject* canvas = engine::CreateUIObject("canvas");
        canvas->AddComponent<engine::Canvas>();
        auto* scaler = canvas->AddComponent<engine::CanvasScaler>();
        scaler->uiScaleMode = engine::CanvasScaler::ScaleMode::ScaleWithScreenSize;
        scaler->referenceResolution = {1080, 1920};
        scaler->matchWidthOrHeight = 0.5f;
        daily_ = scenes::BuildDailyDialog<DailyDialog>(canvas, "daily");
        // The hub opens its dialogs through these fields, so the tests must put their own
        // instances here for OnClickDaily and the prize dialogs to reach them.
        hub_->m_dailyDialog = daily_->GetGameObject();
        hub_->m_getPrizeDialog = Dialog<GetPrizeDialog>("get prize");
        hub_->m_showPrizeDialog = Dialog<ShowPrizeDialog>("show prize");
        game_->SetLastCompletedLevelNumber(5);
        Step();
    }

    // The image archive, so the calendar is drawn with its pictures.
    void LoadArt() {
        // A failed ASSERT returns from this helper alone, which is why it must stay void; SetUp
        // carries on after it.
        engine::GameObject* art = engine::GameObject::Create("art");
        auto* resources = art->AddComponent<ResourceManager>();
        ASSERT_TRUE(art->AddComponent<DataLoaderInstance>()->LoadImageItemData());
        resources->Initialize();
        // Loading finishes over several frames, so frames are stepped between the checks, for up
        // to 30 seconds.
        ASSERT_TRUE(testsupport::WaitUntil([&] { return resources->IsLoadingImageComplete(); }, [&] { Step(); },
                                           std::chrono::seconds(30)));
    }

    // The hub's daily entry, and the frames for its scroll.
    void Open() {
        hub_->OnClickDaily();
        // Ten frames of 0.02 s give the opening 0.2 s of game time to settle before a test reads
        // the scroll position.
        Step(10, 0.02f);
    }
    // Puts the clock on a given day of a cycle that began on kStartDay. GetDailyToDay runs on the
    // first day so that the record holds that date; the clock then moves on by dayOfCycle - 1, so
    // StartDay(10) ends nine days after the start.
    void StartDay(int dayOfCycle) {
        SetDay(hubtest::kStartDay);
        hub_->GetDailyToDay();
        SetDay(hubtest::kStartDay + dayOfCycle - 1);
    }

    // Finds a cell by its place in the grid, five cells to a row. Day 12 gives row (12 - 1) / 5 =
    // 2 and column 11 % 5 = 1, the second cell of the third row. A change of the row length in the
    // builder must be made here too.
    DailyItemDialog* CellOf(int day) const {
        engine::GameObject* row = daily_->m_contentTrm->GetGameObject()->Child(static_cast<size_t>((day - 1) / 5));
        return row->Child(static_cast<size_t>((day - 1) % 5))->GetComponent<DailyItemDialog>();
    }
    static bool Usable(engine::GameObject* go) { return go->GetComponent<engine::Button>()->interactable; }
    bool CellUsable(int day) const { return Usable(CellOf(day)->GetGameObject()); }
    bool CellTicked(int day) const { return CellOf(day)->m_hasGetObj->ActiveSelf(); }
    bool GetUsable() const { return Usable(daily_->m_btnGetObj.Get()); }
    bool TomorrowShown() const { return daily_->m_tomorrowObj->ActiveSelf(); }
    // 1 is the top of the calendar and 0 the bottom: the tests expect 1 on day 1, 0.75 on day 10
    // and 0 on day 28.
    float Scroll() const { return daily_->m_scrollRect->VerticalNormalizedPosition(); }

    GetPrizeDialog* Claim() { return On<GetPrizeDialog>(hub_->m_getPrizeDialog); }
    ShowPrizeDialog* Grant() { return On<ShowPrizeDialog>(hub_->m_showPrizeDialog); }
    bool ClaimShown() const { return hub_->m_getPrizeDialog->ActiveSelf(); }
    bool GrantShown() const { return hub_->m_showPrizeDialog->ActiveSelf(); }
    // The player confirms the grant: its step runs, then it closes.
    void ConfirmGrant(const ShowPrizeDialog::GrantStep& step, HubDialog* dialog) {
        // Both prize dialogs carry the claim step in m_onGranted, so a test can pass either one.
        // Calling the step by hand, without the dialog's own button, lets the flags be checked
        // right before and right after it.
        ASSERT_TRUE(step) << "the calendar hands its claim step to the grant";
        step();
        dialog->CloseDialog();
        Step();
    }
    // Flags are stored from index 0, so day d is at d - 1.
    bool Flag(int day) const { return user_->m_getDailyReward[static_cast<size_t>(day - 1)]; }
    // Sets the flags directly: no dialog opens and no prize is paid. Call it before Open, so the
    // cells are drawn from the new flags.
    void ClaimDays(std::initializer_list<int> days) {
        for (int day : days) user_->m_getDailyReward[static_cast<size_t>(day - 1)] = true;
    }

    GameEventManager* bus_ = nullptr;
    DailyDialog* daily_ = nullptr;
};

TEST_F(DailyDialogTest, FirstOpeningIsDayOneAndItsClaimIsRecordedOnlyWithTheGrant) {
    // With no record stored, the opening itself has to start the cycle, which makes today day 1.
    ASSERT_FALSE(PrefsDateUtil::HasKey("DailyRecord"));
    Open();
    EXPECT_TRUE(PrefsDateUtil::HasKey("DailyRecord"));
    EXPECT_EQ(daily_->m_day, 1);
    EXPECT_TRUE(daily_->GetGameObject()->ActiveSelf());
    EXPECT_EQ(hub_->m_showDialog.Get(), daily_->GetGameObject());
    EXPECT_TRUE(CellUsable(1));
    EXPECT_FALSE(CellTicked(1));
    EXPECT_TRUE(CellOf(1)->m_todayObj->ActiveSelf()) << "today stands out";
    EXPECT_FALSE(CellUsable(2)) << "tomorrow";
    EXPECT_FALSE(CellUsable(3));
    EXPECT_TRUE(GetUsable());
    EXPECT_FALSE(TomorrowShown());
    EXPECT_FLOAT_EQ(Scroll(), 1.0f);
    ASSERT_EQ(daily_->m_dailyDataList.size(), 28u);
    // The last day of each of the four weeks is marked as special in the data list, whether or not
    // its table row has a second prize; here only day 7 has one.
    for (int day : {7, 14, 21, 28}) EXPECT_EQ(daily_->m_dailyDataList[day - 1].m_dailyStatus, Status::DS_SPECIAL_GIFTS);
    // Day 12 sits in the third row, so its label also shows that the cells run on from row to row
    // in day order.
    EXPECT_EQ(CellOf(12)->m_dayNumObj->GetComponent<engine::Text>()->GetText(), "12");

    daily_->OnClickGetPrize();
    EXPECT_TRUE(Logged("DailyItemDialog::OnClickGetPrize() "));
    ASSERT_TRUE(ClaimShown());
    // The source and both prizes must reach the claim dialog as the table has them: id 4, 10 coins
    // for day 1, and -1 for the absent second prize.
    EXPECT_EQ(Claim()->m_prizeSource, static_cast<int>(GameConstants::PrizeSource::DAILY));
    EXPECT_EQ(Claim()->m_prize1.m_id, 4);
    EXPECT_EQ(Claim()->m_prize1.m_count, 10);
    EXPECT_EQ(Claim()->m_prize2.m_id, -1) << "day 1 has no second prize";
    EXPECT_FALSE(Flag(1)) << "nothing is marked before the grant";

    // A second click must not open the dialog again, so the open count stays at 1.
    daily_->OnClickGetPrize();  // while the claim dialog shows
    EXPECT_EQ(Claim()->OpenCount(), 1);

    // Running the step marks the day and redraws the calendar that is still open, so the checks
    // below need no new opening.
    ConfirmGrant(Claim()->m_onGranted, Claim());
    EXPECT_TRUE(Flag(1));
    EXPECT_TRUE(CellTicked(1)) << "the open calendar shows the claim";
    EXPECT_FALSE(CellUsable(1));
    EXPECT_FALSE(GetUsable());
    EXPECT_TRUE(TomorrowShown());

    daily_->OnClickGetPrize();
    EXPECT_EQ(Claim()->OpenCount(), 1) << "a claimed day opens nothing";
}

// The flag is set by the claim step alone, so a dialog closed without running it leaves the day to
// be claimed at the next opening.
TEST_F(DailyDialogTest, ClaimDialogClosedWithoutClaimLeavesTheDayOpen) {
    Open();
    daily_->OnClickGetPrize();
    Claim()->CloseDialog();
    EXPECT_FALSE(Flag(1));
    Open();
    EXPECT_TRUE(GetUsable());
    EXPECT_TRUE(CellUsable(1));
}

TEST_F(DailyDialogTest, DayTenShowsClaimedAndMissedDaysAndScrollsToTheSecondWeek) {
    StartDay(10);
    // Day 3 is the one gap before today, and day 10 itself stays unclaimed.
    ClaimDays({1, 2, 4, 5, 6, 7, 8, 9});
    Open();
    EXPECT_EQ(daily_->m_day, 10);
    EXPECT_TRUE(CellUsable(3));
    EXPECT_FALSE(CellTicked(3));
    EXPECT_TRUE(CellOf(3)->m_makeUpObj->ActiveSelf()) << "a missed day offers its video";
    for (int day : {1, 2, 4, 5, 6, 7, 8, 9}) {
        SCOPED_TRACE(day);
        EXPECT_TRUE(CellTicked(day));
        EXPECT_FALSE(CellUsable(day));
        EXPECT_FALSE(CellOf(day)->m_makeUpObj->ActiveSelf());
    }
    // A future day stays locked even when a missed day before it can be used.
    EXPECT_FALSE(CellUsable(11));
    EXPECT_FLOAT_EQ(Scroll(), 0.75f);
}

TEST_F(DailyDialogTest, PanelShowsOneOrTwoPrizesWithTheirAmountsAndBadges) {
    // Day 7 is used because it is the one row in the table with two prizes.
    StartDay(7);
    Open();
    // The amount text is the first child of the slot's second child, so this path depends on how
    // the builder nests the slot.
    auto amount = [](const engine::Ref<engine::GameObject>& slot) {
        return slot->Child(1)->Child(0)->GetComponent<engine::Text>()->GetText();
    };
    EXPECT_EQ(amount(daily_->m_propsObj_1), "x70");
    EXPECT_FALSE(daily_->m_discountObj_1->ActiveSelf());
    ASSERT_TRUE(daily_->m_propsObj_2->ActiveInHierarchy());
    // A prize with a discount shows its minutes rather than a count, and its badge turns 5 tenths
    // into "50%".
    EXPECT_EQ(amount(daily_->m_propsObj_2), "30min");
    ASSERT_TRUE(daily_->m_discountObj_2->ActiveSelf());
    EXPECT_EQ(daily_->m_discountObj_2->Child(0)->GetComponent<engine::Text>()->GetText(), "50%");
    daily_->OnClickGetPrize();
    EXPECT_EQ(Claim()->m_prize2.m_id, 2);
    // The 30 in the table row goes to m_discountTimeCount and the count stays 0, because a second
    // prize with a discount is measured in minutes.
    EXPECT_EQ(Claim()->m_prize2.m_count, 0);
    EXPECT_FLOAT_EQ(Claim()->m_prize2.m_discountTimeCount, 30.0f);
    Claim()->CloseDialog();

    SetDay(hubtest::kStartDay + 7);  // day 8: one prize
    Open();
    // The panel was last drawn with two prizes, so the second slot has to be hidden again, not
    // just left unfilled.
    EXPECT_FALSE(daily_->m_propsObj_2->ActiveSelf());
    EXPECT_FALSE(daily_->m_propsObj_2->Parent()->ActiveSelf()) << "its frame goes too";
}

TEST_F(DailyDialogTest, DayTwentyEightThenDayOneOfTheNextCyclePaysAgain) {
    StartDay(28);
    // With days 1 to 27 claimed, day 28 is the last open day of the cycle.
    for (int day = 1; day <= 27; ++day) ClaimDays({day});
    Open();
    EXPECT_FLOAT_EQ(Scroll(), 0.0f);
    EXPECT_EQ(CellOf(28)->m_todayObj->ActiveSelf(), true) << "day 28 looks like today";
    daily_->OnClickGetPrize();
    // Day 28 pays 10 x 28 = 280 coins.
    EXPECT_EQ(Claim()->m_prize1.m_count, 280);
    ConfirmGrant(Claim()->m_onGranted, Claim());
    EXPECT_TRUE(Flag(28));
    daily_->OnClickClose();

    // 28 days after the start is one day past day 28, so the cycle turns to day 1 and the record
    // is rewritten to today.
    SetDay(hubtest::kStartDay + 28);
    Open();
    EXPECT_EQ(daily_->m_day, 1);
    EXPECT_EQ(PrefsDateUtil::GetDaysSinceStoredDay("DailyRecord"), 0) << "the new cycle starts today";
    // A finished cycle clears all 28 flags, which is what lets day 1 pay again. A clock set back,
    // by contrast, keeps them.
    for (int day = 1; day <= 28; ++day) EXPECT_FALSE(Flag(day)) << day;
    EXPECT_FALSE(CellTicked(28)) << "last cycle's ticks are gone";
    EXPECT_TRUE(GetUsable());
    daily_->OnClickGetPrize();
    ASSERT_TRUE(ClaimShown());
    EXPECT_EQ(Claim()->m_prize1.m_count, 10);
    ConfirmGrant(Claim()->m_onGranted, Claim());
    EXPECT_TRUE(Flag(1));
}

TEST_F(DailyDialogTest, ClockSetBackRestartsTheCycleWithoutPayingADayTwice) {
    StartDay(5);
    ClaimDays({1, 2, 3, 4, 5});
    Open();
    // Three days before the start of the cycle, the stored date lies in the future. The cycle
    // restarts from the new today.
    SetDay(hubtest::kStartDay - 3);
    Open();
    EXPECT_EQ(daily_->m_day, 1);
    EXPECT_EQ(PrefsDateUtil::GetDaysSinceStoredDay("DailyRecord"), 0);
    // Clearing the flags here would let a player collect day 1 again by moving the clock.
    EXPECT_TRUE(Flag(1)) << "the flags stay";
    EXPECT_FALSE(GetUsable());
    EXPECT_TRUE(TomorrowShown());
    EXPECT_TRUE(CellTicked(2)) << "a later day claimed before shows it";
    // GetPrize is called past the disabled button to show that the method itself refuses a claimed
    // day. The count of 0 means the claim dialog did not open at any point in this test.
    daily_->GetPrize(CellOf(1)->m_itemData);
    EXPECT_EQ(Claim()->OpenCount(), 0);
}

// The make-up video of a missed day, against the stand-in ad network.
class DailyMakeUpTest : public DailyDialogTest {
protected:
    // The fake presenter is in place before a test calls StartAds. It lets the test decide when a
    // video is watched and when it closes.
    void SetUp() override {
        DailyDialogTest::SetUp();
        presenter_ = testsupport::UseFakeAdPresenter();
    }
    // With fill, it waits until a video is ready. Without fill there is no such moment to wait
    // for, so it steps 60 frames, one second of game time, and goes on.
    void StartAds(bool filled) {
        ads_ = testsupport::StartAdsManager(filled);
        if (filled) {
            ASSERT_TRUE(FramesUntil([&] { return ads_->IsRewardVideoReady(); }));
        } else {
            for (int i = 0; i < 60; ++i) Step(1, 1.0f / 60);
        }
    }
    // The network's work runs as the frames step: an exact count of frames.
    template <class F>
    bool FramesUntil(F done, float seconds = 5.0f) {
        // The limit counts steps rather than real time: 5 seconds are 300 steps of 1/60 s, so a
        // slow machine does not change the result.
        return testsupport::StepsUntil(done, [&] { Step(1, 1.0f / 60); }, static_cast<long long>(seconds * 60));
    }

    // As a member it is constructed before SetUp and destroyed after TearDown, so it outlasts
    // both.
    testsupport::DrivenServices driven_;
    // Null until StartAds has run, so a test must call that first.
    AdsManager* ads_ = nullptr;
    std::shared_ptr<testsupport::FakePresenter> presenter_;
};

// Watched is Watch followed by Close, ClosedEarly is Close alone, and NotReady starts the ads
// without fill so that nothing is presented.
enum class Video { Watched, ClosedEarly, NotReady };

class DailyMakeUpVideoTest : public DailyMakeUpTest, public ::testing::WithParamInterface<Video> {};

TEST_P(DailyMakeUpVideoTest, MissedDayPaysOnlyAfterAVideoWatchedToTheEnd) {
    const Video video = GetParam();
    StartAds(video != Video::NotReady);
    StartDay(4);
    // On day 4 with days 1 and 2 claimed, day 3 is the missed one.
    ClaimDays({1, 2});
    Open();
    ASSERT_TRUE(CellUsable(3));
    // The click goes through the button's own event, so the builder's wiring of the cell is tested
    // along with the handler.
    CellOf(3)->GetGameObject()->GetComponent<engine::Button>()->onClick.Invoke();
    // The missed day is held here while the video runs, since its end comes frames later and has
    // to pay this day, not today.
    EXPECT_EQ(daily_->m_pendingItem.m_day, 3);
    EXPECT_FALSE(ClaimShown()) << "a past day never goes through the claim dialog";
    if (video == Video::NotReady) {
        EXPECT_FALSE(presenter_->presenting);
    } else {
        // The mediation network puts it on screen from its own turn.
        ASSERT_TRUE(FramesUntil([&] { return presenter_->presenting; })) << "no video on screen";
        // Watch must come before Close: closing without it counts as an early end.
        if (video == Video::Watched) presenter_->Watch();
        presenter_->Close();
    }
    // The video's end is handled once its dim layer is gone; a paid one shows the grant by then.
    ASSERT_TRUE(FramesUntil([&] { return GrantShown() || !ads_->m_isFadeScreenShow; }));
    // Read once, after the video's end has been handled, so that both branches below judge the
    // same outcome.
    const bool paid = GrantShown();
    EXPECT_FALSE(Flag(3)) << "no flag before the grant's step";
    if (video != Video::Watched) {
        EXPECT_FALSE(paid);
        EXPECT_TRUE(CellUsable(3)) << "the day can still be made up";
        return;
    }
    ASSERT_TRUE(paid);
    EXPECT_EQ(Grant()->m_prize1.m_count, 30);
    ASSERT_TRUE(Grant()->m_prize2.has_value());
    // The second prize is present but has id -1, so a check of has_value alone does not tell
    // whether there is a second prize.
    EXPECT_EQ(Grant()->m_prize2->m_id, -1);
    EXPECT_TRUE(daily_->GetGameObject()->ActiveSelf()) << "the calendar is refreshed under the grant";
    ConfirmGrant(Grant()->m_onGranted, Grant());
    EXPECT_TRUE(Flag(3));
    EXPECT_TRUE(CellTicked(3));
    EXPECT_FALSE(CellUsable(3));
}

std::string VideoName(const ::testing::TestParamInfo<Video>& info) {
    switch (info.param) {
        case Video::Watched: return "Watched";
        case Video::ClosedEarly: return "ClosedEarly";
        case Video::NotReady: return "NotReady";
    }
    // Reached only for a value outside the enumerators, but the function still has to return a
    // name on that path.
    return "Unknown";
}

// Makes one test per outcome, with VideoName as the suffix. Test names must be unique and may hold
// only letters, digits and underscores.
INSTANTIATE_TEST_SUITE_P(Videos, DailyMakeUpVideoTest,
                         ::testing::Values(Video::Watched, Video::ClosedEarly, Video::NotReady), VideoName);

// The guide prize pays day 1 even though today is day 3, and it opens the grant dialog directly,
// with neither claim dialog nor video. Once the flag is set, another call opens nothing.
TEST_F(DailyDialogTest, GuidePrizePaysDayOneOnceThroughTheGrant) {
    StartDay(3);
    Open();
    daily_->ShowGuidePrize();
    ASSERT_TRUE(GrantShown());
    EXPECT_EQ(Grant()->m_prize1.m_count, 10);
    EXPECT_FALSE(Flag(1));
    ConfirmGrant(Grant()->m_onGranted, Grant());
    EXPECT_TRUE(Flag(1));
    daily_->ShowGuidePrize();
    EXPECT_EQ(Grant()->OpenCount(), 1) << "day 1 is claimed";
}

TEST_F(DailyDialogTest, BadTableRowsAreLoggedShownUnclaimableAndPayNothing) {
    user_->m_dailyItemTable.erase(4);
    user_->m_dailyItemTable[2] = {2, 1, 4, 20, -1, 1, 2, 0, -1};   // second prize id without a count
    user_->m_dailyItemTable[3] = {3, 1, 4, 30, -1, 1, -1, 5, -1};  // second prize count without an id
    user_->m_dailyItemTable[5] = {5, 1, 0, 0, -1, -1, -1, 0, -1};  // no first prize
    testsupport::LogCapture log;
    struct Case {
        int day;
        const char* reason;
    };
    const Case cases[] = {{4, "no row for day 4"}, {2, "day 2 has a second prize half set"},
                          {3, "day 3 has a second prize half set"}, {5, "day 5 has no first prize"}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.day);
        SetDay(hubtest::kStartDay);
        // The record is written directly, so each case counts from kStartDay whatever the case
        // before it left behind.
        PrefsDateUtil::StoreTodaySeconds("DailyRecord");
        SetDay(hubtest::kStartDay + c.day - 1);
        // Cleared before each opening so that a warning from an earlier case cannot satisfy the
        // check.
        log.Clear();
        Open();
        EXPECT_TRUE(log.Has(engine::LogLevel::Warning, c.reason));
        EXPECT_FALSE(CellUsable(c.day));
        EXPECT_FALSE(GetUsable());
        // Both ways in are tried, the panel's button and a direct GetPrize with the cell's data,
        // since a bad row must be refused in each.
        daily_->OnClickGetPrize();
        daily_->GetPrize(CellOf(c.day)->m_itemData);
        EXPECT_FALSE(ClaimShown());
        EXPECT_FALSE(Flag(c.day));
        daily_->OnClickClose();
    }
    // A good day beside them still pays.
    SetDay(hubtest::kStartDay + 5);
    // The record still holds kStartDay from the last case, so five days later is day 6, whose row
    // was left intact.
    Open();
    EXPECT_EQ(daily_->m_day, 6);
    daily_->OnClickGetPrize();
    EXPECT_TRUE(ClaimShown());
}

TEST_F(DailyDialogTest, UnreadableDayRecordRestartsTheCycleAndKeepsTheFlags) {
    ClaimDays({1});
    testsupport::LogCapture log;
    // "12x" begins with digits, so a parser that stops at the first other character would accept
    // it; the whole text must be a number.
    for (const char* record : {"yesterday", "", "12x"}) {
        SCOPED_TRACE(record);
        PrefsDateUtil::SetString("DailyRecord", record);
        log.Clear();
        Open();
        EXPECT_TRUE(log.Has(engine::LogLevel::Warning, "the daily cycle starts again today"));
        EXPECT_EQ(daily_->m_day, 1);
        // The opening replaces the bad record with today, so the next one has a readable date to
        // count from.
        EXPECT_EQ(PrefsDateUtil::GetDaysSinceStoredDay("DailyRecord"), 0);
        EXPECT_TRUE(Flag(1));
        EXPECT_FALSE(GetUsable()) << "day 1 is not paid twice";
        daily_->OnClickClose();
    }
}

TEST_F(DailyDialogTest, QuickClaimEventRepeatsTheLastClaimOnTheNewUiTwin) {
    engine::GameObject* canvas = daily_->GetGameObject()->Parent();
    auto* v2 = scenes::BuildDailyDialog<DailyDialogV2>(canvas, "daily_v2");
    hub_->m_dailyDialogV2 = v2->GetGameObject();
    // This mark makes the hub's daily entry open the twin in m_dailyDialogV2 instead of the first
    // calendar.
    user_->m_showUIMark = GameConstants::UiVersionMark::NEW_UI;
    Open();
    ASSERT_TRUE(v2->GetGameObject()->ActiveSelf());
    EXPECT_FALSE(daily_->GetGameObject()->ActiveSelf());
    // The event repeats the last claim tried, and with none tried yet it must open nothing.
    bus_->SendEvent(GameConstants::GameEventType::ERT_OPEN_QUICK_GET_DAILY_REWORD);
    Step();
    EXPECT_FALSE(ClaimShown()) << "nothing tried yet";
    v2->OnClickGetPrize();
    // Closed without a claim, so day 1 is still open and the event can offer it again, as the
    // second opening.
    Claim()->CloseDialog();
    bus_->SendEvent(GameConstants::GameEventType::ERT_OPEN_QUICK_GET_DAILY_REWORD);
    Step();
    EXPECT_TRUE(ClaimShown());
    EXPECT_EQ(Claim()->OpenCount(), 2);
}

TEST_F(DailyDialogTest, Screenshot) {
    StartDay(10);
    ClaimDays({1, 2, 4, 5, 6, 7, 8, 9});
    Open();
    // Opening on day 10 scrolls to 0.75, so the view is moved back to the top to get the first
    // rows into the picture.
    daily_->m_scrollRect->SetVerticalNormalizedPosition(1.0f);
    Step(3, 0.02f);
    SaveScreenshot("daily_calendar");
}

}  // namespace
