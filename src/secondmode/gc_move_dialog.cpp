/*
 * Runs each bee through its stages by chained flights. MoveStart builds one bee per usable cell
 * and launches those with nothing to wait for; landing on the cell leads to a rest or straight to
 * the top bar, and arrival there counts the bee and launches the ones that named it as
 * predecessor. MoveEnd wakes a resting bee from outside. m_moveDatas and m_beeStages are parallel
 * and must grow and empty together, since flights refer to bees by index. m_round tells a flight
 * whether that index still belongs to its level.
 */
#include "secondmode/gc_move_dialog.h"

#include <algorithm>
#include <string>

#include "data/user_data_container.h"
#include "engine/core/game_object.h"
#include "engine/core/log.h"
#include "engine/tween/tween_shortcuts.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/ui_object.h"
#include "secondmode/game_copy_main.h"
#include "secondmode/gc_level_data_ex.h"

namespace {

std::string Named(DataStruct::CellPosition cell) {
    return "(" + std::to_string(cell.x) + ", " + std::to_string(cell.y) + ")";
}

}  // namespace

GcMoveBoard& GcMoveDialog::Board() {
    // Created on first use, so a board assigned to m_board beforehand is the one that stays in
    // use.
    if (!m_board) m_board = std::make_shared<GcControllerMoveBoard>();
    return *m_board;
}

int GcMoveDialog::FindBee(Cell cell) const {
    for (size_t i = 0; i < m_moveDatas.size(); ++i)
        if (m_moveDatas[i].m_boardCellPos.x == cell.x && m_moveDatas[i].m_boardCellPos.y == cell.y)
            return static_cast<int>(i);
    return -1;
}

bool GcMoveDialog::CheckIsBeeLetter(Cell cell) const { return FindBee(cell) >= 0; }

GcMoveDialog::BeeStage GcMoveDialog::StageOf(Cell cell) const {
    const int bee = FindBee(cell);
    // A cell without a bee reads as Collected, the same as one whose bee is done; CheckIsBeeLetter
    // tells the two apart.
    return bee < 0 ? BeeStage::Collected : m_beeStages[size_t(bee)];
}

bool GcMoveDialog::LowerHalf(const DataStruct::GcMoveData& data) const {
    // Halves by integer division over the bees placed, not the items in the level: with 5 bees the
    // limit is 2, so numbers up to 2 are lower and 3 to 5 upper. The list must be complete before
    // this is asked.
    return data.m_index <= static_cast<int>(m_moveDatas.size()) / 2;
}

void GcMoveDialog::MoveStart(DataStruct::GcActiveLevel& level) { MoveStart(level, {}); }

void GcMoveDialog::MoveStart(DataStruct::GcActiveLevel& level, const std::vector<int>& collected) {
    GetGameObject()->SetActive(true);
    // Clearing raises m_round, so flights from the previous start find their number out of date
    // and do nothing.
    if (!m_moveDatas.empty()) ClearMoveObjs();
    m_moveDatas.clear();
    m_beeStages.clear();
    m_level = level;
    // A level whose bees all wait, or has none, starts with the board free.
    SetMoveState(GcMoveState::stop);
    if (!level.m_gclevelDataEx || !m_moveObjPrfb) return;
    for (const GcCollectItemInfo& item : level.m_gclevelDataEx->m_collectItems) {
        // Such levels are refused when read; a bee more here could never be caught.
        if (FindBee(item.m_cell) >= 0) {
            engine::Log::Warning("[GcMoveDialog] A second bee on cell " + Named(item.m_cell) + " is left out.");
            continue;
        }
        engine::GameObject* board = Board().BoardAt(item.m_cell);
        if (!board) {
            engine::Log::Warning("[GcMoveDialog] Cell " + Named(item.m_cell) + " is not on the board; its bee is left out.");
            continue;
        }
        engine::GameObject* bee = engine::GameObject::Instantiate(m_moveObjPrfb.Get(), GetGameObject());
        bee->SetActive(true);
        engine::Transform* t = bee->GetTransform();
        if (m_startTrm) t->SetLocalPosition(m_startTrm->LocalPosition());
        t->SetLocalScale({1, 1, 1});
        t->SetLocalEulerAngles({0, 0, 0});
        // Sizes the bee to the parent of the board object, not to the board object itself; without
        // a rect on either side it keeps the prefab's size.
        engine::RectTransform* size = board->Parent() ? engine::RectOf(board->Parent()) : nullptr;
        if (auto* rect = engine::RectOf(bee); rect && size) {
            rect->SetSizeWithCurrentAnchors(engine::Axis::Horizontal, size->Size().x);
            rect->SetSizeWithCurrentAnchors(engine::Axis::Vertical, size->Size().y);
        }
        m_curMoveObj = bee;
        DataStruct::GcMoveData data;
        data.m_index = item.m_collectIndex;
        data.m_moveObj = bee;
        data.m_boardObj = board;
        data.m_boardCellPos = item.m_cell;
        data.m_preIndex = item.m_preItemIndex;
        m_moveDatas.push_back(data);
        m_beeStages.push_back(BeeStage::Waiting);
    }
    auto counted = [&collected](int index) {
        return std::find(collected.begin(), collected.end(), index) != collected.end();
    };
    for (size_t i = 0; i < m_moveDatas.size(); ++i) {
        // A bee already counted keeps its place in the numbering, out of sight.
        if (counted(m_moveDatas[i].m_index)) {
            m_beeStages[i] = BeeStage::Collected;
            m_moveDatas[i].m_moveObj->SetActive(false);
        }
    }
    // Flights start only once the list is whole. With collected = {1}, a bee 2 whose m_preIndex is
    // 1 flies at once, while a bee 3 waiting on 2 is hidden until 2 reaches the top bar.
    for (size_t i = 0; i < m_moveDatas.size(); ++i) {
        if (m_beeStages[i] == BeeStage::Collected) continue;
        if (m_moveDatas[i].m_preIndex == -1 || counted(m_moveDatas[i].m_preIndex)) MovetoBoardCell(i);
        else m_moveDatas[i].m_moveObj->SetActive(false);
    }
}

std::vector<int> GcMoveDialog::CollectedIndices() const {
    std::vector<int> collected;
    for (size_t i = 0; i < m_moveDatas.size(); ++i)
        if (m_beeStages[i] == BeeStage::Collected) collected.push_back(m_moveDatas[i].m_index);
    return collected;
}

void GcMoveDialog::Fly(engine::GameObject* what, engine::Vec3 to, float seconds, std::function<void()> arrived) {
    engine::Transform* t = what->GetTransform();
    // Works on world positions, because the flying object and its goal may hang under different
    // parents.
    engine::Tweens::To([t] { return t->Position(); }, [t](engine::Vec3 p) { t->SetPosition(p); }, to, seconds)
        .SetTarget(what)
        .OnComplete(std::move(arrived));
}

void GcMoveDialog::MovetoBoardCell(size_t bee) {
    DataStruct::GcMoveData& data = m_moveDatas[bee];
    if (!data.m_moveObj || !data.m_boardObj) return;
    SetMoveState(GcMoveState::move);
    m_beeStages[bee] = BeeStage::ToCell;
    engine::Ref<GcMoveDialog> self(this);
    // The flight keeps index and round by value rather than a reference into m_moveDatas, which
    // may be emptied before it lands. `self` is tested for the case that the dialog is gone.
    const int round = m_round;
    Fly(data.m_moveObj.Get(), data.m_boardObj->GetTransform()->Position(), m_moveSeconds, [self, bee, round] {
        if (self) self->OnBoardCellReached(bee, round);
    });
}

void GcMoveDialog::OnBoardCellReached(size_t bee, int round) {
    if (round != m_round || bee >= m_moveDatas.size()) return;
    const DataStruct::GcMoveData& data = m_moveDatas[bee];
    // For a letter that came up during the flight MoveEnd returned early, so it is caught here and
    // the bee leaves without resting.
    if (Board().CellShown(data.m_boardCellPos)) {
        MovetoTopBar(bee);
        return;
    }
    m_beeStages[bee] = BeeStage::Resting;
    SetMoveState(GcMoveState::stop);
    if (LowerHalf(data)) ShowBeeLetters(data.m_boardCellPos.x, data.m_boardCellPos.y);
}

void GcMoveDialog::MoveEnd(Cell cell) {
    // Only a resting bee: one still on its way there goes on when it lands,
    // and one already leaving must not be counted twice.
    const int bee = FindBee(cell);
    if (bee < 0 || m_beeStages[size_t(bee)] != BeeStage::Resting) return;
    if (m_moveDatas[size_t(bee)].m_moveObj && m_moveDatas[size_t(bee)].m_moveObj->ActiveSelf()) MovetoTopBar(size_t(bee));
}

void GcMoveDialog::MovetoTopBar(size_t bee) {
    DataStruct::GcMoveData& data = m_moveDatas[bee];
    if (!data.m_moveObj) return;
    SetMoveState(GcMoveState::move);
    m_beeStages[bee] = BeeStage::ToTopBar;
    engine::Transform* t = data.m_moveObj->GetTransform();
    // Without a top bar the bee flies to where it already is, so the arrival still comes after
    // m_moveSeconds and the count goes on.
    const engine::Vec3 to = m_topBarTrm ? m_topBarTrm->Position() : t->Position();
    if (to.x > t->Position().x) t->SetLocalEulerAngles({0, 180, 0});
    engine::Ref<GcMoveDialog> self(this);
    const int round = m_round;
    Fly(data.m_moveObj.Get(), to, m_moveSeconds, [self, bee, round] {
        if (self) self->OnTopBarReached(bee, round);
    });
    if (!LowerHalf(data)) {
        const Cell from = data.m_boardCellPos;
        for (const Cell& cell : ShowBeeCollectLetter(from.x, from.y)) ShowBeeCloLetterEff(from, cell);
    }
}

void GcMoveDialog::OnTopBarReached(size_t bee, int round) {
    if (round != m_round || bee >= m_moveDatas.size()) return;
    const DataStruct::GcMoveData& data = m_moveDatas[bee];
    if (data.m_moveObj) data.m_moveObj->SetActive(false);
    // The stage is set before UpdateCollect, so a refresh that asks StageOf or CollectedIndices
    // already finds this bee counted.
    m_beeStages[bee] = BeeStage::Collected;
    UserDataContainer* user = UserDataContainer::Instance();
    if (m_level.m_gclevelDataEx && user) {
        int& collected = m_level.m_gclevelDataEx->m_collectedNum;
        // Capped at m_gcLevelBeeNum: with a cap of 5, a count of 4 becomes 5 and stays there.
        collected = std::min(collected + 1, user->m_gcLevelBeeNum);
    }
    Board().UpdateCollect();
    if (round != m_round) return;  // the refresh ended the level
    // `data` points into m_moveDatas, which a refresh that ends the level empties; the number is
    // read only after the round check for that reason.
    const int index = data.m_index;
    bool released = false;
    for (size_t i = 0; i < m_moveDatas.size(); ++i) {
        if (m_moveDatas[i].m_preIndex != index || m_beeStages[i] != BeeStage::Waiting || !m_moveDatas[i].m_moveObj)
            continue;
        m_moveDatas[i].m_moveObj->SetActive(true);
        MovetoBoardCell(i);
        released = true;
    }
    // A released bee has already set the move state, which must stand. After a win the state is
    // left at move as well; CloseDialog resets it.
    if (!released && !(user && user->m_gameCopyData.m_levelWon)) SetMoveState(GcMoveState::stop);
}

std::vector<DataStruct::GcMoveData> GcMoveDialog::GetNextMoveDatas(int index) const {
    std::vector<DataStruct::GcMoveData> next;
    for (const auto& data : m_moveDatas)
        if (data.m_preIndex == index) next.push_back(data);
    return next;
}

void GcMoveDialog::SetMoveState(GcMoveState state) {
    const bool moving = state == GcMoveState::move;
    if (UserDataContainer* user = UserDataContainer::Instance()) user->m_gameCopyData.m_isMoving = moving;
    if (m_blockerImg) m_blockerImg->SetEnabled(moving);
}

void GcMoveDialog::ClearMoveObjs() {
    // Raised before anything is destroyed, so a flight callback that runs from here on is already
    // out of date.
    ++m_round;
    for (auto& data : m_moveDatas)
        if (data.m_moveObj) engine::GameObject::Destroy(data.m_moveObj.Get());
    for (auto& effect : m_effObjs)
        if (effect) engine::GameObject::Destroy(effect.Get());
    m_moveDatas.clear();
    m_beeStages.clear();
}

void GcMoveDialog::CloseDialog() {
    ClearMoveObjs();
    // A level left mid-flight or won must not leave the next one's words unrefreshed.
    SetMoveState(GcMoveState::stop);
    CancelInvoke("HideLetterEffects");
    GetGameObject()->SetActive(false);
}

void GcMoveDialog::OnClickTestMove() {
    GameCopyMain* mode = GameCopyMain::GetInstance();
    if (mode && mode->m_gcCurrentActiveLevel) MoveStart(*mode->m_gcCurrentActiveLevel);
}
