/*
 * Carries out what the game does to the cells of a word, which GetWordCells supplies. Found words
 * and hints, played live or restored from a save, all end in SetCellState, which changes the cell
 * first and then animates the change. RevealWord and RevealLetter pick out unpaid coin cells
 * before that step and pass their rectangles to PayCoinCells, which pays through the game
 * controller. The glowworm effect goes around this path and edits the cells and the saved record
 * directly.
 */
#include "puzzle/word_board.h"

#include <algorithm>

#include "economy/coin_controller.h"
#include "engine/core/log.h"
#include "engine/core/routine_waits.h"
#include "engine/ui/ui_object.h"
#include "puzzle/game_controller.h"
#include "ui/lumora_ui_animation.h"

using Anim = Lumora::UIAnimation;

namespace {

constexpr float kShakeDistance = 10;
constexpr float kShakeStep = 0.05f;
constexpr int kShakePasses = 5;

engine::Color WithAlpha(engine::Color c, float a) { return {c.r, c.g, c.b, a}; }

}  // namespace

void WordBoard::ShowWord(const LevelWord& word) { RevealWord(word, true, true); }

void WordBoard::ShowLetterForHint(const LevelWord& word, int letterIndex) {
    RevealLetter(word, letterIndex, true, true);
}

void WordBoard::ShakeWord(const LevelWord& word) {
    // The shake goes on after this call returns, so it holds Refs and can pass over a cell that
    // has gone in the meantime.
    std::vector<engine::Ref<WordBoardCell>> cells;
    for (WordBoardCell* cell : GetWordCells(word)) cells.emplace_back(cell);
    StartRoutine(ShakeWordRoutine(std::move(cells), word.IsVertical()));
}

void WordBoard::ShowAllWords(const DataStruct::GcActiveLevel& level) {
    if (!level.m_gcLevelData) return;
    // Animated, but coin cells on the way pay nothing.
    for (const auto& word : level.m_gcLevelData->Words()) RevealWord(*word, true, false);
}

void WordBoard::ShowLastBoardEff(const LevelWord& word) {
    for (WordBoardCell* cell : GetWordCells(word))
        if (cell->m_lastEffObj) cell->m_lastEffObj->SetActive(true);
}

void WordBoard::ShowGlowwormBoardEff(const LevelWord& word) {
    std::vector<WordBoardCell*> cells = GetWordCells(word);
    if (cells.empty()) return;
    GameController* controller = GameController::Instance();
    LevelSaveData* record = controller && controller->CurrentActiveLevel()
                                ? controller->CurrentActiveLevel()->levelSaveData.get()
                                : nullptr;
    if (!record) {
        engine::Log::Warning("[WordBoard] The glowworm effect needs the level in play; start a level first.");
        return;
    }
    // These point into the record itself, so writing through them changes the saved progress. A
    // word without an entry gets its cells changed and nothing recorded.
    std::vector<bool>* hints = nullptr;
    if (auto it = record->HintFlags.find(word.Word()); it != record->HintFlags.end()) hints = &it->second;
    std::vector<int>* coins = nullptr;
    if (auto it = record->WordCoinIndices.find(word.Word()); it != record->WordCoinIndices.end()) coins = &it->second;

    WordBoardCell* first = cells[0];
    if (first->HasCoin()) {
        // The first letter's coin is dropped, not paid.
        first->SetHasCoin(false);
        if (first->coinObject) first->coinObject->SetActive(false);
    }
    // Set directly, without a tween and without RevealLetter's coin payment.
    first->SetState(CellState::Found);
    // If the word is still unfound at the next restore, this flag brings its first letter back as
    // a hint.
    if (hints && !hints->empty()) (*hints)[0] = true;

    // At most letters 1 to 3 get a coin: a two-letter word gets one on letter 1 only. A letter
    // that is already found or has a coin is passed over, and no later letter takes its place.
    for (size_t i = 1; i < cells.size() && i <= 3; ++i) {
        WordBoardCell* cell = cells[i];
        if (cell->CurrentState() == CellState::Found || cell->HasCoin()) continue;
        cell->SetHasCoin(true);
        if (cell->coinObject) cell->coinObject->SetActive(true);
        // A letter's slot stores the letter's own index, so slot 2 holds 2. PlaceWord looks for
        // that value when the board is built again.
        if (coins && i < coins->size()) (*coins)[i] = static_cast<int>(i);
    }
}

DataStruct::GlowwormBoardData WordBoard::GetGlowwormBoardData(const LevelWord& word) const {
    DataStruct::GlowwormBoardData data;
    data.m_word = word.Word();
    data.m_vertical = word.IsVertical();
    std::vector<WordBoardCell*> cells = GetWordCells(word);
    if (!cells.empty()) data.m_startCellObj = cells.front()->m_boardFrameObj;
    // For a word of one cell the end stays unset.
    if (cells.size() > 1) data.m_endCellObj = cells.back()->m_boardFrameObj;
    return data;
}

engine::GameObject* WordBoard::GetGcMoveBoardObj(const LevelWord& word, int letterIndex) const {
    std::vector<WordBoardCell*> cells = GetWordCells(word);
    if (letterIndex < 0 || size_t(letterIndex) >= cells.size()) return nullptr;
    return cells[size_t(letterIndex)]->m_boardFrameObj.Get();
}

void WordBoard::RevealWord(const LevelWord& word, bool animate, bool coins) {
    std::vector<WordBoardCell*> cells = GetWordCells(word);
    std::vector<engine::RectTransform*> coinRects;
    for (size_t i = 0; i < cells.size(); ++i) {
        WordBoardCell* cell = cells[i];
        // HasCoin stays true after a reveal, so the Blank state is what keeps a coin from being
        // paid again, for instance where two words cross. It has to be read before SetCellState
        // ends it.
        if (coins && cell->HasCoin() && cell->CurrentState() == CellState::Blank && cell->coinObject)
            coinRects.push_back(engine::RectOf(cell->coinObject.Get()));
        // The delay grows along the word: with 0.1 s between cells, the fourth cell starts after
        // 0.3 s.
        SetCellState(cell, CellState::Found, animate, delayBetweenCells * static_cast<float>(i));
    }
    // One payment covers the whole word.
    if (!coinRects.empty()) PayCoinCells(coinRects);
}

void WordBoard::RevealLetter(const LevelWord& word, int letterIndex, bool animate, bool coins) {
    std::vector<WordBoardCell*> cells = GetWordCells(word);
    if (letterIndex < 0 || size_t(letterIndex) >= cells.size()) {
        engine::Log::Warning("[WordBoard] Letter " + std::to_string(letterIndex) + " is outside the word \"" +
                             word.Word() + "\"; nothing is revealed.");
        return;
    }
    WordBoardCell* cell = cells[size_t(letterIndex)];
    // As in RevealWord, the test comes before the state change. Once the letter is a hint, finding
    // the word does not pay its coin again.
    if (coins && cell->HasCoin() && cell->CurrentState() == CellState::Blank && CoinController::Exists() &&
        cell->coinObject)
        PayCoinCells({engine::RectOf(cell->coinObject.Get())});
    SetCellState(cell, CellState::Hint, animate, 0);
}

void WordBoard::SetCellState(WordBoardCell* cell, CellState state, bool animate, float delay) {
    CellState old = cell->CurrentState();
    // Found is final: a hint on a crossing word cannot turn the cell back.
    if (old == CellState::Found) return;
    // Comes before the tweens, which take their target colours from what SetState has just
    // applied. Without animation this call alone gives the final look.
    cell->SetState(state);
    if (!animateInCells || !animate) return;

    auto play = [&](Anim* tween) {
        if (!tween) return;
        tween->style = Anim::UIAnimationStyle::Custom;
        tween->animationCurve = animationCurve;
        tween->startDelay = delay;
        tween->startOnFirstFrame = true;
        tween->Play();
    };
    engine::Text* letter = cell->letterText.Get();
    engine::Image* background = cell->letterBackground.Get();
    auto fadeIn = [&](engine::Graphic* g) {
        // Only the alpha runs from 0 to 1; the graphic keeps its colour.
        if (g) play(Anim::Color(g, WithAlpha(g->GetColor(), 0), WithAlpha(g->GetColor(), 1), animationDuration));
    };
    auto grow = [&]() {
        if (!letter) return;
        engine::RectTransform* rt = letter->GetRectTransform();
        play(Anim::ScaleX(rt, 0, 1, animationDuration));
        play(Anim::ScaleY(rt, 0, 1, animationDuration));
    };
    // Just three changes of state have an animation. A repeated hint, for example, matches none of
    // them and plays nothing.
    if (old == CellState::Blank && state == CellState::Hint) {
        fadeIn(letter);
        grow();
    } else if (old == CellState::Blank && state == CellState::Found) {
        fadeIn(letter);
        fadeIn(background);
        grow();
    } else if (old == CellState::Hint && state == CellState::Found) {
        // The letter is already visible here, so it changes colour instead of fading in and
        // growing again.
        fadeIn(background);
        if (letter) play(Anim::Color(letter, cell->normalTextColor, cell->foundTextColor, animationDuration));
    }
}

void WordBoard::PayCoinCells(const std::vector<engine::RectTransform*>& coinRects) {
    GameController* controller = GameController::Instance();
    if (!controller) {
        engine::Log::Warning("[WordBoard] No GameController to pay coin cells to; the coins are not paid.");
        return;
    }
    // Reading the balance on both sides of the payment gives the coin animation its start and end
    // values. Three rectangles ask for three coins. The payment itself does not depend on a
    // CoinController being there.
    int before = controller->Coins();
    controller->GiveCoins(static_cast<int>(coinRects.size()), true);
    int after = controller->Coins();
    if (CoinController* coins = CoinController::Instance()) coins->AnimateCoins(before, after, coinRects);
}

// Covers the letter and the plate, the two parts that SetCellState puts tweens on.
void WordBoard::RemoveCellTweens(WordBoardCell* cell) {
    for (engine::Component* part : {static_cast<engine::Component*>(cell->letterText.Get()),
                                    static_cast<engine::Component*>(cell->letterBackground.Get())}) {
        if (!part) continue;
        std::vector<Anim*> tweens;
        part->GetGameObject()->GetComponents<Anim>(tweens);
        for (Anim* tween : tweens) tween->Stop();
        Anim::DestroyAllAnimations(part->GetGameObject());
    }
}

// Needs the cells to be in place already. Nothing is animated or paid, since this only repeats
// earlier progress.
void WordBoard::RestoreProgress(const ActiveLevel& level) {
    if (!level.levelData || !level.levelSaveData) return;
    const LevelSaveData& record = *level.levelSaveData;
    for (const auto& word : level.levelData->Words()) {
        const auto& found = record.FoundWords;
        // A found word shows all its letters, so its hint flags need no look.
        if (std::find(found.begin(), found.end(), word->Word()) != found.end()) {
            RevealWord(*word, false, false);
            continue;
        }
        auto hints = record.HintFlags.find(word->Word());
        if (hints == record.HintFlags.end()) continue;
        for (size_t j = 0; j < hints->second.size(); ++j)
            if (hints->second[j]) RevealLetter(*word, static_cast<int>(j), false, false);
    }
}

// Moves the cells across the word's direction, neighbours opposite to each other. The first cell
// goes to 10, -10, 10, -10 and finally 0, the second to -10, 10, -10, 10 and 0, which takes 5 x
// 0.05 = 0.25 s. The offsets are positions and not steps, so the last pass brings back cells that
// rest at 0.
engine::Routine WordBoard::ShakeWordRoutine(std::vector<engine::Ref<WordBoardCell>> cells, bool vertical) {
    float sign = 1;
    for (int pass = 0; pass < kShakePasses; ++pass) {
        for (size_t j = 0; j < cells.size(); ++j) {
            // Looked up again in each pass, because a cell may go away during the wait.
            WordBoardCell* cell = cells[j].Get();
            if (!cell) continue;
            float offset = pass == kShakePasses - 1 ? 0 : (j % 2 == 0 ? sign : -sign) * kShakeDistance;
            Anim* tween = vertical ? Anim::PositionX(cell->RectT(), offset, kShakeStep)
                                   : Anim::PositionY(cell->RectT(), offset, kShakeStep);
            if (tween) tween->Play();
        }
        sign = -sign;
        co_await engine::WaitForSeconds(kShakeStep);
    }
}
