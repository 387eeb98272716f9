// The bees of a second-mode level on the real grid board: their flights,
// the letters they give away, their chains and the input blocker.

#include <gtest/gtest.h>

#include <set>

#include "data/user_data_container.h"
#include "gc_move_dialog_fixture.h"

namespace {

using gcbees::Bee;
using Stage = GcMoveDialog::BeeStage;

// Follows each bee from its flight to a cell, through its rest there, to its flight to the top
// bar, where it is counted. MoveStart sets the bees going; after that, a letter shown on a bee's
// cell reaches the dialog through the board's NotifyShown and sends a resting bee on. Each flight
// takes about two seconds, so waits of 2.05 s mean one flight has ended. The blocker and
// m_isMoving are held while bees fly and released when they rest or are done, except after the
// last bee of a won level.
class GcBees : public gcbees::GcBeeTest {};

// Bees 1 and 2 are the lower half of four, 3 and 4 the upper.
std::vector<GcCollectItemInfo> FourBees() {
    // Bees 1, 3 and 4 sit past the first letter of their words and bee 2 on the first letter of
    // CAT, so both halves and both kinds of cell are covered. None has a predecessor, so all four
    // start together.
    return {Bee(1, 0, 1), Bee(2, 2, 0), Bee(3, 4, 1), Bee(4, 6, 2)};
}

TEST_F(GcBees, FourBeesLandAndOnlyTheLowerHalfShowsTheFirstLetterOfAFreeWordStart) {
    Build(FourBees());
    Start();
    EXPECT_TRUE(Blocking());
    EXPECT_TRUE(user_->m_gameCopyData.m_isMoving);
    // At 1.9 s the bees are still in flight, and 0.2 s later they must have landed, which brackets
    // the two-second flight.
    Run(1.9f);
    EXPECT_EQ(Stage(0, 1), Stage::ToCell);
    EXPECT_FALSE(Shown(0, 0));
    Run(0.2f);
    for (auto [row, col] : {std::pair{0, 1}, {2, 0}, {4, 1}, {6, 2}}) {
        SCOPED_TRACE(row);
        EXPECT_EQ(Stage(row, col), Stage::Resting);
        const engine::Vec3 at = BeeAt(row, col)->GetTransform()->Position();
        const engine::Vec3 cell = board_->BoardAt({row, col})->GetTransform()->Position();
        EXPECT_NEAR(at.x, cell.x, 0.5f);
        EXPECT_NEAR(at.y, cell.y, 0.5f);
    }
    EXPECT_FALSE(Blocking());
    EXPECT_FALSE(user_->m_gameCopyData.m_isMoving);
    EXPECT_TRUE(Shown(0, 0)) << "bee 1 shows the B of BEE";
    EXPECT_FALSE(Shown(2, 0)) << "bee 2 sits on the first letter of CAT itself";
    EXPECT_FALSE(Shown(4, 0)) << "bee 3 is in the upper half";
    EXPECT_FALSE(Shown(6, 0)) << "bee 4 is in the upper half";
    EXPECT_EQ(Collected(), 0);
}

TEST_F(GcBees, ABeeLandingOnAShownLetterGoesStraightOnAndCounts) {
    Build({Bee(1, 0, 1), Bee(2, 2, 1)});
    Reveal("BEE", 1);  // before the bees start
    Start();
    Run(1.0f);
    Reveal("CAT", 1);  // while its bee is on the way
    // The letter already shows, but a bee in flight is not turned round; it finishes its way to
    // the cell and leaves from there.
    EXPECT_EQ(Stage(2, 1), Stage::ToCell);
    Run(1.05f);
    EXPECT_EQ(Stage(0, 1), Stage::ToTopBar);
    EXPECT_EQ(Stage(2, 1), Stage::ToTopBar);
    EXPECT_TRUE(Blocking());
    EXPECT_EQ(Collected(), 0);
    // The count rises when a bee reaches the top bar, not when it leaves its cell, so a second
    // full flight has to pass.
    Run(2.05f);
    EXPECT_EQ(Collected(), 2);
    EXPECT_EQ(board_->updates, 2);
    EXPECT_FALSE(BeeAt(0, 1)->ActiveSelf());
    EXPECT_FALSE(BeeAt(2, 1)->ActiveSelf());
    EXPECT_FALSE(Blocking());
}

TEST_F(GcBees, ABeeLeavingIsCountedOnceHoweverOftenItsLetterIsSet) {
    Build({Bee(1, 0, 1), Bee(2, 2, 1)});
    Start();
    Run(2.05f);
    Reveal("BEE", 1);
    // Reveal has already sent the bee off, so this notice and the one a second later find it on
    // its way and must not start or count it again.
    board_->NotifyShown();  // a found word sets the letter again
    Run(1.0f);
    board_->NotifyShown();
    Run(1.05f);
    EXPECT_EQ(Collected(), 1);
    EXPECT_EQ(board_->updates, 1);
}

TEST_F(GcBees, AnUpperBeeSendsTwoLettersToCellsOfOtherWordsWhenCollected) {
    Build(FourBees());
    Start();
    Run(2.05f);
    // Taken before the bee is collected, since bee 1 has already shown the B of BEE; the loop
    // below can then tell the new letters from the old.
    const std::set<std::pair<int, int>> before = [&] {
        std::set<std::pair<int, int>> shown;
        for (int r = 0; r < 7; ++r)
            for (int c = 0; c < 3; ++c)
                if (Shown(r, c)) shown.insert({r, c});
        return shown;
    }();
    Reveal("TEA", 1);
    ASSERT_EQ(moves_->m_effObjs.size(), 2u);
    for (auto& effect : moves_->m_effObjs) EXPECT_TRUE(effect->ActiveSelf());
    // The letters appear within about a second, while the effect objects stay a little longer and
    // are hidden by 1.2 s.
    Run(1.05f);
    std::set<int> rows;
    for (int r = 0; r < 7; ++r)
        for (int c = 0; c < 3; ++c)
            if (Shown(r, c) && !before.count({r, c}) && !(r == 4 && c == 1)) {
                rows.insert(r);
                EXPECT_NE(c, 2) << "a drawn cell is never a word's last letter";
                EXPECT_NE(r, 4) << "never the bee's own word";
            }
    // Words lie one to a row, so two different rows prove two different words; two letters in one
    // word would give a single row.
    EXPECT_EQ(rows.size(), 2u) << "two letters, from two words";
    Run(0.15f);
    for (auto& effect : moves_->m_effObjs) EXPECT_FALSE(effect->ActiveSelf());
}

TEST_F(GcBees, ALevelWhoseOtherWordsAreAllShownGetsNoLetterEffects) {
    // One bee is the upper half of one.
    Build({Bee(1, 4, 1)});
    // With these three words fully shown and the bee's own word excluded, no cell is left to
    // receive a letter, so no effect object is made.
    for (const char* word : {"ANT", "BEE", "CAT"}) RevealWord(word);
    Start();
    Run(2.05f);
    EXPECT_EQ(Stage(4, 1), Stage::Resting);
    EXPECT_FALSE(Shown(4, 0)) << "an upper bee shows no first letter";
    Reveal("TEA", 1);
    EXPECT_TRUE(moves_->m_effObjs.empty());
    Run(2.05f);
    EXPECT_EQ(Collected(), 1);
}

// Collects the chain 1 -> 2 with the level won or not before the last bee.
class GcBeeChain : public gcbees::GcBeeTest, public ::testing::WithParamInterface<bool> {};

TEST_P(GcBeeChain, TheLastBeeOfAChainReleasesTheBlockerUnlessTheLevelIsWon) {
    const bool won = GetParam();
    // The last argument names the predecessor's index: bee 2 starts once bee 1 has been collected.
    Build({Bee(1, 0, 1), Bee(2, 2, 1, 1)});
    Start();
    EXPECT_FALSE(BeeAt(2, 1)->ActiveSelf()) << "bee 2 waits for bee 1";
    EXPECT_EQ(Stage(2, 1), Stage::Waiting);
    Run(2.05f);
    EXPECT_FALSE(Blocking());
    Reveal("BEE", 1);
    EXPECT_TRUE(Blocking());
    // Bee 1 reaches the top bar in this time and bee 2 sets off at once, so the blocker stays on
    // across the handover.
    Run(2.05f);
    EXPECT_EQ(Collected(), 1);
    EXPECT_TRUE(BeeAt(2, 1)->ActiveSelf());
    EXPECT_EQ(Stage(2, 1), Stage::ToCell);
    EXPECT_TRUE(Blocking()) << "bee 2 is on its way";
    Run(2.05f);
    EXPECT_FALSE(Blocking());
    // Set just before the last bee leaves, so both runs share the same steps up to here and differ
    // in the ending alone.
    user_->m_gameCopyData.m_levelWon = won;
    Reveal("CAT", 1);
    Run(2.05f);
    EXPECT_EQ(Collected(), 2);
    EXPECT_EQ(Blocking(), won);
    EXPECT_EQ(user_->m_gameCopyData.m_isMoving, won);
}

INSTANTIATE_TEST_SUITE_P(WonOrNot, GcBeeChain, ::testing::Bool());

TEST_F(GcBees, ABeeWhosePredecessorNeverComesStaysHidden) {
    // No bee has index 9, so nothing can ever release bee 2.
    Build({Bee(1, 0, 1), Bee(2, 2, 1, 9)});
    Start();
    Run(2.05f);
    Reveal("CAT", 1);  // its own letter shows: it still has not started
    Reveal("BEE", 1);
    // Long enough for bee 1 to reach the top bar and for a follower to fly in, had one been
    // released.
    Run(4.1f);
    EXPECT_EQ(Collected(), 1);
    EXPECT_FALSE(BeeAt(2, 1)->ActiveSelf());
    EXPECT_EQ(Stage(2, 1), Stage::Waiting);
    EXPECT_TRUE(moves_->GetNextMoveDatas(1).empty());
    EXPECT_EQ(moves_->GetNextMoveDatas(9).size(), 1u);
}

TEST_F(GcBees, ClosingMidFlightEndsTheFlightsAndClearingTwiceIsHarmless) {
    Build(FourBees());
    Start();
    Run(1.0f);
    std::vector<engine::Ref<engine::GameObject>> bees;
    // References are kept outside m_moveDatas, so the test can still ask after the clearing
    // whether the bee objects are gone.
    for (const auto& data : moves_->m_moveDatas) bees.push_back(data.m_moveObj);
    moves_->CloseDialog();
    moves_->ClearMoveObjs();
    EXPECT_FALSE(moves_->GetGameObject()->ActiveSelf());
    EXPECT_FALSE(user_->m_gameCopyData.m_isMoving) << "the next level's words would never refresh the bees";
    EXPECT_FALSE(Blocking());
    // Runs past the point where the flights would have landed, so an end step left behind by a
    // cleared flight would show a letter or raise the count.
    Run(3.0f);
    for (auto& bee : bees) EXPECT_FALSE(bee) << "a bee outlived the level";
    EXPECT_EQ(board_->updates, 0);
    EXPECT_FALSE(Shown(0, 0)) << "a cleared bee showed a letter";

    Start();  // played again
    EXPECT_EQ(moves_->m_moveDatas.size(), 4u);
    Run(2.05f);
    EXPECT_TRUE(Shown(0, 0));
}

TEST_F(GcBees, BeesOnACellTakenOrOffTheBoardAreLeftOutWithALogLine) {
    // Bee 2 shares the cell of bee 1, and bee 3 lies in row 1, which has no word. The first bee on
    // a cell keeps it, so bees 1 and 4 remain.
    Build({Bee(1, 0, 1), Bee(2, 0, 1), Bee(3, 1, 1), Bee(4, 2, 1)});
    Start();
    EXPECT_EQ(moves_->m_moveDatas.size(), 2u);
    EXPECT_TRUE(log_.Has(engine::LogLevel::Warning, "second bee on cell (0, 1)"));
    EXPECT_TRUE(log_.Has(engine::LogLevel::Warning, "Cell (1, 1) is not on the board"));
    Run(2.05f);
    EXPECT_EQ(Stage(2, 1), Stage::Resting);
}

TEST_F(GcBees, ALevelWithoutBeesLeavesTheBoardFree) {
    Build({});
    user_->m_gameCopyData.m_isMoving = true;  // left by the level before
    Start();
    EXPECT_TRUE(moves_->m_moveDatas.empty());
    EXPECT_FALSE(user_->m_gameCopyData.m_isMoving);
    EXPECT_FALSE(Blocking());
}

TEST(GcLineAngle, AnglesOfTheLineBetweenTwoPoints) {
    // The angle is that of a as seen from b, in degrees: {3, 3} from {1, 1} is the offset (2, 2),
    // hence 45. The z values play no part, and two points that coincide in x and y give 0.
    const struct {
        engine::Vec3 a, b;
        float degrees;
    } cases[] = {
        {{1, 0, 0}, {0, 0, 0}, 0},      {{0, 1, 0}, {0, 0, 0}, 90},      {{-1, 0, 0}, {0, 0, 0}, 180},
        {{0, -1, 0}, {0, 0, 0}, -90},   {{3, 3, 0}, {1, 1, 0}, 45},      {{-1, -1, 0}, {0, 0, 0}, -135},
        {{-1, 1, 0}, {0, 0, 0}, 135},   {{2, 2, 9}, {2, 2, -4}, 0},  // one point in x and y
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.degrees);
        EXPECT_NEAR(GcMoveDialog::GetLineAngle(c.a, c.b), c.degrees, 1e-3f);
    }
    // Straight left must come out as exactly 180, not -180.
    EXPECT_EQ(GcMoveDialog::GetLineAngle({-5, 2, 0}, {0, 2, 0}), 180.0f);
}

}  // namespace
