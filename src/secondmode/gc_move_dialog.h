#pragma once
// GcMoveDialog: the bees of a second-mode level. They fly onto their board
// cells and, once the letter under them shows, on to the top bar where they
// are counted. While one flies its full-screen image holds the input.
//
// Bees numbered in the lower half show the first letter of the word they
// land on; those in the upper half, when collected, send letter effects to
// up to two hidden cells of other words.

#include <memory>
#include <vector>

#include "engine/core/component.h"
#include "engine/core/math.h"
#include "engine/core/ref.h"
#include "engine/ui/image.h"
#include "foundation/data_struct.h"
#include "secondmode/gc_move_board.h"

class LevelWord;

enum class GcMoveState { move = 0, stop = 1 };

class GcMoveDialog : public engine::Component {
    ENGINE_COMPONENT(GcMoveDialog)

public:
    using Cell = DataStruct::CellPosition;

    // Where a bee is on its way.
    enum class BeeStage { Waiting, ToCell, Resting, ToTopBar, Collected };

    void MoveStart(DataStruct::GcActiveLevel& level);
    // A level taken up again: the bees of `collected` (their collect
    // numbers) stay home and those they released fly in.
    void MoveStart(DataStruct::GcActiveLevel& level, const std::vector<int>& collected);
    // The collect numbers of the bees counted so far, in the level's order.
    std::vector<int> CollectedIndices() const;
    // The letter of `cell` shows: its resting bees fly to the top bar.
    void MoveEnd(DataStruct::CellPosition cell);
    void CloseDialog();
    void OnClickTestMove();

    void ShowBeeLetters(int row, int col);
    std::vector<Cell> ShowBeeCollectLetter(int row, int col);
    std::vector<Cell> GetBeeCollectLetter(const LevelWord& word);
    // A bee of this level belongs on the cell.
    bool CheckIsBeeLetter(Cell cell) const;
    void ShowBeeCloLetterEff(Cell from, Cell to);

    void SetMoveState(GcMoveState state);
    // Degrees of the line from b to a in the x-y plane.
    static float GetLineAngle(engine::Vec3 a, engine::Vec3 b);
    std::vector<DataStruct::GcMoveData> GetNextMoveDatas(int index) const;
    void ClearMoveObjs();
    void HideLetterEffects();

    BeeStage StageOf(Cell cell) const;

    // Set in the scene.
    engine::Ref<engine::GameObject> m_showBeeLetEffPrfb;
    engine::Ref<engine::GameObject> m_moveObjPrfb;
    engine::Ref<engine::Transform> m_startTrm;
    engine::Ref<engine::Transform> m_topBarTrm;
    engine::Ref<engine::Image> m_blockerImg;  // the dialog's own full-screen image

    engine::Ref<engine::GameObject> m_curMoveObj;
    engine::Ref<engine::GameObject> m_curEffObj;
    // In the order of the level's items; one bee per cell.
    std::vector<DataStruct::GcMoveData> m_moveDatas;
    float m_moveSeconds = 2;
    float m_effMoveSeconds = 1;
    std::vector<engine::Ref<engine::GameObject>> m_effObjs;

    // The board the bees work on; the game's controllers when unset.
    std::shared_ptr<GcMoveBoard> m_board;

private:
    GcMoveBoard& Board();
    int FindBee(Cell cell) const;
    bool LowerHalf(const DataStruct::GcMoveData& data) const;
    bool LetterShown(Cell cell) const;
    void MovetoBoardCell(size_t bee);
    void MovetoTopBar(size_t bee);
    void OnBoardCellReached(size_t bee, int round);
    void OnTopBarReached(size_t bee, int round);
    void OnLetterEffectReached(Cell to, int round);
    void Fly(engine::GameObject* what, engine::Vec3 to, float seconds, std::function<void()> arrived);

    std::vector<BeeStage> m_beeStages;  // beside m_moveDatas
    DataStruct::GcActiveLevel m_level;
    // Counts the clears, so flights of a cleared level end without effect.
    int m_round = 0;
};
