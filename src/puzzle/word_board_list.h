#pragma once
// WordBoardList: the answer board of list levels. Each word is a row of
// letter cells; rows stand in up to maxNumberOfColumns columns side by
// side, preferredWordsPerColumn words starting a new column. The container
// takes the size of its content and scales down to fit the board.

#include <map>
#include <optional>
#include <string>
#include <vector>

#include "engine/core/ref.h"
#include "foundation/game_object_pool.h"
#include "puzzle/word_board.h"

class WordBoardList : public WordBoard {
    ENGINE_COMPONENT(WordBoardList)

public:
    int32_t maxNumberOfColumns = 3;
    int32_t preferredWordsPerColumn = 5;
    int32_t spaceBetweenLetters = 5;
    int32_t spaceBetweenRows = 10;
    int32_t spaceBetweenColumns = 20;
    engine::Ref<WordBoardCell> wordBoardCellTemplate;

    void Initialize() override;
    void Setup(const ActiveLevel& level) override;
    // The list board has no second-mode layout: it only clears.
    void SetupGc(const DataStruct::GcActiveLevel& level) override;
    void Clear() override;
    std::vector<WordBoardCell*> GetWordCells(const LevelWord& word) const override;

    engine::GameObject* BoardContainer() const { return boardContainer_.Get(); }

private:
    void BuildBoard(const ActiveLevel& level);
    std::vector<engine::Ref<WordBoardCell>> BuildRow(const ActiveLevel& level, int wordIndex, engine::GameObject* row);
    WordBoardCell* MakeCell(engine::GameObject* row, const std::string& letter, bool coin, engine::Color color);
    engine::GameObject* CreateColumnTemplate();
    engine::GameObject* CreateRowTemplate();
    void CreateBoardContainer();
    bool Ready(const char* operation) const;

    std::optional<GameObjectPool> cellPool_, columnPool_, rowPool_, letterSlotPool_;
    engine::Ref<engine::GameObject> boardContainer_;
    std::map<std::string, std::vector<engine::Ref<WordBoardCell>>> wordCells_;
};
