// The letter wheel driven through the pointer path: selection by radius
// along the finger's path between samples, never deselecting, reporting,
// the line to the finger, the shuffle and its lock, scale entries, pooling
// and the guide's markers.

#include "engine/core/random.h"
#include "guide/new_user_guide.h"
#include "support/wheel_drag.h"
#include "ui/lumora_ui_animation.h"
#include "wheel_fixture.h"

using namespace puzzletest;

namespace {

// With four letters in order the tiles stand at top, left, bottom, right
// on a circle of radius 190 (the 4-letter wheel is 380 wide).
constexpr float kR = 190;

TEST_F(WheelTest, TilesStandCounterClockwiseFromTheTopOnTheWheelsCircle) {
    SetupLetters("WORD");
    ASSERT_EQ(wheel_->LetterUIs().size(), 4u);
    EXPECT_FLOAT_EQ(wheel_->RectT()->SizeDelta().x, 380);
    std::vector<Vec2> expected = {{0, kR}, {-kR, 0}, {0, -kR}, {kR, 0}};
    for (int i = 0; i < 4; ++i) {
        EXPECT_NEAR(TilePos(i).x, expected[size_t(i)].x, 1e-3) << i;
        EXPECT_NEAR(TilePos(i).y, expected[size_t(i)].y, 1e-3) << i;
        EXPECT_EQ(wheel_->LetterUIs()[size_t(i)]->letterText->GetText(), std::string(1, "WORD"[i]));
    }
}

struct ThresholdCase {
    float offset;
    bool selected;
};

class WheelThresholdTest : public WheelTest, public ::testing::WithParamInterface<ThresholdCase> {};

TEST_P(WheelThresholdTest, ATileExactlyAtTheRadiusIsSelectedAndOneFartherIsNot) {
    SetupLetters("WORD");
    wheel_->selectThreshold = 60;
    Press({GetParam().offset, kR});
    EXPECT_EQ(wheel_->SelectedLetterUIs().size(), GetParam().selected ? 1u : 0u);
    EXPECT_EQ(wheel_->State(), LetterWheelState::Selecting);
}

INSTANTIATE_TEST_SUITE_P(Radius, WheelThresholdTest,
                         ::testing::Values(ThresholdCase{0, true}, ThresholdCase{60, true},
                                           ThresholdCase{60.5f, false}, ThresholdCase{-60, true}));

TEST_F(WheelTest, ADragSelectsInTheOrderReachedNeverDeselectsAndReportsTheWordOnRelease) {
    SetupLetters("WORD");
    Press(TilePos(0));
    Move({-100, 100});
    Move(TilePos(1));
    Move(TilePos(0));  // back over the first tile: nothing changes
    Move(TilePos(1));
    Move(TilePos(2));
    EXPECT_EQ(wheel_->GetSelectedWord(), "WOR");
    EXPECT_TRUE(Highlighted(0) && Highlighted(1) && Highlighted(2));
    EXPECT_FALSE(Highlighted(3));
    EXPECT_EQ(updates_, (std::vector<std::string>{"W", "WO", "WOR"}));
    EXPECT_TRUE(words_.empty());

    Release(TilePos(2));
    EXPECT_EQ(words_, (std::vector<std::string>{"WOR"}));
    EXPECT_EQ(updates_.size(), 3u);  // nothing raised on release or reset
    EXPECT_EQ(wheel_->State(), LetterWheelState::Idle);
    EXPECT_TRUE(wheel_->SelectedLetterUIs().empty());
    EXPECT_FALSE(Highlighted(0));
    EXPECT_TRUE(screen_.line->Points().empty());
    EXPECT_EQ(screen_.line->GetColor(), Color::Rgba8(255, 138, 76));
    EXPECT_EQ(wheel_->LetterUIs()[0]->letterText->GetColor(), wheel_->normalTextColor);
}

// Swipes over "WORD" in order (selection radius 62), as the pointer
// delivers them: the samples of each frame, in the wheel's plane.
const Vec2 W{0, kR}, O{-kR, 0}, R{0, -kR}, D{kR, 0}, kMiddle{0, 0};

struct SwipeCase {
    const char* name;
    testsupport::SwipeFrames frames;
    std::string word;  // "" when nothing is reported
};

void PrintTo(const SwipeCase& c, std::ostream* os) { *os << c.name; }

class WheelSwipeTest : public WheelTest, public ::testing::WithParamInterface<SwipeCase> {};

TEST_P(WheelSwipeTest, EveryTileThePathCrossesJoinsOnceInTheOrderReached) {
    SetupLetters("WORD");
    testsupport::SwipeFrames onScreen;
    for (const auto& samples : GetParam().frames) {
        onScreen.emplace_back();
        for (Vec2 p : samples) onScreen.back().push_back(OnScreen(p));
    }
    testsupport::PlaySwipe(onScreen, [this] { Frame(); });
    const std::string& word = GetParam().word;
    EXPECT_EQ(words_, word.empty() ? std::vector<std::string>{} : std::vector<std::string>{word});
    std::vector<std::string> prefixes;
    for (size_t n = 1; n <= word.size(); ++n) prefixes.push_back(word.substr(0, n));
    EXPECT_EQ(updates_, prefixes);
}

INSTANTIATE_TEST_SUITE_P(
    Swipes, WheelSwipeTest,
    ::testing::Values(
        SwipeCase{"PressAndFirstMoveInOneFrame", {{W, O}, {R}}, "WOR"},
        SwipeCase{"PressOnATileAndOffTheWheelInOneFrame", {{D, {2 * kR, 0}}}, "D"},
        SwipeCase{"FastMoveCrossesATileBetweenSamples", {{W}, {O * 2 - W}, {R}}, "WOR"},
        SwipeCase{"PressAndFastMoveInOneFrame", {{W, O * 2 - W}, {R}}, "WOR"},
        // The straight path from the top to the bottom tile misses the left
        // one: only the sample between them, in the same frame, reaches it.
        SwipeCase{"EverySampleOfAFrameCounts", {{W}, {O, R}}, "WOR"},
        SwipeCase{"PressAndEverySampleInOneFrame", {{W, O, R}}, "WOR"},
        SwipeCase{"PathPassingJustInsideTheRadius", {{kMiddle}, {{-100, 61}}, {{-300, 61}}}, "O"},
        SwipeCase{"PathPassingJustOutsideTheRadius", {{kMiddle}, {{-100, 63}}, {{-300, 63}}}, ""},
        // Through the right tile, then the top one: the order crossed, not list order.
        SwipeCase{"OneMoveCrossingTwoTiles", {{kMiddle}, {{2 * kR, -kR}}, {{-kR, 2 * kR}}}, "DW"},
        SwipeCase{"BackingUpOverASelectedTileAddsNothing", {{W}, {O}, {{kR, 2 * kR}}, {D}}, "WOD"}),
    [](const auto& info) { return std::string(info.param.name); });

TEST_F(WheelTest, ThePathWalkedDuringAShuffleIsNotSweptAfterIt) {
    SetupLetters("WORD");
    data_->m_showGuideMark = true;  // the shuffle keeps the tiles where they are
    wheel_->Scramble();
    Press(kMiddle);
    Move({-2 * kR, 0});  // over the left tile while the input is locked
    Frame(2, 0.3f);      // past the 0.35 s animation
    Move({-2 * kR, -kR / 2});
    Release({-2 * kR, -kR / 2});
    EXPECT_TRUE(words_.empty());
}

TEST_F(WheelTest, TheWheelFollowsAFingerThatLeavesItsRectangle) {
    SetupLetters("WORD");
    Press(TilePos(3));
    Vec2 outside{700, 900};  // over the board, far off the wheel
    Move(outside);
    ASSERT_EQ(screen_.line->Points().size(), 2u);
    EXPECT_NEAR(screen_.line->Points()[1].x, outside.x, 1e-2);
    EXPECT_NEAR(screen_.line->Points()[1].y, outside.y, 1e-2);
    Move(TilePos(0));
    Release(outside);
    EXPECT_EQ(words_, (std::vector<std::string>{"DW"}));
}

TEST_F(WheelTest, OneMoveTakesEveryTileInRangeInListOrderNotNearestFirst) {
    SetupLetters("WORD");
    wheel_->selectThreshold = 300;
    Press({kR - 10, -20});  // nearest the right tile, in reach of three
    EXPECT_EQ(wheel_->GetSelectedWord(), "WRD");
    EXPECT_EQ(updates_, (std::vector<std::string>{"W", "WR", "WRD"}));
}

TEST_F(WheelTest, TheLineRunsOnToTheFingerOnlyBeyondTheRadius) {
    SetupLetters("WORD");
    wheel_->selectThreshold = 60;
    Press(TilePos(0));
    Move({60, kR});  // exactly at the radius: no finger point
    EXPECT_EQ(screen_.line->Points().size(), 1u);
    Move({61, kR});
    EXPECT_EQ(screen_.line->Points().size(), 2u);
    wheel_->lineFollowsFinger = false;
    Move({80, kR});
    EXPECT_EQ(screen_.line->Points().size(), 2u);  // the line is left as it was
}

TEST_F(WheelTest, AReleaseWithNothingSelectedRaisesNothingAndTheLineStaysEmpty) {
    SetupLetters("WORD");
    Press({0, 0});
    Move({5, 5});
    EXPECT_TRUE(screen_.line->Points().empty());
    Release({5, 5});
    EXPECT_TRUE(words_.empty());
    EXPECT_TRUE(updates_.empty());
}

TEST_F(WheelTest, AShuffleOfTwoLettersAlwaysTradesTheirPlaces) {
    SetupLetters("AB", false);
    for (int round = 0; round < 5; ++round) {
        Vec2 a = TilePos(0), b = TilePos(1);
        wheel_->Scramble();
        Frame(2, 0.3f);  // past the 0.35 s animation
        EXPECT_NEAR(TilePos(0).y, b.y, 1e-2) << round;
        EXPECT_NEAR(TilePos(1).y, a.y, 1e-2) << round;
    }
}

TEST_F(WheelTest, EveryPlacingMovesTheFirstTile) {
    Random::Seed(7);
    for (int round = 0; round < 20; ++round) {
        Vec2 before = wheel_->LetterUIs().empty() ? Vec2{1e6f, 0} : TilePos(0);
        SetupLetters("ABCDE", false);
        EXPECT_GE(Vec2::Distance(before, TilePos(0)), 1.0f) << round;
    }
}

TEST_F(WheelTest, AShuffleLocksInputForItsAnimationAndRefusesASecondShuffle) {
    SetupLetters("ABCD", false);
    wheel_->Scramble();
    EXPECT_TRUE(wheel_->IsScrambling());
    Frame(3);
    std::vector<Vec2> moving;
    for (int i = 0; i < 4; ++i) moving.push_back(TilePos(i));
    wheel_->Scramble();  // within 0.35 s: nothing
    SetupLetters("ABCD", false);  // nor does a setup place tiles now
    Press(TilePos(0));
    EXPECT_TRUE(wheel_->SelectedLetterUIs().empty());
    EXPECT_EQ(wheel_->State(), LetterWheelState::Selecting);
    Release(TilePos(0));
    Frame(2, 0.2f);  // past 0.35 s
    EXPECT_FALSE(wheel_->IsScrambling());
    Press(TilePos(0));
    EXPECT_EQ(wheel_->SelectedLetterUIs().size(), 1u);
}

TEST_F(WheelTest, AShuffleWhileAFingerIsDownDoesNothing) {
    SetupLetters("ABCD", false);
    Vec2 first = TilePos(0);
    Press({0, 0});
    wheel_->Scramble();
    EXPECT_FALSE(wheel_->IsScrambling());
    Frame(2, 0.3f);  // past the 0.35 s animation
    EXPECT_EQ(TilePos(0), first);
}

TEST_F(WheelTest, WhileTheGuideRunsTilesKeepLetterOrderAndAShuffleOnlyLocks) {
    auto* guide = screen_.root->AddComponent<NewUserGuide>();
    for (int i = 0; i < 3; ++i) guide->m_stepOnePoinRrecTrs.emplace_back(RectOf(CreateUIObject("marker", screen_.root)));
    screen_.controller->SetLastCompletedLevelNumber(0);
    SetupLetters("TON");
    for (int i = 0; i < 3; ++i) EXPECT_EQ(guide->m_stepOnePoinRrecTrs[size_t(i)]->AnchoredPosition(), TilePos(i));
    EXPECT_EQ(guide->m_stepNum, 1);  // the wheel had the guide pick its step
    EXPECT_NEAR(TilePos(0).y, 230, 1e-3);  // three letters: the last scale entry, 460 wide

    data_->m_showGuideMark = true;
    guide->m_stepNum = 0;
    Vec2 first = TilePos(0);
    wheel_->Scramble();
    EXPECT_TRUE(wheel_->IsScrambling());
    Frame(2, 0.3f);  // past the 0.35 s animation
    EXPECT_EQ(TilePos(0), first);
    EXPECT_EQ(guide->m_stepNum, 0);  // the animated placing leaves the guide alone
}

TEST_F(WheelTest, ScaleEntriesMatchByCountElseTheLastEntryApplies) {
    wheel_->scaleInfos = {{5, 0.9f, 500}, {4, 0.7f, 360}};
    EXPECT_FLOAT_EQ(wheel_->GetScaleInfo(5)->rectTransformSize, 500);
    EXPECT_FLOAT_EQ(wheel_->GetScaleInfo(6)->rectTransformSize, 360);  // the last, not the largest
    SetupLetters("ABCDEF");
    EXPECT_FLOAT_EQ(wheel_->RectT()->SizeDelta().x, 360);
    EXPECT_FLOAT_EQ(wheel_->LetterUIs()[0]->GetTransform()->LocalScale().x, 0.7f);

    wheel_->scaleInfos.clear();
    EXPECT_FALSE(wheel_->GetScaleInfo(4).has_value());
    SetupLetters("ABCD");
    EXPECT_FLOAT_EQ(wheel_->RectT()->SizeDelta().x, 360);  // keeps its size
    EXPECT_FLOAT_EQ(wheel_->LetterUIs()[0]->GetTransform()->LocalScale().x, 1);
}

TEST_F(WheelTest, TilesComeFromThePoolAndAreReusedFromLevelToLevel) {
    EXPECT_EQ(wheel_->LetterUIPool()->Instances().size(), 3u);
    SetupLetters("ABCDEF");
    EXPECT_EQ(wheel_->LetterUIPool()->Instances().size(), 6u);
    LetterUI* first = wheel_->LetterUIs()[0].Get();
    SetupLetters("XYZ");
    EXPECT_EQ(wheel_->LetterUIPool()->Instances().size(), 6u);
    EXPECT_EQ(wheel_->LetterUIs()[0].Get(), first);
    int active = 0;
    for (auto& go : wheel_->LetterUIPool()->Instances()) active += go->ActiveSelf();
    EXPECT_EQ(active, 3);
    SetupLetters("");
    EXPECT_TRUE(wheel_->LetterUIs().empty());
    Press({0, 0});
    Release({0, 0});
    EXPECT_TRUE(words_.empty());
}

TEST_F(WheelTest, AListenerThatStartsTheNextLevelAtOnceGetsItsTilesPlaced) {
    SetupLetters("WORD");
    wheel_->OnWordSelected.Subscribe([this](const std::string&) { SetupLetters("NEXT"); });
    Press(TilePos(0));
    Move(TilePos(1));
    Release(TilePos(1));
    ASSERT_EQ(words_.size(), 1u);
    ASSERT_EQ(wheel_->LetterUIs().size(), 4u);
    EXPECT_EQ(wheel_->LetterUIs()[0]->letterText->GetText(), "N");
    EXPECT_NEAR(TilePos(1).x, -kR, 1e-3);
    EXPECT_TRUE(wheel_->SelectedLetterUIs().empty());
}

TEST_F(WheelTest, MisuseBeforeInitializeIsReportedNotCrashed) {
    GameObject* go = CreateUIObject("bare_wheel", screen_.root);
    auto* bare = go->AddComponent<LetterWheel>();
    bare->Setup(*MakeLevel({{"letters", "AB"}}, Color::White()));
    bare->Scramble();
    EXPECT_TRUE(log_.Has(LogLevel::Error, "Setup before Initialize; call Initialize once first."));
    EXPECT_TRUE(bare->LetterUIs().empty());
}

}  // namespace
