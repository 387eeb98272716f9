/*
 * Lays a level out as a grid of pooled cells. Initialize builds the pools and the layout container
 * and has to run first. Setup and SetupGc then clear the board, size the grid, fill it with empty
 * slots, put letter cells where words run and repeat the saved progress without animation.
 * slotGrid_ has a slot for every position, cellGrid_ a cell only where a word passes, so crossing
 * words share one. The reveal and shake code of the base class reaches the cells through
 * GetWordCells.
 */
#include "puzzle/word_board_grid.h"

#include <algorithm>
#include <cmath>

#include "engine/core/log.h"
#include "engine/ui/content_size_fitter.h"
#include "engine/ui/ui_object.h"
#include "foundation/debug_log_util.h"
#include "puzzle/game_controller.h"
#include "ui/lumora_ui_animation.h"

using engine::GameObject;

namespace {
constexpr int kPoolStart = 9;
}  // namespace

void WordBoardGrid::Initialize() {
    slotGrid_.clear();
    cellGrid_.clear();
    GameObject* slotTemplate = engine::CreateUIObject("cell_template", GetGameObject());
    engine::Transform* poolParent = GameObjectPool::CreatePoolContainer(GetTransform(), "pool_container");
    if (!wordBoardCellTemplate)
        engine::Log::Error("[WordBoardGrid] No cell template is set; set wordBoardCellTemplate before Initialize.");
    slotPool_.emplace(slotTemplate, kPoolStart, poolParent);
    cellPool_.emplace(wordBoardCellTemplate ? wordBoardCellTemplate->GetGameObject() : nullptr, kPoolStart, poolParent);

    GameObject* container = engine::CreateUIObject("board_container", GetGameObject());
    gridLayout_ = container->AddComponent<engine::GridLayoutGroup>();
    // Lets the container take the size that the laid-out grid asks for.
    auto* fitter = container->AddComponent<engine::ContentSizeFitter>();
    fitter->SetHorizontalFit(engine::ContentSizeFitter::FitMode::PreferredSize);
    fitter->SetVerticalFit(engine::ContentSizeFitter::FitMode::PreferredSize);
    boardContainer_ = container;
}

bool WordBoardGrid::Ready(const char* operation) const {
    if (slotPool_ && boardContainer_) return true;
    engine::Log::Error(std::string("[WordBoardGrid] ") + operation + " before Initialize; call Initialize once first.");
    return false;
}

void WordBoardGrid::Setup(const ActiveLevel& level) {
    if (!Ready("Setup")) return;
    // Cleared before the level is checked, so a level that cannot be laid out leaves an empty
    // board and not the previous one.
    Clear();
    if (!level.levelData || !LayoutGrid(*level.levelData)) return;
    BuildSlots(*level.levelData);
    // The order is fixed: cells are created inside the slots, and restoring reveals only cells
    // that already exist.
    PlaceWords(level);
    RestoreProgress(level);
}

void WordBoardGrid::SetupGc(const DataStruct::GcActiveLevel& level) {
    if (!Ready("SetupGc")) return;
    Clear();
    if (!level.m_gcLevelData || !LayoutGrid(*level.m_gcLevelData)) return;
    BuildSlots(*level.m_gcLevelData);
    PlaceWordsGc(level);
    RestoreGcProgress(level);
}

// Also works before Initialize, when there are no pools yet. The grids are emptied along with the
// pools' return, so that no lookup reaches an object that has gone back.
void WordBoardGrid::Clear() {
    if (slotPool_) slotPool_->ReturnAllObjectsToPool();
    if (cellPool_) cellPool_->ReturnAllObjectsToPool();
    slotGrid_.clear();
    cellGrid_.clear();
}

bool WordBoardGrid::LayoutGrid(const LevelData& level) {
    int rows = level.RowCount(), cols = level.ColCount();
    if (rows < 1 || cols < 1) {
        engine::Log::Warning("[WordBoardGrid] Level \"" + level.Id() + "\" has a grid of " + std::to_string(rows) +
                             " x " + std::to_string(cols) + "; a grid needs at least one row and one column.");
        return false;
    }
    engine::Vec2 size = RectT() ? RectT()->Size() : engine::Vec2{0, 0};
    float s = cellSpacing;
    // The gaps come off before dividing. A 600 x 600 board with 5 rows, 4 columns and a spacing of
    // 10 gives (600 - 40) / 5 = 112 by height and (600 - 30) / 4 = 142.5 by width; the cells
    // become 112 unless maxCellSize is smaller.
    float byHeight = (size.y - s * float(rows - 1)) / float(rows);
    float byWidth = (size.x - s * float(cols - 1)) / float(cols);
    cellSize_ = std::min({maxCellSize, byHeight, byWidth});
    // Reached when the gaps alone use up the board or it has no size. The layout still goes on,
    // with cells of size 0.
    if (!(cellSize_ > 0)) {
        engine::Log::Warning("[WordBoardGrid] The board is too small for a " + std::to_string(rows) + " x " +
                             std::to_string(cols) + " grid; its cells get no size.");
        cellSize_ = 0;
    }
    gridLayout_->SetConstraint(engine::GridLayoutGroup::Constraint::FixedColumnCount);
    gridLayout_->SetConstraintCount(cols);
    gridLayout_->SetSpacing({s, s});
    gridLayout_->SetCellSize({cellSize_, cellSize_});
    return true;
}

// Positions without a letter get a slot too, since the layout places its children one after
// another and a missing one would shift those behind it.
void WordBoardGrid::BuildSlots(const LevelData& level) {
    int rows = level.RowCount(), cols = level.ColCount();
    slotGrid_.assign(size_t(rows), {});
    for (int r = 0; r < rows; ++r) {
        for (int c = 0; c < cols; ++c) {
            GameObject* slot = slotPool_->GetObject(boardContainer_->GetTransform());
            slot->SetName("cell_" + std::to_string(r) + "_" + std::to_string(c));
            slotGrid_[size_t(r)].emplace_back(slot);
        }
    }
}

// Starts with empty references, which GetOrCreateCell reads as not made yet. The lower limit of 0
// keeps a negative count from turning into a huge size.
void WordBoardGrid::ResetCellGrid(const LevelData& level) {
    cellGrid_.assign(size_t(std::max(level.RowCount(), 0)),
                     std::vector<engine::Ref<WordBoardCell>>(size_t(std::max(level.ColCount(), 0))));
}

void WordBoardGrid::PlaceWords(const ActiveLevel& level) {
    ResetCellGrid(*level.levelData);
    GameController* controller = GameController::Instance();
    // A level completed once places no level coins on replay.
    bool levelCoins = !(controller && controller->IsLevelCompleted(*level.levelData));
    for (const auto& word : level.levelData->Words()) PlaceWord(level, *word, levelCoins);
}

// A coin comes from the saved indices or, while levelCoins is on, from the level itself. Saved
// coins therefore show even on a replay.
void WordBoardGrid::PlaceWord(const ActiveLevel& level, const LevelWord& word, bool levelCoins) {
    engine::Color color = level.packInfo ? level.packInfo->color : engine::Color::White();
    const std::vector<int>* saved = nullptr;
    if (level.levelSaveData && !level.levelSaveData->WordCoinIndices.empty()) {
        auto it = level.levelSaveData->WordCoinIndices.find(word.Word());
        if (it != level.levelSaveData->WordCoinIndices.end()) saved = &it->second;
    }
    const auto& letters = word.Letters();
    for (int k = 0; k < word.Length(); ++k) {
        // For a start at (2, 3), letter 2 of a vertical word lands on (4, 3) and that of a
        // horizontal word on (2, 5).
        int r = word.IsVertical() ? word.StartRow() + k : word.StartRow();
        int c = word.IsVertical() ? word.StartCol() : word.StartCol() + k;
        WordBoardCell* cell = GetOrCreateCell(r, c);
        if (!cell) continue;
        if (cell->letterText) cell->letterText->SetText(letters[size_t(k)]);
        if (cell->letterBackground) cell->letterBackground->SetColor(color);
        // On a crossing, a coin placed by an earlier word stays; deciding again could remove it
        // when this word has none at that letter.
        if (!cell->HasCoin()) {
            bool savedCoin = saved && std::find(saved->begin(), saved->end(), k) != saved->end();
            const auto& indices = word.CoinIndices();
            bool levelCoin = levelCoins && indices && std::find(indices->begin(), indices->end(), k) != indices->end();
            cell->SetHasCoin(savedCoin || levelCoin);
            if (cell->HasCoin()) DebugLogUtil::Log("hasCoin");
            if (cell->coinObject) cell->coinObject->SetActive(cell->HasCoin());
        }
    }
}

void WordBoardGrid::PlaceWordsGc(const DataStruct::GcActiveLevel& level) {
    ResetCellGrid(*level.m_gcLevelData);
    engine::Color color = level.m_gcPackInfo ? level.m_gcPackInfo->m_color : engine::Color::White();
    for (const auto& word : level.m_gcLevelData->Words()) {
        const auto& letters = word->Letters();
        for (int k = 0; k < word->Length(); ++k) {
            int r = word->IsVertical() ? word->StartRow() + k : word->StartRow();
            int c = word->IsVertical() ? word->StartCol() : word->StartCol() + k;
            WordBoardCell* cell = GetOrCreateCell(r, c);
            if (!cell) continue;
            if (cell->letterText) cell->letterText->SetText(letters[size_t(k)]);
            if (cell->letterBackground) cell->letterBackground->SetColor(color);
            // No coins are placed on this kind of level, and none in the save are looked at.
            cell->SetHasCoin(false);
            if (cell->coinObject) cell->coinObject->SetActive(false);
        }
    }
}

// Here hints are saved by grid position and not by word. The order of the words does not matter: a
// shared cell shown as a hint first still becomes found later, and a found one ignores the hint.
void WordBoardGrid::RestoreGcProgress(const DataStruct::GcActiveLevel& level) {
    if (!level.m_gcLevelSaveData) return;
    const LevelSaveData& record = *level.m_gcLevelSaveData;
    for (const auto& word : level.m_gcLevelData->Words()) {
        if (record.IsFound(word->Word())) {
            RevealWord(*word, false, false);
            continue;
        }
        for (int k = 0; k < word->Length(); ++k) {
            const char16_t* cell = record.Cell(word->RowOf(k), word->ColOf(k));
            // Anything but the two markers counts as a letter already shown; a position without an
            // entry is passed over.
            if (cell && *cell != LevelSaveData::kHidden && *cell != LevelSaveData::kNoCell)
                RevealLetter(*word, k, false, false);
        }
    }
}

WordBoardCell* WordBoardGrid::GetOrCreateCell(int row, int col) {
    if (row < 0 || col < 0 || size_t(row) >= cellGrid_.size() || size_t(col) >= cellGrid_[size_t(row)].size()) {
        engine::Log::Warning("[WordBoardGrid] A word reaches cell (" + std::to_string(row) + ", " +
                             std::to_string(col) + "), outside the level's grid; that letter is left out.");
        return nullptr;
    }
    auto& entry = cellGrid_[size_t(row)][size_t(col)];
    // A crossing word gets the cell that the first word made.
    if (entry) return entry.Get();
    // The slot at this position exists, because both grids are sized from the same level.
    WordBoardCell* cell = cellPool_->GetObject<WordBoardCell>(slotGrid_[size_t(row)][size_t(col)]->GetTransform());
    if (!cell) {
        engine::Log::Error("[WordBoardGrid] The cell template has no WordBoardCell; the board shows no letters.");
        return nullptr;
    }
    cell->SetRow(row);
    cell->SetCol(col);
    // A pooled cell may still carry the coin, looks and tweens of an earlier level, so these are
    // reset before PlaceWord fills it.
    cell->SetHasCoin(false);
    cell->SetOnCellClicked(OnWordBoardCellClicked);
    // Called on the cell itself, since SetCellState would refuse to leave Found.
    cell->SetState(CellState::Blank);
    engine::Vec2 own = cell->RectT()->Size();
    // One factor for both axes keeps the cell's proportions: a template of 150 x 120 in a grid
    // cell of 75 is scaled by 0.5 to 75 x 60.
    float larger = std::max(own.x, own.y);
    float scale = larger > 0 ? cellSize_ / larger : 1;
    cell->GetTransform()->SetLocalScale({scale, scale, 1});
    RemoveCellTweens(cell);
    // Entered last, so a position whose cell could not be made stays empty.
    entry = cell;
    return cell;
}

// One of the two loops covers a single row or column, so the cells come out in reading order and
// letter k sits at index k. A letter that got no cell is left out, which moves the later ones
// forward.
std::vector<WordBoardCell*> WordBoardGrid::GetWordCells(const LevelWord& word) const {
    std::vector<WordBoardCell*> out;
    for (int r = word.StartRow(); r <= word.EndRow(); ++r)
        for (int c = word.StartCol(); c <= word.EndCol(); ++c)
            if (WordBoardCell* cell = Cell(r, c)) out.push_back(cell);
    return out;
}

GameObject* WordBoardGrid::Slot(int row, int col) const {
    if (row < 0 || col < 0 || size_t(row) >= slotGrid_.size() || size_t(col) >= slotGrid_[size_t(row)].size())
        return nullptr;
    return slotGrid_[size_t(row)][size_t(col)].Get();
}

// A plain lookup: a position outside the grid and one without a letter both give nullptr, with no
// warning.
WordBoardCell* WordBoardGrid::Cell(int row, int col) const {
    if (row < 0 || col < 0 || size_t(row) >= cellGrid_.size() || size_t(col) >= cellGrid_[size_t(row)].size())
        return nullptr;
    return cellGrid_[size_t(row)][size_t(col)].Get();
}
