// Dovik's room over the real hub: the star balance and its clamp, the four
// buttons on show and the pointer on the cheapest, purchases and their
// saves, the first run's story guide with its three given stars, leaving by
// the leave panel, by Escape or home, the music stopped without touching
// the player's setting, and a room that looks the same after a restart.

#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "data/base64.h"
#include "data/snapshot_writer.h"
#include "engine/core/world.h"
#include "engine/prefs/preference_store.h"
#include "engine/ui/canvas.h"
#include "guide/loop_tween.h"
#include "guide/text_verbatim_display.h"
#include "room_fixture.h"
#include "ui/screen.h"
#include "ui/screen_manager.h"

namespace roomtest {
namespace {

using engine::GameObject;
using Ints = std::vector<int>;

// Drives the room dialog through the hub and reads the outcome from the objects on show, the
// player's data in user_ and the save. A test sets stars and marks first and opens the room
// afterwards, because the room takes its look from them on opening; Reopen() makes later changes
// show. The balance is the stars earned less m_usedStarCount, except in the first guide, which
// lends three stars. Furnishings are numbered from 0, the door, to 8, the lamp, and the buttons on
// show are the first four not yet bought.
class HomeStoryTest : public RoomTest {
protected:
    // Every part of both looks, shown or not, in a fixed order.
    std::vector<bool> Looks() const {
        // Twelve flags for the poor look, then twelve for the wealthy one: nine parts, the fire
        // table's holder and the holder's two children. Two results are compared by position, so
        // the order must stay the same between calls.
        std::vector<bool> shown;
        for (const HomeStory::HomeElement* look : {&story_->m_poorHome, &story_->m_wealthyHome}) {
            for (const auto* part : {&look->m_homeBackground, &look->m_door, &look->m_window, &look->m_picture,
                                     &look->m_carpet, &look->m_desk, &look->m_seat, &look->m_lamp, &look->m_person}) {
                shown.push_back((*part)->ActiveSelf());
            }
            // The fire table and the fire are switched separately under one holder, so the
            // holder's own flag would not tell which of them is on.
            GameObject* holder = look->m_firetable.Get();
            for (GameObject* part : {holder, holder->Child(0), holder->Child(1)}) shown.push_back(part->ActiveSelf());
        }
        return shown;
    }
    // The fire table and fire of one look on screen: {table, fire}.
    static std::pair<bool, bool> Fireplace(const HomeStory::HomeElement& look) {
        GameObject* holder = look.m_firetable.Get();
        // Unlike Looks(), this takes the parents into account: a child left on under a hidden
        // holder counts as not on screen.
        return {holder->Child(0)->ActiveInHierarchy(), holder->Child(1)->ActiveInHierarchy()};
    }
    // Needs save data to be present, since the pointer is followed without a check; the quitting
    // test asserts that first.
    const DataSerializeContainer& Saved() const { return *DataStorageManager::GetInstance()->SaveData(); }
    void Reopen() {
        // Closing and opening again through the hub's own handler makes the room read user_
        // afresh.
        story_->HideDialog();
        Step();
        hub_->OnClickOpenHomeStoryDialog();
        Step();
    }
    // The home and pack screens, with the player on "pack".
    Qev::ScreenManager* MakeScreens() {
        GameObject* canvas = engine::CreateUIObject("screens canvas");
        canvas->AddComponent<engine::Canvas>();
        auto* screens = GameObject::Create("screens")->AddComponent<Qev::ScreenManager>();
        for (const char* id : {"main", "pack"}) {
            GameObject* go = engine::CreateUIObject(id, canvas);
            auto* screen = go->AddComponent<Qev::Screen>();
            screen->id = id;
            // Without transitions a test can read the new screen id right after a press, with no
            // animation to wait for.
            screen->showTransition.animate = screen->hideTransition.animate = false;
            go->SetActive(false);
            screens->screens.push_back(screen);
        }
        Step();
        // Starting away from "main" is what gives the later checks for "main" their meaning: the
        // room must have changed the screen.
        screens->Show("pack");
        Step();
        return screens;
    }
    GameObject* Message(int n) const {
        const engine::Ref<GameObject>* messages[] = {&story_->m_guideStep1Msg1, &story_->m_guideStep1Msg2,
                                                     &story_->m_guideStep1Msg3};
        // Messages are numbered from 1 to 3, as in the field names, so message 1 is entry 0. Other
        // numbers are outside the array.
        return messages[n - 1]->Get();
    }
    std::string Typed(int n) const { return Message(n)->GetComponent<engine::Text>()->GetText(); }
    enum class Way { Next, NoticeContinue, EscapeOnTheLeavePanel, BackWhenComplete };
    void Leave(Way way) {
        switch (way) {
            case Way::Next: story_->OnClickBtnNext(); break;
            case Way::NoticeContinue:
                story_->ShowNotEnoughStarDialog(2);
                notice_->OnClickContinue();
                break;
            case Way::EscapeOnTheLeavePanel:
                // The first press opens the leave panel and the second leaves from it.
                PressBack();
                PressBack();
                break;
            // Leaves at once only if all marks were set before opening; in an unfinished room this
            // button opens the leave panel instead.
            case Way::BackWhenComplete: story_->OnClickBtnBack(); break;
        }
    }
    // The guide panel's children are found by position: the messages at 0, the door step at 1.
    // Reordering them in the scene builder breaks both accessors.
    GameObject* MessagePanel() const { return story_->m_guidePanel->Child(0); }
    GameObject* DoorStep() const { return story_->m_guidePanel->Child(1); }
};

TEST_F(HomeStoryTest, ANewRoomShowsTheTotalStarsTheFirstFourButtonsAndThePointerOnTheDoorLater) {
    // 2 times 3 makes 6 stars. That is above the door's price of 3, so its label is the price
    // alone, but short of the lamp's 15, which gives "6/15".
    GiveStars(2, 3);
    Open();
    ASSERT_TRUE(RoomShown());
    EXPECT_EQ(Counter(), "6");
    EXPECT_EQ(Label(Item::DOOR), "3") << "more than enough stars: the price alone";
    EXPECT_EQ(Label(Item::LAMP), "6/15");
    EXPECT_EQ(ShownButtons(), (Ints{0, 1, 2, 3}));
    EXPECT_TRUE(story_->m_btnBackObj->ActiveSelf());
    EXPECT_FALSE(story_->m_guidePanel->ActiveSelf());
    EXPECT_TRUE(story_->m_fyingSnowObj->ActiveSelf());
    EXPECT_EQ(story_->m_curPointerObj, nullptr);
    // The two waits lie on either side of the pointer's delay of about three seconds: no pointer
    // after 2.9 s, one after 3.1 s.
    Seconds(2.9f);
    EXPECT_EQ(story_->m_curPointerObj, nullptr);
    Seconds(0.2f);
    EXPECT_EQ(story_->m_curPointerObj.Get(), Pointer(Item::DOOR));
    EXPECT_TRUE(Pointer(Item::DOOR)->ActiveInHierarchy());
    for (Item other : {Item::WINDOW, Item::PICTURE, Item::FIRETABLE}) EXPECT_FALSE(Pointer(other)->ActiveSelf());
    SaveScreenshot("home_story_poor");
}

TEST_F(HomeStoryTest, TheBalanceIsTheTotalLessTheSpentAndASpentCountAboveTheTotalIsClamped) {
    struct Case {
        int used, counter, usedAfter;
    };
    GiveStars(4, 2);  // 8 stars
    // With 5 used, 3 stars are left and the window's label is "3/5". With 11 used of 8, the
    // balance is 0 rather than -3, and the stored count itself is brought down to 8.
    for (const Case c : {Case{0, 8, 0}, Case{5, 3, 5}, Case{8, 0, 8}, Case{11, 0, 8}}) {
        SCOPED_TRACE(c.used);
        user_->m_usedStarCount = c.used;
        Reopen();
        EXPECT_EQ(Counter(), std::to_string(c.counter));
        EXPECT_EQ(Label(Item::WINDOW), c.counter > 5 ? "5" : std::to_string(c.counter) + "/5");
        EXPECT_EQ(user_->m_usedStarCount, c.usedAfter);
    }
}

TEST(HomeStoryLabel, ShowsTheWayToThePriceThenThePriceAlone) {
    // The change comes one star above the price: 5 of 5 still reads "5/5", and 6 of 5 reads "5".
    const struct {
        int stars, cost;
        const char* label;
    } cases[] = {{0, 5, "0/5"}, {4, 5, "4/5"}, {5, 5, "5/5"}, {6, 5, "5"}, {10, 5, "5"}, {84, 15, "15"}};
    for (const auto& c : cases) EXPECT_EQ(HomeStory::StarLabel(c.stars, c.cost), c.label) << c.stars << " of " << c.cost;
}

TEST_F(HomeStoryTest, TheFirstGuideTellsTheStoryThenGivesThreeStarsForTheDoor) {
    user_->m_showGuideMark = true;
    hub_->ShowHomeStoryDialog();  // as the hub's start does while the first guide runs
    Step();
    ASSERT_TRUE(RoomShown());
    // These are the given stars: the test earns none, so the player's own balance is 0.
    EXPECT_EQ(Counter(), "3");
    EXPECT_EQ(Label(Item::WINDOW), "0/5") << "the other labels keep the real balance";
    EXPECT_EQ(ShownButtons(), Ints{});
    EXPECT_FALSE(story_->m_btnBackObj->ActiveSelf());
    ASSERT_TRUE(story_->m_guidePanel->ActiveSelf());
    EXPECT_TRUE(MessagePanel()->ActiveSelf());
    EXPECT_FALSE(DoorStep()->ActiveSelf());

    std::vector<std::string> story;
    for (int n = 1; n <= 3; ++n) {
        SCOPED_TRACE(n);
        for (int other = 1; other <= 3; ++other) EXPECT_EQ(Message(other)->ActiveSelf(), other == n);
        EXPECT_EQ(Typed(n), "") << "typed from the start";
        auto* typewriter = Message(n)->GetComponent<TextVerbatimDisplay>();
        // The limit of 400 frames turns a typewriter that does not stop into a failed check below
        // instead of an endless loop.
        for (int frame = 0; frame < 400 && typewriter->m_isPlaying; ++frame) Step();
        EXPECT_FALSE(typewriter->m_isPlaying);
        story.push_back(Typed(n));
        EXPECT_FALSE(story.back().empty());
        if (n == 1) SaveScreenshot("home_story_guide");
        // The typing has ended by now, so this tap moves on: to the next message after the first
        // two, and to the door step after the third.
        Tap(MessagePanel());
    }
    EXPECT_NE(story[0], story[1]);
    EXPECT_NE(story[1], story[2]);
    EXPECT_FALSE(MessagePanel()->ActiveSelf());
    ASSERT_TRUE(DoorStep()->ActiveSelf());
    SaveScreenshot("home_story_door_step");

    Tap(DoorStep());
    EXPECT_FALSE(story_->m_guidePanel->ActiveSelf());
    EXPECT_EQ(Label(Item::DOOR), "3/3");
    EXPECT_EQ(ShownButtons(), Ints{0});
    EXPECT_EQ(story_->m_curPointerObj.Get(), Pointer(Item::DOOR));
    EXPECT_TRUE(Pointer(Item::DOOR)->ActiveInHierarchy());

    Buy(Item::DOOR);
    EXPECT_TRUE(user_->m_homeStoryWealthyData.doorMark);
    EXPECT_TRUE(story_->m_wealthyHome.m_door->ActiveSelf());
    EXPECT_EQ(Counter(), "0");
    // Had the door's 3 been charged here, they would be taken from stars earned later: after
    // earning 3, the player would have a balance of 0 instead of 3.
    EXPECT_EQ(user_->m_usedStarCount, 0) << "the given stars were never the player's";
    EXPECT_TRUE(Saved().m_homeStoryWealthyData->doorMark);
    EXPECT_EQ(ShownButtons(), Ints{}) << "the buttons wait";
    // After this wait both the buttons and the pointer are back, sooner than the three seconds the
    // pointer takes in a room opened normally.
    Seconds(2);
    EXPECT_EQ(ShownButtons(), (Ints{1, 2, 3, 4}));
    EXPECT_TRUE(story_->m_btnBackObj->ActiveSelf());
    // Window and picture both cost 5: one pointer, on the later.
    EXPECT_EQ(story_->m_curPointerObj.Get(), Pointer(Item::PICTURE));
    EXPECT_FALSE(Pointer(Item::WINDOW)->ActiveSelf());
}

TEST_F(HomeStoryTest, PurchasesSpendAndSaveAndTooFewStarsOnlyOpenTheNotice) {
    GiveStars(5, 3);  // 15 stars
    Open();
    struct Purchase {
        Item item;
        bool bought;
        int counter;
        Ints shown;
    };
    // From 15 stars the door takes 3 and the window 5, which leaves 7. The fire table costs 10, so
    // it is refused with 3 missing and nothing changes. The picture takes 5 and leaves 2. Each
    // purchase removes its button and brings in the next unbought one, so four stay on show.
    const Purchase purchases[] = {
        {Item::DOOR, true, 12, {1, 2, 3, 4}},
        {Item::WINDOW, true, 7, {2, 3, 4, 5}},
        {Item::FIRETABLE, false, 7, {2, 3, 4, 5}},
        {Item::PICTURE, true, 2, {3, 4, 5, 6}},
    };
    int spent = 0;
    for (const Purchase& s : purchases) {
        SCOPED_TRACE(static_cast<int>(s.item));
        Buy(s.item);
        EXPECT_EQ(Counter(), std::to_string(s.counter));
        EXPECT_EQ(ShownButtons(), s.shown);
        if (s.bought) spent += GameConstants::HomeStoryStarCost::Of(s.item);
        EXPECT_EQ(user_->m_usedStarCount, spent);
        // Read right after each purchase, with no closing or quitting in between, so the purchase
        // itself must write the save. A refused one must leave the saved count as it was.
        EXPECT_EQ(Saved().m_usedStarCount, spent);
        EXPECT_EQ(NoticeShown(), !s.bought);
        if (!s.bought) {
            EXPECT_EQ(notice_->m_numText->GetText(), "Beat 3 more stars to unlock");
            EXPECT_FALSE(user_->m_homeStoryWealthyData.firetableMark);
            EXPECT_TRUE(story_->m_poorHome.m_firetable->Child(0)->ActiveSelf());
            // Closed here because the next purchase succeeds and expects no notice on show.
            notice_->OnClickClose();
        }
    }
    // The pulse: up to 1.2 times over 1.2 s, back over 0.3 s.
    GameObject* picture = story_->m_wealthyHome.m_picture.Get();
    // The picture was the last thing bought, so its pulse is the one running now.
    Seconds(1.2f);
    EXPECT_NEAR(picture->GetTransform()->LocalScale().x, 1.2f, 0.01f);
    Seconds(0.3f);
    EXPECT_FLOAT_EQ(picture->GetTransform()->LocalScale().x, 1.0f);
    Seconds(3);
    EXPECT_EQ(story_->m_curPointerObj.Get(), Pointer(Item::FIRE)) << "the cheapest on show, the later of two";
}

TEST_F(HomeStoryTest, ExactlyTheCostLeavesNothingAndCarpetToLampDoNotPulse) {
    GiveStars(4, 3);  // 12 stars
    auto& m = user_->m_homeStoryWealthyData;
    // Setting the marks directly spends nothing, so all 12 stars are still there for the carpet,
    // which costs exactly 12. It has to happen before Open(), or the buttons on show would start
    // at the door.
    m.doorMark = m.windowMark = m.pictureMark = m.firetableMark = m.fireMark = true;
    Open();
    ASSERT_EQ(ShownButtons(), (Ints{5, 6, 7, 8}));
    Buy(Item::CARPET);
    EXPECT_EQ(Counter(), "0");
    // Half of the 1.2 s a pulse takes to grow, when a pulsing part would already be larger than 1.
    Seconds(0.6f);
    EXPECT_FLOAT_EQ(story_->m_wealthyHome.m_carpet->GetTransform()->LocalScale().x, 1.0f);
}

TEST_F(HomeStoryTest, TheFireTableBoughtBeforeTheFireShowsTheWealthyTableOverTheColdFire) {
    GiveStars(4, 3);
    Open();
    Buy(Item::FIRETABLE);
    // Used after the purchase and again after reopening, so that the change made on the spot and
    // the look built from the marks have to agree. The pairs are {table, fire}: the table comes
    // from the wealthy look, the fire from the poor one.
    const auto check = [&] {
        EXPECT_EQ(Fireplace(story_->m_wealthyHome), std::make_pair(true, false));
        EXPECT_EQ(Fireplace(story_->m_poorHome), std::make_pair(false, true));
    };
    check();
    Reopen();
    check();
    // Number 3, the fire table, is gone from the middle, and 4, the fire, takes the free place.
    EXPECT_EQ(ShownButtons(), (Ints{0, 1, 2, 4}));
}

TEST_F(HomeStoryTest, TheNinthPurchaseCompletesTheRoomAndBackGoesHome) {
    Qev::ScreenManager* screens = MakeScreens();
    GiveStars(5, 3);
    SetAllMarks(true);
    auto& m = user_->m_homeStoryWealthyData;
    // Only the lamp has a button; the background and the person are not for sale and change when
    // the ninth furnishing is bought. Clearing their marks here lets the test see that purchase
    // set them.
    m.bgMark = m.personMark = m.lampMark = false;
    Open();
    ASSERT_EQ(ShownButtons(), Ints{8});
    EXPECT_TRUE(story_->m_poorHome.m_person->ActiveSelf());
    Seconds(3);
    ASSERT_EQ(story_->m_curPointerObj.Get(), Pointer(Item::LAMP));
    Buy(Item::LAMP);
    EXPECT_TRUE(m.bgMark && m.personMark);
    EXPECT_TRUE(story_->m_isAllBought);
    EXPECT_TRUE(story_->m_wealthyHome.m_homeBackground->ActiveSelf());
    EXPECT_FALSE(story_->m_poorHome.m_homeBackground->ActiveSelf());
    EXPECT_TRUE(story_->m_wealthyHome.m_person->ActiveSelf());
    EXPECT_FALSE(story_->m_poorHome.m_person->ActiveSelf());
    EXPECT_FALSE(story_->m_fyingSnowObj->ActiveSelf()) << "no snow in a warm room";
    // The pending call is looked up by its name, so this string has to follow any renaming of the
    // method, or the check would pass without testing anything.
    EXPECT_FALSE(story_->IsInvoking("ShowCheapestPointer"));
    EXPECT_TRUE(Saved().m_homeStoryWealthyData->personMark);

    Tap(story_->m_btnBackObj.Get());
    EXPECT_FALSE(RoomShown());
    EXPECT_FALSE(story_->m_mainPanel->ActiveSelf()) << "no leave panel once complete";
    EXPECT_EQ(screens->CurrentScreenId(), "main");
    EXPECT_TRUE(MusicPlaying());
}

TEST_F(HomeStoryTest, ARestartShowsTheSameRoom) {
    GiveStars(6, 3);
    Open();
    // The prices 3, 10 and 5 use up all 18 stars. The picture stays unbought between bought ones,
    // so the restart has to bring back a gap and not just a number of purchases.
    for (Item item : {Item::DOOR, Item::FIRETABLE, Item::WINDOW}) Buy(item);
    const std::vector<bool> before = Looks();
    const Ints buttons = ShownButtons();
    const std::string counter = Counter();
    story_->HideDialog();

    // What the next start reads back from the store.
    user_->m_homeStoryWealthyData = {};
    // With the marks and the count wiped from memory, the room can look the same below only if
    // they come back from the save.
    user_->m_usedStarCount = 0;
    DataStorageManager::GetInstance()->LoadUserData();
    DataStorageManager::GetInstance()->FlushData();
    hub_->OnClickOpenHomeStoryDialog();
    Step();
    EXPECT_EQ(Looks(), before);
    EXPECT_EQ(ShownButtons(), buttons);
    EXPECT_EQ(Counter(), counter);
}

TEST_F(HomeStoryTest, EveryWayOutPlaysTheMusicAgainAndTheSettingIsNeverTouched) {
    Step();
    for (Way way : {Way::Next, Way::NoticeContinue, Way::EscapeOnTheLeavePanel, Way::BackWhenComplete}) {
        SCOPED_TRACE(static_cast<int>(way));
        for (bool musicOn : {true, false}) {
            SCOPED_TRACE(musicOn);
            // Set before Open(), which reads the marks. The back button leaves directly only from
            // a complete room, while the other three ways are tried in an unfinished one.
            SetAllMarks(way == Way::BackWhenComplete);
            user_->m_gameSysSetting.m_musicOn = musicOn;
            // With the setting off no music is started, and leaving must not start any either,
            // which is why the last music check compares with musicOn.
            if (musicOn) music_->PlayMusic(GameConstants::MusicClipId::MC_DEFAULT_BGM);
            Open();
            EXPECT_FALSE(MusicPlaying());
            EXPECT_EQ(user_->m_gameSysSetting.m_musicOn, musicOn);
            Leave(way);
            EXPECT_FALSE(RoomShown());
            EXPECT_EQ(MusicPlaying(), musicOn);
            EXPECT_EQ(user_->m_gameSysSetting.m_musicOn, musicOn);
            // Stops the music that leaving started again, so the next round begins in silence and
            // cannot pass or fail on what this one left playing.
            music_->StopMusic();
        }
    }
}

TEST_F(HomeStoryTest, QuittingInTheRoomSavesTheMusicSettingAsThePlayerLeftIt) {
    Open();
    ASSERT_FALSE(MusicPlaying());
    engine::World::Get().NotifyPause(true);
    engine::World::Get().NotifyQuit();
    // Changed in memory after the save was written, so the true expected below can only come from
    // the save.
    user_->m_gameSysSetting.m_musicOn = false;
    DataStorageManager::GetInstance()->LoadUserData();
    ASSERT_TRUE(DataStorageManager::GetInstance()->SaveData());
    EXPECT_TRUE(Saved().m_sysSetting->m_musicOn);
}

TEST_F(HomeStoryTest, BackOpensTheLeavePanelWhoseButtonsDecorateOrPlayAndEscapeGoesHome) {
    Qev::ScreenManager* screens = MakeScreens();
    GiveStars(2, 3);
    Open();
    Tap(story_->m_btnBackObj.Get());
    ASSERT_TRUE(story_->m_mainPanel->ActiveSelf());
    EXPECT_EQ(ShownButtons(), Ints{});
    // Long enough for the pointer to have come in an open room, which makes its absence mean
    // something.
    Seconds(3);
    EXPECT_EQ(story_->m_curPointerObj, nullptr) << "no pointer while the panel shows";

    Tap("main_panel/card/help");
    EXPECT_FALSE(story_->m_mainPanel->ActiveSelf());
    EXPECT_EQ(ShownButtons(), (Ints{0, 1, 2, 3}));
    // The pointer is back as soon as the panel closes, without another three-second wait.
    EXPECT_EQ(story_->m_curPointerObj.Get(), Pointer(Item::DOOR));

    // Escape: the room's back, then off the leave panel to the main screen.
    PressBack();
    EXPECT_TRUE(story_->m_mainPanel->ActiveSelf());
    PressBack();
    EXPECT_FALSE(RoomShown());
    EXPECT_FALSE(story_->GetGameObject()->Parent()->ActiveSelf());
    EXPECT_FALSE(hub_->HasShownDialog());
    EXPECT_EQ(screens->CurrentScreenId(), "main");

    Open();
    Tap(story_->m_btnBackObj.Get());
    Tap("main_panel/card/next");
    EXPECT_FALSE(RoomShown());
    EXPECT_FALSE(hub_->HasShownDialog());
}

TEST_F(HomeStoryTest, EscapeInACompleteRoomGoesHome) {
    Qev::ScreenManager* screens = MakeScreens();
    SetAllMarks(true);
    Open();
    EXPECT_EQ(ShownButtons(), Ints{});
    EXPECT_FALSE(story_->m_fyingSnowObj->ActiveSelf());
    Seconds(3);
    EXPECT_EQ(story_->m_curPointerObj, nullptr) << "nothing to point at";
    SaveScreenshot("home_story_wealthy");
    // One press is enough here, where an unfinished room takes two, since there is no leave panel
    // in between.
    PressBack();
    EXPECT_FALSE(RoomShown());
    EXPECT_EQ(screens->CurrentScreenId(), "main");
}

TEST_F(HomeStoryTest, ABoughtFurnishingOrAnUnknownNumberTakesNoStars) {
    GiveStars(5, 3);
    Open();
    Buy(Item::DOOR);
    ASSERT_EQ(Counter(), "12");
    // 0 is the door, just bought. The others lie outside 0 to 8, and 9 is the first number past
    // the lamp.
    for (int item : {0, -1, 9, 100}) {
        SCOPED_TRACE(item);
        story_->OnClickBtnObj(item);
        EXPECT_EQ(Counter(), "12");
        EXPECT_EQ(user_->m_usedStarCount, 3);
        EXPECT_EQ(Saved().m_usedStarCount, 3);
        EXPECT_FALSE(NoticeShown());
        EXPECT_EQ(ShownButtons(), (Ints{1, 2, 3, 4}));
    }
    EXPECT_TRUE(log_.Has(engine::LogLevel::Warning, "door is bought already"));
    EXPECT_TRUE(log_.Has(engine::LogLevel::Warning, "no furnishing 9"));
}

// Marks records of the save that are not what the room wrote.
TEST_F(HomeStoryTest, ADamagedMarksRecordInTheSaveOpensAPoorerRoomWithoutACrash) {
    struct Case {
        const char* what;
        std::function<void(SnapshotWriter&)> marks;
        bool doorBought;
        int used;
    };
    // Missing marks count as not bought, so two of eleven still give the door. A mark of the wrong
    // kind or a record of another type spoils the whole save, and the used count falls to 0 with
    // it. With a null record only the marks are lost, and the 3 used stars stay.
    const Case cases[] = {
        {"two of the eleven marks", [](SnapshotWriter& w) {
             w.BeginRecord("DataStruct.HomeStoryWealthyData", 2);
             w.Field("bgMark");
             w.Bool(false);
             w.Field("doorMark");
             w.Bool(true);
         }, true, 3},
        {"a mark that is a number", [](SnapshotWriter& w) {
             w.BeginRecord("DataStruct.HomeStoryWealthyData", 1);
             w.Field("doorMark");
             w.Int32(1);
         }, false, 0},
        {"a record of another type", [](SnapshotWriter& w) {
             w.BeginRecord("DataStruct.ChatData", 0);
         }, false, 0},
        {"no record", [](SnapshotWriter& w) { w.Null(); }, false, 3},
    };
    Step();
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        SnapshotWriter w;
        // The number passed here is that of the fields that follow: the used count, then the marks
        // record, which each case writes in its own way.
        w.BeginRecord("DataSerializeContainer", 2);
        w.Field("m_usedStarCount");
        w.Int32(3);
        w.Field("m_homeStoryWealthyData");
        c.marks(w);
        engine::PreferenceStore::SetString("GameCoreData", Base64::Encode(w.Take()));
        // Without this, the door read in the first case would still be marked in the second, whose
        // save cannot be read.
        user_->m_homeStoryWealthyData = {};
        user_->m_usedStarCount = 0;
        DataStorageManager::GetInstance()->LoadUserData();
        DataStorageManager::GetInstance()->FlushData();
        GiveStars(2, 3);
        hub_->OnClickOpenHomeStoryDialog();
        Step();
        ASSERT_TRUE(RoomShown());
        EXPECT_EQ(user_->m_homeStoryWealthyData.doorMark, c.doorBought);
        EXPECT_EQ(story_->m_wealthyHome.m_door->ActiveSelf(), c.doorBought);
        EXPECT_TRUE(story_->m_poorHome.m_window->ActiveSelf());
        // 6 stars earned less the used count that was read: 3 where it survived, 6 where the save
        // was refused.
        EXPECT_EQ(Counter(), std::to_string(6 - c.used));
        story_->HideDialog();
    }
    EXPECT_TRUE(log_.Has(engine::LogLevel::Warning, "GameCoreData could not be read"));
}

TEST_F(HomeStoryTest, TheSecondGuideSpotlightsTheFirstButtonAndKnowsItsCost) {
    GiveStars(1, 3);
    user_->m_storySecondGuideCompleteMark = false;
    user_->m_homeStoryWealthyData.doorMark = true;
    // The open guide mark, the bought door and the completed level all have to be in place before
    // Open(), because the guide's cost is checked straight after it.
    game_->SetLastCompletedLevelNumber(1);
    Open();
    EXPECT_EQ(story_->m_guideItemCost, 5) << "the window, first on show";
    Seconds(3);
    EXPECT_EQ(story_->m_curPointerObj, nullptr) << "the guide points instead";
    story_->GuildOpenNotEnoughStarDialog();
    ASSERT_TRUE(NoticeShown());
    // The door's mark was set without spending, so the balance is 3 and the window's price of 5 is
    // 2 away.
    EXPECT_EQ(notice_->m_numText->GetText(), "Beat 2 more stars to unlock");
}

TEST_F(HomeStoryTest, ThePoorMotionsRunWhilePoorAndHoldOnceBought) {
    GiveStars(8, 3);
    Open();
    GameObject* curtain = story_->m_poorHome.m_window->Child(0);
    auto* sway = curtain->GetComponent<LoopTween>();
    ASSERT_NE(sway, nullptr);
    EXPECT_TRUE(sway->IsPlaying());
    const float angle = curtain->GetTransform()->LocalEulerAngles().z;
    Seconds(0.5f);
    EXPECT_NE(curtain->GetTransform()->LocalEulerAngles().z, angle) << "the curtain sways";
    // While the poor window is on show this call both stops and restarts the sway; after the
    // purchase the same call with true must do nothing.
    story_->PlayWindowPoorAnimation(false);
    EXPECT_FALSE(sway->IsPlaying());
    story_->PlayWindowPoorAnimation(true);
    EXPECT_TRUE(sway->IsPlaying());

    user_->m_homeStoryWealthyData.doorMark = true;
    Reopen();
    Buy(Item::WINDOW);
    EXPECT_FALSE(sway->IsPlaying());
    EXPECT_FALSE(sway->m_autoPlay);
    story_->PlayWindowPoorAnimation(true);
    EXPECT_FALSE(sway->IsPlaying()) << "nothing while the poor window is hidden";
    // The poor person stays until the room is complete, so buying the window must stop the
    // window's motion alone.
    EXPECT_TRUE(story_->m_poorHome.m_person->GetComponent<LoopTween>()->IsPlaying());
}

}  // namespace
}  // namespace roomtest
