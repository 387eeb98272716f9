/*
 * Puts the puzzle screen up before each test, lets the test show a level on it, and records which
 * cells were clicked. SetUp fills the screen, takes the controller from it and points both board
 * views at one click log. GridFile builds a level's JSON with wheel letters worked out from its
 * words, and Grid turns such JSON into an active level and hands it to the controller. The coin
 * counter stays null until a test calls AddCoinCounter.
 */
#pragma once

#include <map>
#include <string>
// The puzzle screen with a controller, a coin counter and level helpers for
// the board tests. The 540 x 960 screen keeps frames cheap.

#include <string>

#include "engine/ui/ui_object.h"
#include "engine/ui/text.h"
#include "engine/ui/image.h"
#include "economy/coin_controller.h"
#include "puzzle_scene.h"
#include "support/ui_fixture.h"

namespace puzzletest {

using namespace engine;
using namespace puzzlescene;

// Wheel letters that can spell every word (a level is refused otherwise).
inline std::string LettersFor(const nlohmann::json& words) {
    // For each letter, the highest count within a single word, not the sum over the words. BEE and
    // CAB give A1 B1 C1 E2, so the wheel is ABCEE.
    std::map<char, int> most;
    for (const auto& w : words) {
        std::map<char, int> here;
        for (char c : w.value("word", std::string())) ++here[c];
        for (auto [c, n] : here) most[c] = std::max(most[c], n);
    }
    std::string letters;
    for (auto [c, n] : most) letters.append(size_t(n), c);
    // Without words there is nothing to count, so a fixed wheel keeps the letters from being
    // empty.
    return letters.empty() ? "ABC" : letters;
}

class BoardTest : public testsupport::UITest {
protected:
    void SetUp() override {
        UITest::SetUp();
        screen_ = BuildScreen();
        controller_ = screen_.controller;
        clicks_.clear();
        // Grid and list write to the same log, so a test reads its clicks the same way for either
        // view.
        screen_.grid->OnWordBoardCellClicked = [this](int r, int c) { clicks_.push_back({r, c}); };
        screen_.list->OnWordBoardCellClicked = [this](int r, int c) { clicks_.push_back({r, c}); };
        Step();
    }
    // A working coin counter: its text, the flight's target and layer, and
    // the coin template the pool copies.
    void AddCoinCounter() {
        engine::GameObject* go = engine::CreateUIObject("coin_counter", screen_.root);
        coins_ = go->AddComponent<CoinController>();
        coins_->coinsText = engine::CreateUIObject("coins_text", go)->AddComponent<engine::Text>();
        coins_->animateTo = engine::RectOf(engine::CreateUIObject("coin_target", go));
        // The layer hangs from the screen root and not from the counter, unlike the target above.
        coins_->animationContainer = engine::RectOf(engine::CreateUIObject("coin_layer", screen_.root));
        engine::GameObject* coin = engine::CreateUIObject("coin", go);
        coin->AddComponent<engine::Image>();
        coin->SetActive(false);
        coins_->coinPrefab = engine::RectOf(coin);
    }
    std::shared_ptr<ActiveLevel> Grid(const nlohmann::json& file, int levelNumber = 12) {
        auto level = MakeLevel(file, Color::Rgba8(255, 138, 76), levelNumber);
        controller_->SetLevel(level);
        return level;
    }
    static nlohmann::json GridFile(int rows, int cols, nlohmann::json words) {
        return {{"id", "g"},         {"type", 0},          {"letters", LettersFor(words)},
                {"rowCount", rows}, {"colCount", cols}, {"words", words}};
    }
    // Throws for an unknown word, so a typing mistake in a test shows up by name instead of as a
    // bad reference.
    static const LevelWord& Word(const ActiveLevel& level, const std::string& text) {
        for (const auto& w : level.levelData->Words())
            if (w->Word() == text) return *w;
        throw std::runtime_error("no word " + text);
    }
    static std::vector<CellState> States(const std::vector<WordBoardCell*>& cells) {
        std::vector<CellState> out;
        for (auto* c : cells) out.push_back(c->CurrentState());
        return out;
    }

    puzzlescene::Screen screen_;
    TestController* controller_ = nullptr;
    // Null until AddCoinCounter runs.
    CoinController* coins_ = nullptr;
    std::vector<std::pair<int, int>> clicks_;
};

}  // namespace puzzletest
