// Dovik's bubble on the real scene parts: the runs, their log lines and
// what follows them, the start coins after level 1 above all.

#include <gtest/gtest.h>

#include "foundation/game_constants.h"
#include "guide/dialogue_guide_dialog.h"
#include "rewards/prize_fixture.h"
#include "scenes/first_run_guides_builder.h"

namespace {

using GC = GameConstants;
using TextId = GC::LanguageTextId;
// Opens the bubble through the hub and checks what each run shows, logs and leads to.
// ShowDialogueGuideDialog gets the first text id, the number of texts, the guide type and optional
// level arguments. A level run on the all-words text with arguments leads to the start coin claim,
// and a start run ends by showing the start guide object. The fixture adds a bubble on its own
// canvas to the prize scene, and the tests move it on by a tap or by back.
constexpr int Id(TextId id) { return static_cast<int>(id); }
constexpr int kLevelGuide = static_cast<int>(GC::GuideType::LEVEL_GUIDE);
constexpr int kStartGuide = static_cast<int>(GC::GuideType::START_GUIDE);

class DialogueGuideTest : public rewardstest::PrizeTest {
protected:
    // The base setup goes first, since the rest fills in fields of hub_. The closing Step() gives
    // the new objects a frame before a test opens the bubble.
    void SetUp() override {
        PrizeTest::SetUp();
        engine::GameObject* canvas = engine::CreateUIObject("guide canvas");
        canvas->AddComponent<engine::Canvas>();
        canvas->AddComponent<engine::CanvasScaler>()->matchWidthOrHeight = 0.5f;
        hub_->m_dialogueGiudeDialog = scenes::BuildDialogueGuide(canvas)->GetGameObject();
        hub_->m_newUserGuideStartObj = Hidden("start guide");
        Step();
    }
    DialogueGuideDialog* Bubble() const { return On<DialogueGuideDialog>(hub_->m_dialogueGiudeDialog); }
    static Qev::PopupData LevelArgs() { return Qev::MakePopupData({1, false}); }
};

TEST_F(DialogueGuideTest, TheAllWordsTextWithLevelArgsGoesStraightToTheStartCoins) {
    const Qev::PopupData args = LevelArgs();
    hub_->ShowDialogueGuideDialog(Id(TextId::CONNECT_WORD_COMPLETE), 1, kLevelGuide, args);
    EXPECT_FALSE(Shown(hub_->m_dialogueGiudeDialog));
    // The check above would also pass for a bubble that opened and closed within the call; the
    // count of openings tells the two apart.
    EXPECT_EQ(Bubble()->OpenCount(), 0) << "the bubble was shown";
    EXPECT_TRUE(Logged("Click Chat  all word  complete Continue "));
    EXPECT_TRUE(user_->m_getSendCoinMark);
    EXPECT_TRUE(Shown(hub_->m_coinsContainerObj));

    ASSERT_TRUE(Shown(hub_->m_getFreePrizeDialog));
    GetPrizeDialog* claim = FreeClaim();
    EXPECT_EQ(claim->m_prize1.m_id, 4);
    EXPECT_EQ(claim->m_prize1.m_count, 200);
    EXPECT_EQ(claim->m_prizeSource, static_cast<int>(GC::PrizeSource::SEND_START_COIN));
    EXPECT_EQ(claim->m_completeData, args) << "the level-complete popup would lose its figures";
    EXPECT_FALSE(Shown(hub_->m_getPrizeDialog));
}

TEST_F(DialogueGuideTest, RunsThatOfferNothing) {
    struct Case {
        const char* name;
        int textId, count, type;
        bool args;
        const char* logged;
        bool startGuide;
    };
    // Each case misses one condition of the coin offer: the arguments, the all-words text, or the
    // level guide type. The start run still has its own ending, the start guide object.
    const Case cases[] = {
        {"the all-words text without args", Id(TextId::CONNECT_WORD_COMPLETE), 1, kLevelGuide, false,
         "Click Chat  all word  complete Continue ", false},
        {"a level run on another text", Id(TextId::CONNECT_WORD_2), 1, kLevelGuide, true,
         "Click Chat to start connect word ATE ", false},
        {"a start run of one text", Id(TextId::CHAT_GUIDE_START_1), 1, kStartGuide, false,
         "Click chat to start game ", true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // Clears what the previous case may have left, so that each result below belongs to the
        // current run.
        logLines_.clear();
        user_->m_getSendCoinMark = false;
        hub_->m_newUserGuideStartObj->SetActive(false);
        hub_->m_coinsContainerObj->SetActive(false);
        hub_->ShowDialogueGuideDialog(c.textId, c.count, c.type, c.args ? LevelArgs() : nullptr);
        // The all-words text is finished by the call itself, line logged and bubble hidden, so
        // only the other runs need a tap.
        if (c.textId != Id(TextId::CONNECT_WORD_COMPLETE)) {
            ASSERT_TRUE(Shown(hub_->m_dialogueGiudeDialog));
            EXPECT_TRUE(logLines_.empty()) << "a line logged before the tap";
            Bubble()->OnClickContinue();
        }
        EXPECT_FALSE(Shown(hub_->m_dialogueGiudeDialog));
        EXPECT_TRUE(Logged(c.logged));
        EXPECT_EQ(Shown(hub_->m_newUserGuideStartObj), c.startGuide);
        EXPECT_FALSE(Shown(hub_->m_getFreePrizeDialog));
        EXPECT_FALSE(user_->m_getSendCoinMark);
        EXPECT_FALSE(Shown(hub_->m_coinsContainerObj));
    }
}

// The text id goes up by one with each press, so the four texts must have consecutive ids. Presses
// 0 to 2 bring the next text; press 3 closes the bubble and shows the start guide object.
TEST_F(DialogueGuideTest, AStartRunShowsEachTextInTurnAndBackReadsOnToo) {
    hub_->ShowDialogueGuideDialog(Id(TextId::CHAT_GUIDE_START_1), 4, kStartGuide, nullptr);
    // Only for the screenshot: the checks below go by m_curTextId and the logged lines, not by the
    // words on show.
    Bubble()->m_contentText->SetText("Hello, I'm Dovik! My little home is cold and bare. Will you help me?");
    Step(5);
    SaveScreenshot("dialogue_guide_bubble");
    const char* lines[] = {"Click chat to start game ", "Click Chat to start connect word EAT ",
                           "Click Chat to start connect word ATE ", "Click Chat to start connect word AT "};
    for (int tap = 0; tap < 4; ++tap) {
        SCOPED_TRACE(tap);
        ASSERT_TRUE(Shown(hub_->m_dialogueGiudeDialog));
        EXPECT_EQ(Bubble()->m_curTextId, Id(TextId::CHAT_GUIDE_START_1) + tap);
        EXPECT_FALSE(Shown(hub_->m_newUserGuideStartObj));
        // Emptied before each press, so a line found afterwards was logged by that press.
        logLines_.clear();
        PressBack();
        EXPECT_TRUE(Logged(lines[tap]));
    }
    EXPECT_FALSE(Shown(hub_->m_dialogueGiudeDialog));
    EXPECT_TRUE(Shown(hub_->m_newUserGuideStartObj));
}

}  // namespace
