// Hints and glowworm targets of the game controller.

#include <gtest/gtest.h>

#include <filesystem>

#include "engine/core/random.h"
#include "engine/prefs/preference_store.h"
#include "puzzle/game_controller.h"
#include "puzzle_fixture.h"
#include "services/analysis_event_manager.h"

using namespace puzzletest;
using Kind = GameConstants::HintKind;

// Each test starts a game with a single level, prepares its record with Spell or by hand, uses a
// hint and then checks letters, coins, counters and events. The expected balances rest on three
// prices: 60 coins for a hint, 90 for a multi hint and 30 for a target hint.
class GameControllerHints : public PuzzleTest {
protected:
    // ANT, BEE and CAT on a list level.
    void PlayAntBeeCat(int coins = 1000) {
        // The nested braces read as one pack holding one category holding one level. The wheel
        // carries E twice because BEE needs both.
        StartGame({{{ListLevel("L1", "ANTBEEC", {"ANT", "BEE", "CAT"})}}}, "ant\n", coins);
        controller_->StartLevel(1);
    }
    // Rows: CAT across the top; COW and TOE down from its C and T.
    void PlayGrid(int coins = 1000) {
        // Row 0 reads C A T, row 1 has O at both ends and row 2 has W and E at its ends. So (2, 0)
        // is the W of COW and (2, 2) the E of TOE, the cells the tests below look at.
        StartGame({{{GridLevel("G1", "CATOWE", 3, 3,
                               {{"CAT", false, 0, 0}, {"COW", true, 0, 0}, {"TOE", true, 0, 2}})}}},
                  "ant\n", coins);
        controller_->StartLevel(1);
    }
    // A reference into the running level's record: writing through it marks a letter as shown, as
    // if a hint had opened it earlier. The word must belong to the level, since the result of Get
    // is dereferenced unchecked.
    std::vector<bool>& Flags(const std::string& word) { return *Record().HintFlags.Get(word); }
    // Reads the counter of level 1, the level these tests play. No entry reads as 0, so a test may
    // ask before a hint was counted.
    int HintsCounted() {
        auto it = user_->m_levelDataInfo.find(1);
        return it == user_->m_levelDataInfo.end() ? 0 : it->second.m_usePropsCount;
    }
    int Boosters(Kind kind) { return PropsController::SelectPropsData(static_cast<int>(kind))->m_count; }
};

TEST_F(GameControllerHints, HintOpensTheEarliestHiddenLetterOfTheLeastShownWord) {
    PlayAntBeeCat();
    // ANT is out because it is found. BEE's first hidden letter is now at index 1 and CAT's at
    // index 0, so the first hint must go to CAT.
    Record().FoundWords = {"ANT"};
    Flags("BEE")[0] = true;
    controller_->ShowHint();
    EXPECT_EQ(Flags("CAT"), (std::vector<bool>{true, false, false}));
    // A tie at index 1: BEE comes first in the word order.
    controller_->ShowHint();
    EXPECT_EQ(Flags("BEE"), (std::vector<bool>{true, true, false}));
    EXPECT_EQ(analytics_.Sent(), (std::vector<std::string>{"used_props_2", "used_props_2"}));
    EXPECT_EQ(HintsCounted(), 2);
}

// Opening the last blank of a grid word finds that word without spelling it, and here that also
// ends the level.
TEST_F(GameControllerHints, HintSkipsLettersCrossingWordsShowed) {
    PlayGrid();
    Spell("CAT");
    Spell("TOE");
    *Record().Cell(1, 0) = u'O';  // COW: C from CAT, O shown before
    controller_->ShowHint();
    EXPECT_EQ(*Record().Cell(2, 0), u'W');
    // The flags mark what a hint opened. C came from CAT and O was written into the grid, so only
    // W is flagged.
    EXPECT_EQ(Flags("COW"), (std::vector<bool>{false, false, true}));
    EXPECT_EQ(Record().FoundWords, (std::vector<std::string>{"CAT", "TOE", "COW"}));
    EXPECT_EQ(controller_->LastCompletedLevelNumber(), 1);
}

// One row of the payment table: what the player holds before the hint, what is left after it, and
// whether a letter was opened. The name becomes part of the test's name, so it must be unique and
// made of letters and digits.
struct PaymentCase {
    const char* name;
    int boosters;
    int coins;
    int boostersAfter;
    int coinsAfter;
    bool revealed;
};

class GameControllerHintPayment : public GameControllerHints, public ::testing::WithParamInterface<PaymentCase> {};

TEST_P(GameControllerHintPayment, PaysWithABoosterThenCoinsElseOpensTheStore) {
    const PaymentCase& c = GetParam();
    PlayAntBeeCat(c.coins);
    SetBoosters(static_cast<int>(Kind::HINT), c.boosters);
    controller_->ShowHint();
    EXPECT_EQ(Boosters(Kind::HINT), c.boostersAfter);
    EXPECT_EQ(controller_->Coins(), c.coinsAfter);
    // Nothing is found or shown yet, so all three words tie at index 0 and ANT, first in the word
    // order, gets the letter.
    EXPECT_EQ(Flags("ANT")[0], c.revealed);
    // A hint that could not be paid leaves no trace: neither the counter nor the events may move.
    EXPECT_EQ(HintsCounted(), c.revealed ? 1 : 0);
    EXPECT_EQ(analytics_.Sent().size(), c.revealed ? 1u : 0u);
}

// The last two rows stand on both sides of the price: 60 coins pay and leave 0, while 59 are
// refused and stay. The second row shows that a booster goes first and leaves all 500 coins alone.
INSTANTIATE_TEST_SUITE_P(Payment, GameControllerHintPayment,
                         ::testing::Values(PaymentCase{"Booster", 3, 0, 2, 0, true},
                                           PaymentCase{"BoosterBeforeCoins", 1, 500, 0, 500, true},
                                           PaymentCase{"ExactPrice", 0, 60, 0, 0, true},
                                           PaymentCase{"OneCoinShort", 0, 59, 0, 59, false}),
                         [](const auto& info) { return std::string(info.param.name); });

TEST_F(GameControllerHints, HintWithNothingLeftChargesNothing) {
    PlayAntBeeCat(500);
    // With a booster and enough coins at hand payment would succeed, so only the lack of hidden
    // letters can stop the hints.
    SetBoosters(static_cast<int>(Kind::HINT_MULTI), 1);
    // Written straight into the record, so no judging runs: the level stays active, with no letter
    // left to show and no completion event.
    Record().FoundWords = {"ANT", "BEE", "CAT"};
    controller_->ShowHint();
    controller_->ShowMultiHint();
    controller_->TogglePlayerSelectingHint();
    EXPECT_EQ(controller_->Coins(), 500);
    EXPECT_EQ(Boosters(Kind::HINT_MULTI), 1);
    EXPECT_EQ(HintsCounted(), 0);
    EXPECT_FALSE(controller_->PlayerSelectingHint());
    EXPECT_TRUE(analytics_.Sent().empty());
}

TEST_F(GameControllerHints, HintShowingTheLastLetterCompletesTheLevel) {
    PlayAntBeeCat();
    Record().FoundWords = {"ANT", "BEE"};
    // Only the T of CAT is hidden, so one hint fills the last open word.
    Flags("CAT") = {true, true, false};
    controller_->ShowHint();
    EXPECT_EQ(controller_->LastCompletedLevelNumber(), 1);
    // Completing a level drops its saved record.
    EXPECT_EQ(controller_->GetLevelSaveData("L1"), nullptr);
}

TEST_F(GameControllerHints, MultiHintRevealsWhatIsLeftAndCompletes) {
    PlayGrid();
    // Asks for more letters than are left, so the reveal has to stop early.
    controller_->numToShowForMultiHint = 5;
    Spell("CAT");
    Spell("COW");
    // T, O, E of TOE: T stands already, two blanks remain.
    controller_->ShowMultiHint();
    // The price, then the category prize of its only level.
    EXPECT_EQ(controller_->Coins(), 1000 - 90 + 50);
    // The balance above comes to 960: the full price of 90 is due although only two of the five
    // letters could be shown.
    EXPECT_EQ(controller_->LastCompletedLevelNumber(), 1);
    // The level's event comes before the hint's own, because the reveal completes the level before
    // the use of the hint is reported.
    EXPECT_EQ(analytics_.Sent(), (std::vector<std::string>{"Level_01", "used_props_3"}));
}

TEST_F(GameControllerHints, MultiHintOnAListNeverPicksFoundWordsOrShownLetters) {
    // The picks are random, so a single run could pass by luck. Twenty fixed seeds make a bad pick
    // likely to show and a failure repeatable.
    for (uint64_t seed = 1; seed <= 20; ++seed) {
        engine::Random::Seed(seed);
        engine::World::Reset();
        // The hint saved its letters: each seed starts on an empty folder.
        engine::PreferenceStore::ResetForTesting();
        // On a missing file remove just returns false, so it does not matter which of the two were
        // written.
        for (const char* file : {"save.json", "prefs.json"}) std::filesystem::remove(data_ / file);
        PlayAntBeeCat();
        controller_->numToShowForMultiHint = 3;
        Record().FoundWords = {"ANT"};
        Flags("BEE")[0] = true;
        controller_->ShowMultiHint();
        EXPECT_EQ(Flags("ANT"), (std::vector<bool>{false, false, false}));
        int shown = 0;
        for (const auto& word : {"BEE", "CAT"}) {
            for (bool flag : Flags(word)) shown += flag ? 1 : 0;
        }
        // One letter was shown before and three are new. Picking the shown B again, or a letter of
        // ANT, would leave the sum below 4. Five letters are hidden at the start, so three can
        // always be found.
        EXPECT_EQ(shown, 1 + 3) << "seed " << seed;
    }
}

TEST_F(GameControllerHints, TargetHintToggledOnAndOffPaysNothing) {
    PlayGrid(100);
    controller_->TogglePlayerSelectingHint();
    EXPECT_TRUE(controller_->PlayerSelectingHint());
    controller_->TogglePlayerSelectingHint();
    EXPECT_FALSE(controller_->PlayerSelectingHint());
    EXPECT_EQ(controller_->Coins(), 100);
    // The event belongs to switching the mode on, before any payment; switching it off sends
    // nothing.
    EXPECT_EQ(analytics_.Sent(), std::vector<std::string>{"used_props_1"});
}

TEST_F(GameControllerHints, TargetHintRevealsTheTappedBlankCell) {
    PlayGrid(100);
    Spell("CAT");
    controller_->TogglePlayerSelectingHint();
    controller_->HandleBoardCellClicked(0, 1);  // shown by CAT
    controller_->HandleBoardCellClicked(0, 7);  // outside the grid
    // A tap that cannot be served costs nothing and keeps the mode on, so the player can tap
    // again.
    EXPECT_TRUE(controller_->PlayerSelectingHint());
    EXPECT_EQ(controller_->Coins(), 100);
    controller_->HandleBoardCellClicked(2, 2);
    EXPECT_FALSE(controller_->PlayerSelectingHint());
    EXPECT_EQ(*Record().Cell(2, 2), u'E');
    // T was already there from CAT and O is still blank, so the flag stands for the tapped cell
    // alone. The price takes the balance from 100 to 70.
    EXPECT_EQ(Flags("TOE"), (std::vector<bool>{false, false, true}));
    EXPECT_EQ(controller_->Coins(), 70);
    EXPECT_EQ(HintsCounted(), 1);
}

TEST_F(GameControllerHints, TargetHintOnAListSkipsFoundWordsAndShownLetters) {
    PlayAntBeeCat(100);
    Record().FoundWords = {"ANT"};
    Flags("BEE")[1] = true;
    controller_->TogglePlayerSelectingHint();
    // On a list level the row is the word's index and the column the letter's index, so (2, 2)
    // further down is the T of CAT.
    controller_->HandleBoardCellClicked(0, 0);  // ANT, found
    controller_->HandleBoardCellClicked(1, 1);  // BEE's shown E
    controller_->HandleBoardCellClicked(5, 0);  // no such word
    EXPECT_TRUE(controller_->PlayerSelectingHint());
    controller_->HandleBoardCellClicked(2, 2);
    EXPECT_EQ(Flags("CAT"), (std::vector<bool>{false, false, true}));
    EXPECT_EQ(controller_->Coins(), 70);
}

TEST_F(GameControllerHints, TargetHintChecksThePriceAgainOnTheTap) {
    // Exactly the price, so the mode opens and the later loss of coins is what makes the tap fail.
    PlayGrid(30);
    controller_->TogglePlayerSelectingHint();
    ASSERT_TRUE(controller_->PlayerSelectingHint());
    controller_->GiveCoinsIAP(-30);  // spent elsewhere meanwhile
    controller_->HandleBoardCellClicked(2, 2);
    EXPECT_EQ(*Record().Cell(2, 2), u' ');
    EXPECT_EQ(controller_->Coins(), 0);
    EXPECT_EQ(HintsCounted(), 0);
    // A failed payment ends the mode, unlike a tap on a cell that has nothing to reveal.
    EXPECT_FALSE(controller_->PlayerSelectingHint());
}

TEST_F(GameControllerHints, TargetHintModeEndsWhenALevelLoads) {
    PlayGrid(30);
    controller_->TogglePlayerSelectingHint();
    // Loading the level that is already running is enough to end the mode.
    controller_->StartLevel(1);
    EXPECT_FALSE(controller_->PlayerSelectingHint());
    controller_->HandleBoardCellClicked(2, 2);
    EXPECT_EQ(*Record().Cell(2, 2), u' ');
    // The coins would still have paid for a letter, so the unchanged balance shows that the tap
    // was ignored.
    EXPECT_EQ(controller_->Coins(), 30);
}

TEST_F(GameControllerHints, TargetHintWithoutBoosterOrCoinsOpensNoMode) {
    // One coin below the price. The mode is refused at the toggle, before a cell is tapped, and no
    // event is sent.
    PlayGrid(29);
    controller_->TogglePlayerSelectingHint();
    EXPECT_FALSE(controller_->PlayerSelectingHint());
    EXPECT_TRUE(analytics_.Sent().empty());
}

TEST_F(GameControllerHints, GlowwormTargetsTakeExactLengthThenLongerWords) {
    StartGame({{{GridLevel("G1", "ABCDEFGHIJKLMN", 9, 9,
                           {{"ABCDEF", false, 0, 0},
                            {"GHIJ", false, 2, 0},
                            {"AGHIJK", false, 4, 0, {1}},
                            {"KLMN", false, 6, 0},
                            {"BCDEFG", false, 8, 0},
                            {"CDEFGH", true, 0, 8}})}}});
    controller_->StartLevel(1);
    std::vector<std::string> words;
    for (const auto& board : controller_->GetGlowwormBoards(3)) words.push_back(board.m_word);
    // The two four-letter words come first, in file order, although ABCDEF stands before them in
    // the file. The third place goes to ABCDEF, the first of the longer words.
    EXPECT_EQ(words, (std::vector<std::string>{"GHIJ", "KLMN", "ABCDEF"}));
    EXPECT_EQ(controller_->GetGlowwormBoards(0).size(), 0u);
}

TEST_F(GameControllerHints, GlowwormLetterThatFillsTheBoardCompletesTheLevel) {
    PlayGrid();
    Spell("CAT");
    Spell("TOE");
    // COW lacks only its first letter? C stands from CAT; fill O and W by hand.
    *Record().Cell(1, 0) = u'O';
    *Record().Cell(2, 0) = u'W';
    // Taken out again so that C is the only letter COW lacks, whatever CAT had put there.
    Record().CharacterGrid[0][0] = u' ';
    // Lower case on purpose: the word must be matched without regard to case.
    controller_->StarGlowwormBoarsEff("cow");
    EXPECT_EQ(Record().CharacterGrid[0][0], u'C');
    EXPECT_TRUE(Flags("COW")[0]);
    // COW was the last word open, so the one letter finds it and completes the level.
    EXPECT_EQ(controller_->LastCompletedLevelNumber(), 1);
}

TEST_F(GameControllerHints, GlowwormOnAListLevelDoesNothing) {
    PlayAntBeeCat();
    EXPECT_TRUE(controller_->GetGlowwormBoards(2).empty());
    // The word exists in the level, so it is the list layout that makes the call do nothing.
    controller_->StarGlowwormBoarsEff("CAT");
    EXPECT_EQ(Flags("CAT")[0], false);
}
