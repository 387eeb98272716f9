// GameController: hints and glowworm targets.

#include <algorithm>

#include "data/save_manager.h"
#include "data/user_data_container.h"
#include "data/user_level_data_manager.h"
#include "economy/coin_controller.h"
#include "economy/props_controller.h"
#include "engine/core/log.h"
#include "engine/core/random.h"
#include "puzzle/game_controller.h"
#include "screens/ui_controller.h"
#include "services/analysis_event_manager.h"
#include "services/log_instance.h"
#include "shell/game_screen_dialog.h"
#include "shell/sound_controller.h"

namespace {

using HintKind = GameConstants::HintKind;

// A price the table does not give: the hint cannot be bought with coins.
constexpr int kNoPrice = -1;

void PlayHintSound() {
    if (SoundController* sounds = SoundController::GetInstance()) sounds->PlaySound("hint-used");
}

// Looks the price up in the booster price table by the number behind the enum value. A missing
// table and a missing row end the same way: a warning and kNoPrice (-1). CanPay and Pay both test
// price >= 0 before comparing coins, so -1 can't pass as a cheap price; a booster still pays for
// such a hint.
int PriceOf(HintKind kind) {
    const UserDataContainer* data = UserDataContainer::Instance();
    const int id = static_cast<int>(kind);
    if (data) {
        auto it = data->m_propsPriceItemTable.find(id);
        if (it != data->m_propsPriceItemTable.end()) return it->second.m_propsPrice;
    }
    engine::Log::Warning("[GameController] The booster price table has no row " + std::to_string(id) +
                         "; that hint cannot be bought with coins.");
    return kNoPrice;
}

}  // namespace

// ---- Prices ----

void GameController::LoadPropsPriceData() {
    // Each of the three calls sets two fields to the same table price, the one asked now and the
    // one the table gives. Calling this again therefore overwrites a price that was changed in
    // between.
    InitPerTargetHintPrize();
    InitPerHintPrize();
    InitPerMultiHintPrize();
}

void GameController::InitPerTargetHintPrize() { CoinCostPerTargetHint = CoinCostPerTargetHint_s = PriceOf(HintKind::HINT_TARGET); }
void GameController::InitPerHintPrize() { CoinCostPerHint = CoinCostPerHint_s = PriceOf(HintKind::HINT); }
void GameController::InitPerMultiHintPrize() { CoinCostPerMultiHint = CoinCostPerMultiHint_s = PriceOf(HintKind::HINT_MULTI); }

// ---- Paying ----

bool GameController::CanPay(HintKind kind, int price) const {
    // Has to accept the same two ways of paying as Pay, or a player could enter the selecting mode
    // and then be refused at the tap. It changes nothing and opens no dialog.
    const DataStruct::PropsData* booster = PropsController::SelectPropsData(static_cast<int32_t>(kind));
    return (booster && booster->m_count >= 1) || (price >= 0 && coins_ >= price);
}

// Takes one booster if there is one, else the coins, else opens the store and returns None.
// Callers must stop on None, since nothing was taken. With 1 booster and 500 coins the booster
// goes and the coins stay. A null logName skips only the log line, not the payment.
GameController::Payment GameController::Pay(HintKind kind, int price, const char* logName) {
    DataStruct::PropsData* booster = PropsController::SelectPropsData(static_cast<int32_t>(kind));
    GameScreenDialog* hub = GameScreenDialog::GetInstance();
    if (hub) hub->StopPropsEffect();
    if (booster && booster->m_count >= 1) {
        --booster->m_count;
        PropsController::UpdatePropsData(*booster);
        if (hub) hub->ShowPropsBtnUI();
        if (logName) {
            LogInstance::Log(std::string("The amount of props-") + logName + " after used-props-" + logName + ":" +
                                 std::to_string(booster->m_count), true);
        }
        return Payment::Booster;
    }
    if (price >= 0 && coins_ >= price) {
        // Kept because the count-down effect needs both ends: with 120 coins and a price of 50 it
        // runs from 120 to 70, while coins_ already holds 70.
        const int before = coins_;
        coins_ -= price;
        CoinController::WithInstance("counting the coins down", [&](CoinController& coins) {
            coins.SetConsTextEffect(before, coins_, 0.5f);
        });
        if (logName) {
            LogInstance::Log(std::string("The amount of Coins after used-props-") + logName + ":" + std::to_string(coins_),
                             true);
        }
        return Payment::Coins;
    }
    if (hub) hub->ShowStoreDialog();
    return Payment::None;
}

void GameController::CountHintUse(const LevelInPlay& play) {
    // The use count is kept per main-mode level number, so hints in the second mode are left out.
    if (play.gc) return;
    if (UserLevelDataManager* levels = UserLevelDataManager::GetInstance()) {
        levels->AddUsePropsCountByLevel(play.level->LevelNumber);
    }
}

// ---- The hint ----

void GameController::ShowHint() {
    const LevelInPlay play = CurrentLevelInPlay();
    // Nothing left to show: nothing is charged, counted or sent.
    if (!play || !HasHiddenLetter(play)) return;
    // The price and the letter it shows land in one write.
    SaveManager::CommitScope together;
    if (Pay(HintKind::HINT, CoinCostPerHint, "2") == Payment::None) return;
    StartHintEffect();
    SaveManager::Commit();
}

void GameController::StartHintEffect() {
    // The level is looked up again because this method can be called without ShowHint. It takes no
    // payment itself, so a caller that wants the hint paid for must do that first.
    const LevelInPlay play = CurrentLevelInPlay();
    if (!play) return;
    CountHintUse(play);
    GiveHint(play);
    PlayHintSound();
    AnalysisEventManager::Send("used_props_2");
    LogInstance::Log("start used props 2", true);
}

void GameController::GiveHint(const LevelInPlay& play) {
    const LevelWord* word = nullptr;
    int index = -1;
    if (FindHintLetter(play, word, index)) RevealHintLetter(play, *word, index);
}

// Picks the word whose first hidden letter stands earliest, so hints open the first letters of the
// words before any second letters. With first hidden indices 2, 1 and 1 the second word wins with
// letter 1: the strict comparison leaves a tie with the earlier word. When nothing is hidden it
// returns false with a null word and index -1.
bool GameController::FindHintLetter(const LevelInPlay& play, const LevelWord*& best, int& bestIndex) const {
    best = nullptr;
    bestIndex = -1;
    for (const auto& word : play.level->Words()) {
        const int index = GetFirstHiddenLetterIndex(play, *word);
        if (index >= 0 && (bestIndex < 0 || index < bestIndex)) {
            best = word.get();
            bestIndex = index;
        }
    }
    return best != nullptr;
}

bool GameController::HasHiddenLetter(const LevelInPlay& play) const {
    const LevelWord* word = nullptr;
    int index = -1;
    return FindHintLetter(play, word, index);
}

// Returns the index of the first letter still to be shown, or -1 for a found word or one with
// nothing hidden. The hint flags give the starting point; a word without flags starts at 0.
int GameController::GetFirstHiddenLetterIndex(const LevelInPlay& play, const LevelWord& word) const {
    if (play.save->IsFound(word.Word())) return -1;
    int i = 0;
    if (const std::vector<bool>* flags = play.save->HintFlags.Get(word.Word())) {
        auto clear = std::find(flags->begin(), flags->end(), false);
        if (clear == flags->end()) return -1;
        i = int(clear - flags->begin());
    }
    // On a grid a letter can also be open because a crossing word showed it, which the flags don't
    // record. So the search moves on to the first cell that is really hidden. With flag 0 set and
    // cell 1 opened by a crossing word, the result is 2.
    if (play.gc || play.level->IsGrid()) {
        while (i < word.Length()) {
            const char16_t* cell = play.save->Cell(word.RowOf(i), word.ColOf(i));
            if (cell && *cell == LevelSaveData::kHidden) break;
            ++i;
        }
    }
    return i < word.Length() ? i : -1;
}

// The common path for showing one letter: hint, multi hint, target hint and bee letter all end
// here. It records the letter, marks each word that this completes as found, updates the board and
// checks the level last. It takes no payment and doesn't test whether the letter was already
// shown.
void GameController::RevealHintLetter(const LevelInPlay& play, const LevelWord& word, int index) {
    if (index < 0 || index >= word.Length()) return;
    std::vector<bool>* flags = play.save->HintFlags.Get(word.Word());
    // In the second mode the flags stay untouched; there the character grid alone records what is
    // shown.
    if (!play.gc && flags && size_t(index) < flags->size()) (*flags)[size_t(index)] = true;
    WordBoard* board = BoardFor(play);
    if (!play.gc && !play.level->IsGrid()) {
        // A list level has no crossing words, so a word is complete once every one of its flags is
        // set. Without flags it can't be completed by hints here.
        const bool allShown = flags && std::all_of(flags->begin(), flags->end(), [](bool f) { return f; });
        if (allShown && !play.save->IsFound(word.Word())) {
            play.save->FoundWords.push_back(word.Word());
            ShowWordOnBoard(play, word);
        }
    } else {
        // The letter must be in the grid before the two checks below, because they read the cells
        // to decide whether a word is complete.
        WriteLetterToGrid(play, word, index);
        // IsFound is asked first because TryCompleteWordFromGrid adds the word without looking for
        // it, and a second entry would upset the counts taken from FoundWords.
        if (!play.save->IsFound(word.Word()) && TryCompleteWordFromGrid(play, word)) ShowWordOnBoard(play, word);
        ShowWords(play, CollectCompletedCrossWords(play, word));
    }
    if (board) board->ShowLetterForHint(word, index);
    // Last, because it may complete the level; by then the word and its letters are recorded and
    // shown.
    CompleteWhenAllFound(play);
}

// ---- The multi hint ----

void GameController::ShowMultiHint() {
    const LevelInPlay play = CurrentLevelInPlay();
    if (!play || !HasHiddenLetter(play)) return;
    SaveManager::CommitScope together;
    if (Pay(HintKind::HINT_MULTI, CoinCostPerMultiHint, nullptr) == Payment::None) return;
    StartMultiHintEffect();
    SaveManager::Commit();
}

void GameController::StartMultiHintEffect() {
    const LevelInPlay play = CurrentLevelInPlay();
    if (!play) return;
    // The second mode goes straight to the grid version, whatever type its level reports, and its
    // use isn't counted.
    if (play.gc) {
        RevealRandomGridLetters(play, numToShowForMultiHint);
    } else {
        CountHintUse(play);
        RevealRandomLetters(play, numToShowForMultiHint);
    }
    PlayHintSound();
    AnalysisEventManager::Send("used_props_3");
    LogInstance::Log("start used props 3", true);
}

void GameController::RevealRandomLetters(const LevelInPlay& play, int count) {
    if (play.level->IsGrid()) {
        RevealRandomGridLetters(play, count);
    } else {
        RevealRandomListLetters(play, count);
    }
}

// Draws a word first and then one of its hidden letters, so each open word has the same chance
// whatever its length: with 6 letters hidden in one word and 1 in another, each is drawn half the
// time. It shows fewer than count letters when fewer are hidden.
void GameController::RevealRandomListLetters(const LevelInPlay& play, int count) {
    struct Candidate {
        const LevelWord* word;
        std::vector<int> indices;
    };
    std::vector<Candidate> candidates;
    for (const auto& word : play.level->Words()) {
        if (play.save->IsFound(word->Word())) continue;
        Candidate candidate{word.get(), {}};
        const std::vector<bool>* flags = play.save->HintFlags.Get(word->Word());
        for (int i = 0; i < word->Length(); ++i) {
            // A letter without a flag, because the word has none or too few, counts as hidden.
            if (!flags || size_t(i) >= flags->size() || !(*flags)[size_t(i)]) candidate.indices.push_back(i);
        }
        if (!candidate.indices.empty()) candidates.push_back(std::move(candidate));
    }
    // The found check stops the loop once a letter has completed the level, so the completion
    // isn't run again by a further reveal.
    for (int n = 0; n < count && !candidates.empty() && !AreAllWordsFound(play); ++n) {
        const int w = engine::Random::Range(0, int(candidates.size()));
        auto& indices = candidates[size_t(w)].indices;
        const int k = engine::Random::Range(0, int(indices.size()));
        // The index and the word pointer are copied out before the erasing below, which can remove
        // the whole candidate. The word itself belongs to the level and stays valid.
        const int index = indices[size_t(k)];
        const LevelWord* word = candidates[size_t(w)].word;
        indices.erase(indices.begin() + k);
        if (indices.empty()) candidates.erase(candidates.begin() + w);
        RevealHintLetter(play, *word, index);
    }
}

// Draws among the hidden cells, each with the same chance, so long words are favoured here, unlike
// in the list version. With count 5 and 3 hidden cells it shows 3.
void GameController::RevealRandomGridLetters(const LevelInPlay& play, int count) {
    std::vector<std::pair<int, int>> candidates;
    for (size_t r = 0; r < play.save->CharacterGrid.size(); ++r) {
        const auto& row = play.save->CharacterGrid[r];
        for (size_t c = 0; c < row.size(); ++c) {
            if (row[c] == LevelSaveData::kHidden) candidates.emplace_back(int(r), int(c));
        }
    }
    int revealed = 0;
    while (revealed < count && !candidates.empty() && !AreAllWordsFound(play)) {
        const int pick = engine::Random::Range(0, int(candidates.size()));
        const auto [row, col] = candidates[size_t(pick)];
        candidates.erase(candidates.begin() + pick);
        const char16_t* cell = play.save->Cell(row, col);
        int index = 0;
        const LevelWord* word = play.level->GetWordAtCell(row, col, index);
        // The cell is read again because the list was gathered before the first reveal. A cell
        // that is no longer hidden, or that no word covers, is dropped without using up one of
        // count. Each pass removes a candidate, so the loop ends.
        if (!cell || *cell != LevelSaveData::kHidden || !word) continue;
        RevealHintLetter(play, *word, index);
        ++revealed;
    }
}

// ---- The target hint ----

void GameController::TogglePlayerSelectingHint() {
    if (GameScreenDialog* hub = GameScreenDialog::GetInstance()) hub->StopPropsEffect();
    // A second press leaves the mode free of charge, as payment comes only with the tapped letter.
    if (playerSelectingHint_) {
        EndPlayerSelectingHint();
        return;
    }
    // Nothing is taken here; this only keeps a player who can't pay out of the mode and shows the
    // store instead.
    if (!CanPay(HintKind::HINT_TARGET, CoinCostPerTargetHint)) {
        if (GameScreenDialog* hub = GameScreenDialog::GetInstance()) hub->ShowStoreDialog();
        return;
    }
    const LevelInPlay play = CurrentLevelInPlay();
    if (!play || !HasHiddenLetter(play)) return;
    StartToggleHintEffect();
}

// Switches the mode on without checking price or hidden letters; TogglePlayerSelectingHint has
// done both. The event is sent on entering the mode, so it is sent even if no letter is chosen
// afterwards.
void GameController::StartToggleHintEffect() {
    playerSelectingHint_ = true;
    UIController::WithInstance("showing the selecting look", [](UIController& ui) { ui.UpdatePlayerSelectingHint(); });
    AnalysisEventManager::Send("used_props_1");
    LogInstance::Log("start used props 1", true);
}

void GameController::EndPlayerSelectingHint() {
    if (!playerSelectingHint_) return;
    // Cleared before the UI call, which is given no state of its own.
    playerSelectingHint_ = false;
    UIController::WithInstance("showing the normal look", [](UIController& ui) { ui.UpdatePlayerSelectingHint(); });
}

// On a list level a is the word's index and b the letter's; on a grid they are row and column. A
// tap outside, or on a letter already shown, returns before any payment and leaves the mode on, so
// the player can tap again.
void GameController::HandleBoardCellClicked(int a, int b) {
    if (!playerSelectingHint_) return;
    const LevelInPlay play = CurrentLevelInPlay();
    if (!play) return;
    const LevelWord* word = nullptr;
    int index = 0;
    if (!play.gc && !play.level->IsGrid()) {
        const auto& words = play.level->Words();
        if (a < 0 || size_t(a) >= words.size()) return;
        word = words[size_t(a)].get();
        const std::vector<bool>* flags = play.save->HintFlags.Get(word->Word());
        if (b < 0 || b >= word->Length() || play.save->IsFound(word->Word())) return;
        if (flags && size_t(b) < flags->size() && (*flags)[size_t(b)]) return;
        index = b;
    } else {
        const char16_t* cell = play.save->Cell(a, b);
        if (!cell || *cell != LevelSaveData::kHidden) return;
        // Also fills index with the letter's place in the word, which RevealHintLetter needs.
        word = play.level->GetWordAtCell(a, b, index);
        if (!word) return;
    }
    UseTargetHint(play, *word, index);
}

void GameController::UseTargetHint(const LevelInPlay& play, const LevelWord& word, int index) {
    SaveManager::CommitScope together;
    // The price is checked again: coins or boosters may have gone since the
    // mode was entered.
    if (Pay(HintKind::HINT_TARGET, CoinCostPerTargetHint, nullptr) == Payment::None) {
        // Pay has already opened the store, so only the mode is left to end.
        EndPlayerSelectingHint();
        return;
    }
    // Ended before the reveal, because that letter may complete the level and the selecting mode
    // shouldn't outlast it.
    EndPlayerSelectingHint();
    CountHintUse(play);
    RevealHintLetter(play, word, index);
    PlayHintSound();
    SaveManager::Commit();
}

// ---- Glowworm and bee letters ----

std::vector<DataStruct::GlowwormBoardData> GameController::GetGlowwormBoards(int count) {
    std::vector<DataStruct::GlowwormBoardData> boards;
    const auto& active = currentActiveLevel_;
    // The glowworm flies on the grid board only.
    if (count <= 0 || !active || !active->levelData || !active->levelData->IsGrid() || !wordBoardGrid) return boards;
    const LevelData& level = *active->levelData;
    std::vector<const LevelWord*> taken;
    for (const auto& word : level.Words()) {
        if (int(taken.size()) >= count) break;
        if (word->Length() == count + 1 && !word->HasCoinCells()) taken.push_back(word.get());
    }
    for (const auto& word : level.Words()) {
        if (int(taken.size()) >= count) break;
        if (word->Length() > count + 1 && !word->HasCoinCells()) taken.push_back(word.get());
    }
    for (const LevelWord* word : taken) {
        if (const LevelWord* found = level.FindWord(word->Word())) boards.push_back(wordBoardGrid->GetGlowwormBoardData(*found));
    }
    return boards;
}

// Shows the first letter of the named word on a grid level. It works on the main mode's level
// directly and neither charges nor counts a hint. A text that is no word of the level does
// nothing.
void GameController::StarGlowwormBoarsEff(const std::string& text) {
    const auto& active = currentActiveLevel_;
    if (!active || !active->levelData || !active->levelSaveData || !active->levelData->IsGrid()) return;
    const LevelData& level = *active->levelData;
    LevelSaveData& save = *active->levelSaveData;
    const LevelWord* word = level.FindWord(text);
    if (!word || word->Length() == 0) return;
    if (save.WordCoinIndices.empty()) save.InitWordCoinIndices(level);
    if (wordBoardGrid) wordBoardGrid->ShowGlowwormBoardEff(*word);
    if (std::vector<bool>* flags = save.HintFlags.Get(word->Word()); flags && !flags->empty()) (*flags)[0] = true;
    // Built by hand with a null gc, so the helpers below follow the main mode's path and
    // completion goes to CompleteLevel.
    const LevelInPlay play{&level, &save, nullptr};
    WriteLetterToGrid(play, *word, 0);
    // The same checks as any shown letter, so the board cannot fill up
    // without the level completing.
    if (!save.IsFound(word->Word()) && TryCompleteWordFromGrid(play, *word)) ShowWordOnBoard(play, *word);
    ShowWords(play, CollectCompletedCrossWords(play, *word));
    CompleteWhenAllFound(play);
}

void GameController::ShowBeeLetter(DataStruct::GcActiveLevel& level, const LevelWord& word, int index) {
    if (!level.m_gcLevelData || !level.m_gcLevelSaveData) return;
    // Setting gc makes RevealHintLetter use the grid, leave the hint flags alone and finish
    // through CompleteGcLevel. The pointers don't own anything, so level must live until the call
    // returns.
    const LevelInPlay play{level.m_gcLevelData.get(), level.m_gcLevelSaveData.get(), &level};
    RevealHintLetter(play, word, index);
}
