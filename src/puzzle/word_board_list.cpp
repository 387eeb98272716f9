/*
 * Builds the list board as nested pooled objects: the board container holds columns, a column
 * holds rows, a row holds slots and a slot holds one cell. Initialize makes the templates, the
 * pools and the container, and has to run before a level is set up. Setup empties the board, lays
 * the words out and then restores progress onto the new cells, while SetupGc only empties it.
 * BuildBoard files each row's cells in wordCells_ under the word's text, which is where
 * GetWordCells finds them.
 */
#include "puzzle/word_board_list.h"

#include <algorithm>
#include <cmath>

#include "engine/core/log.h"
#include "engine/ui/content_size_fitter.h"
#include "engine/ui/horizontal_layout_group.h"
#include "engine/ui/ui_object.h"
#include "engine/ui/vertical_layout_group.h"
#include "ui/lumora_ui_animation.h"
#include "ui/scale_to_fit.h"

using engine::GameObject;

namespace {
constexpr int kPoolStart = 10;
}  // namespace

void WordBoardList::Initialize() {
    wordCells_.clear();
    GameObject* columnTemplate = CreateColumnTemplate();
    GameObject* rowTemplate = CreateRowTemplate();
    // A bare object without a layout group; MakeCell gives every slot its size.
    GameObject* slotTemplate = engine::CreateUIObject("cell_template", GetGameObject());
    engine::Transform* poolParent = GameObjectPool::CreatePoolContainer(GetTransform(), "pool_container");
    if (!wordBoardCellTemplate)
        engine::Log::Error("[WordBoardList] No cell template is set; set wordBoardCellTemplate before Initialize.");
    cellPool_.emplace(wordBoardCellTemplate ? wordBoardCellTemplate->GetGameObject() : nullptr, kPoolStart, poolParent);
    columnPool_.emplace(columnTemplate, kPoolStart, poolParent);
    rowPool_.emplace(rowTemplate, kPoolStart, poolParent);
    letterSlotPool_.emplace(slotTemplate, kPoolStart, poolParent);
    CreateBoardContainer();
}

GameObject* WordBoardList::CreateColumnTemplate() {
    GameObject* go = engine::CreateUIObject("column_container_template", GetGameObject());
    auto* layout = go->AddComponent<engine::VerticalLayoutGroup>();
    layout->SetSpacing(float(spaceBetweenRows));
    // The column sizes its rows from their preferred size but doesn't stretch them, so short words
    // keep short rows.
    layout->SetChildControlWidth(true);
    layout->SetChildControlHeight(true);
    layout->SetChildForceExpandWidth(false);
    layout->SetChildForceExpandHeight(false);
    return go;
}

GameObject* WordBoardList::CreateRowTemplate() {
    GameObject* go = engine::CreateUIObject("row_container_template", GetGameObject());
    auto* layout = go->AddComponent<engine::HorizontalLayoutGroup>();
    layout->SetSpacing(float(spaceBetweenLetters));
    // The row must leave its slots' sizes alone, because MakeCell sets them by hand from the cell.
    layout->SetChildControlWidth(false);
    layout->SetChildControlHeight(false);
    layout->SetChildForceExpandWidth(false);
    layout->SetChildForceExpandHeight(false);
    return go;
}

void WordBoardList::CreateBoardContainer() {
    GameObject* go = engine::CreateUIObject("board_container", GetGameObject());
    go->AddComponent<Lumora::ScaleToFit>();
    auto* layout = go->AddComponent<engine::HorizontalLayoutGroup>();
    layout->SetSpacing(float(spaceBetweenColumns));
    layout->SetChildControlWidth(true);
    layout->SetChildControlHeight(true);
    layout->SetChildForceExpandWidth(true);
    layout->SetChildForceExpandHeight(true);
    // The container takes the preferred size of its columns, so its size follows the words on the
    // board.
    auto* fitter = go->AddComponent<engine::ContentSizeFitter>();
    fitter->SetHorizontalFit(engine::ContentSizeFitter::FitMode::PreferredSize);
    fitter->SetVerticalFit(engine::ContentSizeFitter::FitMode::PreferredSize);
    boardContainer_ = go;
}

bool WordBoardList::Ready(const char* operation) const {
    // Initialize creates the container last, so once both of these exist the other three pools do
    // too.
    if (cellPool_ && boardContainer_) return true;
    engine::Log::Error(std::string("[WordBoardList] ") + operation + " before Initialize; call Initialize once first.");
    return false;
}

void WordBoardList::Setup(const ActiveLevel& level) {
    if (!Ready("Setup")) return;
    // Clearing comes before the data check, so a level without data leaves an empty board instead
    // of the previous level's words.
    Clear();
    if (!level.levelData) return;
    BuildBoard(level);
    RestoreProgress(level);
}

void WordBoardList::SetupGc(const DataStruct::GcActiveLevel& /*level*/) {
    if (Ready("SetupGc")) Clear();
}

void WordBoardList::Clear() {
    // A pool that doesn't exist yet is skipped, so this can run before Initialize.
    for (auto* pool : {&cellPool_, &columnPool_, &rowPool_, &letterSlotPool_})
        if (*pool) (*pool)->ReturnAllObjectsToPool();
    // The entries must go together with the cells, or GetWordCells would hand out cells that are
    // back in the pool.
    wordCells_.clear();
}

void WordBoardList::BuildBoard(const ActiveLevel& level) {
    const auto& words = level.levelData->Words();
    int n = static_cast<int>(words.size());
    if (n == 0) return;
    if (maxNumberOfColumns < 1 || preferredWordsPerColumn < 1) {
        engine::Log::Warning("[WordBoardList] maxNumberOfColumns and preferredWordsPerColumn must be at least 1; "
                             "the board is laid out in one column.");
    }
    // At least 1, as it divides the word count below.
    int perColumnLimit = std::max(preferredWordsPerColumn, 1);
    // Enough columns to keep to the preferred length, up to the maximum; when the maximum wins,
    // columns grow longer than preferred. Seven words at 3 per column ask for 3 columns; with a
    // maximum of 2 they get 2.
    int columns = std::min(std::max(maxNumberOfColumns, 1),
                           static_cast<int>(std::ceil(float(n) / float(perColumnLimit))));
    // The column count never exceeds n, so every column gets at least one word. Seven words in 2
    // columns give 3 each with 1 left over.
    int perColumn = static_cast<int>(std::floor(float(n) / float(columns)));
    int extra = n - perColumn * columns;
    int w = 0;
    for (int c = 0; c < columns; ++c) {
        // The leftover words go one each to the leading columns, so lengths differ by at most one:
        // 7 words in 2 columns become 4 and 3.
        int take = perColumn + (extra > 0 ? 1 : 0);
        GameObject* column = columnPool_->GetObject(boardContainer_->GetTransform());
        for (int k = 0; k < take && w + k < n; ++k) {
            GameObject* row = rowPool_->GetObject(column->GetTransform());
            // Keyed by text, so a word listed twice gets two rows but one entry, holding the later
            // row's cells.
            wordCells_[words[size_t(w + k)]->Word()] = BuildRow(level, w + k, row);
        }
        w += take;
        if (extra > 0) --extra;
    }
}

std::vector<engine::Ref<WordBoardCell>> WordBoardList::BuildRow(const ActiveLevel& level, int wordIndex,
                                                               GameObject* row) {
    const LevelWord& word = *level.levelData->Words()[size_t(wordIndex)];
    // Without pack info the letters stand on white.
    engine::Color color = level.packInfo ? level.packInfo->color : engine::Color::White();
    std::vector<engine::Ref<WordBoardCell>> cells;
    const auto& letters = word.Letters();
    for (int j = 0; j < word.Length(); ++j) {
        WordBoardCell* cell = MakeCell(row, letters[size_t(j)], word.AwardCoins(), color);
        // The cell's absence comes from the shared template, so the remaining letters are not
        // tried; the row returns what it has.
        if (!cell) break;
        // The row is the word's index in the level, not its place in the column: with columns of 4
        // and 3, the second column starts at row 4.
        cell->SetRow(wordIndex);
        cell->SetCol(j);
        cell->SetOnCellClicked(OnWordBoardCellClicked);
        cells.emplace_back(cell);
    }
    return cells;
}

WordBoardCell* WordBoardList::MakeCell(GameObject* row, const std::string& letter, bool coin, engine::Color color) {
    GameObject* slot = letterSlotPool_->GetObject(row->GetTransform());
    WordBoardCell* cell = cellPool_->GetObject<WordBoardCell>(slot->GetTransform());
    if (!cell) {
        engine::Log::Error("[WordBoardList] The cell template has no WordBoardCell; the board shows no letters.");
        return nullptr;
    }
    // The row spaces its letters by the cell's own size.
    engine::RectOf(slot)->SetSizeDelta(cell->RectT()->SizeDelta());
    // A pooled cell may have shown another letter before, so text, colour, state and coin are all
    // set again here.
    if (cell->letterText) cell->letterText->SetText(letter);
    if (cell->letterBackground) cell->letterBackground->SetColor(color);
    cell->SetState(CellState::Blank);
    cell->SetHasCoin(coin);
    if (cell->coinObject) cell->coinObject->SetActive(coin);
    RemoveCellTweens(cell);
    return cell;
}

// An unknown word gives an empty list, and cells that no longer exist are left out, so the result
// can be shorter than the word. The pointers are good for this board only: the next Clear returns
// the cells to their pool.
std::vector<WordBoardCell*> WordBoardList::GetWordCells(const LevelWord& word) const {
    std::vector<WordBoardCell*> out;
    auto it = wordCells_.find(word.Word());
    if (it == wordCells_.end()) return out;
    for (const auto& ref : it->second)
        if (WordBoardCell* cell = ref.Get()) out.push_back(cell);
    return out;
}
