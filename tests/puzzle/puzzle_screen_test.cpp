// The puzzle screen mid-play, drawn: a grid level and a list level with a
// few words found, a hint letter, and the wheel held with a selection and
// the line running on to the finger. Writes screenshots/puzzle_grid.png and
// screenshots/puzzle_list.png.

#include "engine/app/input.h"
#include "puzzle_scene.h"
#include "support/ui_fixture.h"

using namespace engine;
using namespace puzzlescene;

namespace {

// Plays a grid level and a list level on the built screen with a simulated pointer, checks the
// selection while the finger is still down, and saves a picture of each. SetUp wires the wheel's
// selection event to the preview in the pack's colour. Each test has to call Play before it looks
// up a tile, since Play sets the wheel up for the level. HoldDrag then drives the wheel through
// Input one frame at a time.
class PuzzleScreenTest : public testsupport::UITest {
protected:
    void SetUp() override {
        UITest::SetUp();
        OpenBackend(1080, 1920);
        Input::Reset();
        screen_ = BuildScreen();
        // The callback reads color_ on each selection, so the colour Play stores later is the one
        // the preview gets.
        screen_.wheel->OnSelectedLettersUpdated.Subscribe([this](const std::string& letters) {
            screen_.preview->SetSelectedLetters(letters, color_);
        });
        Frame();
    }
    void TearDown() override {
        // HoldDrag never lifts the pointer and Input is shared by all tests, so a press would
        // otherwise carry over into the next one.
        Input::Reset();
        UITest::TearDown();
    }
    void Frame(int frames = 1) {
        for (int i = 0; i < frames; ++i) {
            Step(1, 1.0f / 60.0f);
            Input::EndFrame();
        }
    }
    void Play(const std::shared_ptr<ActiveLevel>& level, WordBoard* board, WordBoard* other) {
        color_ = level->packInfo->color;
        screen_.controller->SetLevel(level);
        // Both boards fill the same rectangle, so the unused one is emptied before the other draws
        // there.
        other->Clear();
        board->Setup(*level);
        screen_.wheel->Setup(*level);
        Frame();
    }
    Vec2 TileOnScreen(int tile) {
        auto* rt = screen_.wheel->LetterUIs()[size_t(tile)]->RectT();
        return ScreenPointOf(screen_.wheel->RectT(), rt->AnchoredPosition());
    }
    // Presses on the first tile, runs over the others in turn, then on to
    // `finger` without lifting.
    void HoldDrag(const std::vector<int>& tiles, Vec2 finger) {
        Input::PressPointer(TileOnScreen(tiles[0]));
        Frame();
        for (size_t i = 1; i < tiles.size(); ++i) {
            Vec2 from = TileOnScreen(tiles[i - 1]), to = TileOnScreen(tiles[i]);
            // Each hop takes four frames, at 25, 50, 75 and 100 % of the way, so the last one
            // lands exactly on the tile and the wheel sees a moving finger rather than a jump.
            for (int k = 1; k <= 4; ++k) {
                Input::MovePointer(from + (to - from) * (float(k) / 4));
                Frame();
            }
        }
        Input::MovePointer(finger);
        Frame(2);
    }
    // Gives the first tile with that letter, which is enough here because neither level repeats a
    // letter; -1 means there is none.
    int TileOf(const std::string& letter) {
        const auto& tiles = screen_.wheel->LetterUIs();
        for (size_t i = 0; i < tiles.size(); ++i)
            if (tiles[i]->letterText->GetText() == letter) return int(i);
        return -1;
    }
    const LevelWord& Word(const ActiveLevel& level, const std::string& text) {
        for (const auto& w : level.levelData->Words())
            if (w->Word() == text) return *w;
        throw std::runtime_error("no word " + text);
    }

    Screen screen_;
    Color color_ = Color::White();
};

TEST_F(PuzzleScreenTest, GridLevelMidPlay) {
    auto level = MakeLevel(GridLevelFile(), Color::Rgba8(255, 138, 76));
    Play(level, screen_.grid, screen_.list);
    screen_.title->SetText("LEVEL 12");
    screen_.grid->ShowWord(Word(*level, "PLANET"));
    screen_.grid->ShowWord(Word(*level, "ANT"));
    screen_.grid->ShowLetterForHint(Word(*level, "EAT"), 0);
    screen_.extraWords->SetNumExtraWordsFound(2);
    Frame(60);

    Vec2 centre = ScreenPointOf(screen_.wheel->RectT(), {0, 0});
    HoldDrag({TileOf("P"), TileOf("L"), TileOf("A")}, centre + Vec2{40, -90});
    EXPECT_EQ(screen_.wheel->GetSelectedWord(), "PLA");
    EXPECT_EQ(screen_.preview->selectedLettersText->GetText(), "PLA");
    EXPECT_EQ(screen_.line->Points().size(), 4u);  // three tiles and the finger
    // PLANET runs along row 0 from column 0, so column 3 holds its N. EAT starts at row 4, column
    // 0, where the hint for letter 0 appears.
    EXPECT_EQ(screen_.grid->Cell(0, 3)->CurrentState(), CellState::Found);
    EXPECT_EQ(screen_.grid->Cell(4, 0)->CurrentState(), CellState::Hint);
    SaveScreenshot("puzzle_grid");
}

TEST_F(PuzzleScreenTest, ListLevelMidPlay) {
    screen_.list->maxNumberOfColumns = 2;  // bigger letters on a phone
    auto level = MakeLevel(ListLevelFile(), Color::Rgba8(64, 186, 150), 7);
    // These two words reach the board through the save data that Setup reads, while SON below is
    // revealed by ShowWord.
    level->levelSaveData->FoundWords = {"TONE", "STONE"};
    Play(level, screen_.list, screen_.grid);
    screen_.title->SetText("LEVEL 7");
    screen_.list->ShowWord(Word(*level, "SON"));
    screen_.list->ShowLetterForHint(Word(*level, "ONSET"), 0);
    screen_.extraWords->SetNumExtraWordsFound(1);
    Frame(60);

    Vec2 centre = ScreenPointOf(screen_.wheel->RectT(), {0, 0});
    HoldDrag({TileOf("N"), TileOf("O"), TileOf("T")}, centre + Vec2{-60, -40});
    EXPECT_EQ(screen_.wheel->GetSelectedWord(), "NOT");
    SaveScreenshot("puzzle_list");
}

}  // namespace
