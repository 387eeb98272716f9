// The map's bee: made once, flown from node to node, and the action of the
// node it sits on.

#include <string>

#include "data/user_data_container.h"
#include "engine/core/log.h"
#include "engine/tween/tween_manager.h"
#include "engine/tween/tween_shortcuts.h"
#include "engine/ui/button.h"
#include "foundation/game_constants.h"
#include "rewards/get_prize_dialog.h"
#include "secondmode/copy_level.h"
#include "secondmode/game_copy_main.h"
#include "secondmode/gc_map_dialog.h"
#include "shell/game_screen_dialog.h"

namespace {

constexpr int kCategoryCount = GameConstants::GcConstants::GC_CATEGORY_COUNT;

engine::Button* ButtonOf(const engine::Ref<engine::GameObject>& go) {
    return go ? go->GetComponent<engine::Button>() : nullptr;
}

}  // namespace

void GcMapDialog::SetBeeButton(bool enabled) {
    if (engine::Button* button = ButtonOf(m_beeObj)) button->SetEnabled(enabled);
}

// Marks are indexed by category id minus 1, so category 1 reads mark 0. The id comes from the row
// LoadUI copied into GameCopyMain, so the answer is for the page laid out last; without a
// controller, or with an id out of range, it is false.
bool GcMapDialog::PageDone() const {
    UserDataContainer* user = UserDataContainer::Instance();
    GameCopyMain* gc = GameCopyMain::GetInstance();
    const int mark = gc ? gc->m_categoryItem.m_id - 1 : -1;
    return user && mark >= 0 && mark < kCategoryCount && user->m_gameCopySaveData.m_gcCateCompleteMarks[mark];
}

void GcMapDialog::SetLevelBtnEnabled() {
    UserDataContainer* user = UserDataContainer::Instance();
    if (!user) return;
    const auto& save = user->m_gameCopySaveData;
    // Pages before the reached one, and a finished page, are done throughout.
    const bool allDone = user->m_gameCopyData.m_cateIndex < save.m_cateIndexLast || PageDone();
    const int n = static_cast<int>(m_levelObjs.size());
    for (int k = 0; k < n; ++k) {
        engine::GameObject* node = m_levelObjs[size_t(k)].Get();
        auto* level = node ? node->GetComponent<CopyLevel>() : nullptr;
        if (!level) continue;
        // Nodes run from the end of the path to its start: with 10 nodes, node 0 is place 10 and
        // node 9 is place 1. If the saved place is 4, places 1 to 3 are finished, 4 is open and 5
        // to 10 are locked, unless allDone finishes them all.
        const int place = n - k;
        using State = CopyLevel::NodeState;
        const State state = allDone || place < save.m_copyLeveIndexLast ? State::Finished
                            : place > save.m_copyLeveIndexLast          ? State::Locked
                                                                        : State::Open;
        level->SetNodeState(state);
        // The node under the bee is reached through the bee.
        if (engine::Button* button = node->GetComponent<engine::Button>()) button->SetEnabled(state != State::Open);
    }
}

void GcMapDialog::ButterMove(engine::GameObject* from, engine::GameObject* to) {
    UserDataContainer* user = UserDataContainer::Instance();
    GameCopyMain* gc = GameCopyMain::GetInstance();
    if (!user || !gc || !from || !to) {
        engine::Log::Error("[GcMapDialog] The bee has no node to sit on; it stays put.");
        return;
    }
    // Recorded before the later returns, because SelectBeeNode takes its node from here when the
    // bee is tapped or lands.
    m_beeFromObj = from;
    m_beeTargetObj = to;
    if (!m_beeObj) {
        if (!m_beePrfb) {
            engine::Log::Error("[GcMapDialog] No bee template; the map has no bee.");
            return;
        }
        engine::GameObject* bee = engine::GameObject::Instantiate(m_beePrfb.Get(), m_parentObj.Get());
        bee->SetName("bee");
        bee->GetTransform()->SetPosition(from->GetTransform()->Position());
        if (engine::Button* button = bee->GetComponent<engine::Button>()) {
            engine::Ref<GcMapDialog> self(this);
            button->onClick.AddListener([self] {
                if (self) self->SelectBeeNode();
            });
        }
        m_beeObj = bee;
        // Off until the bee has a node to act on, like one made earlier.
        SetBeeButton(false);
    }
    engine::Transform* bee = m_beeObj->GetTransform();
    // The bee is kept across page turns, so it is moved under the page on view. Its angle is reset
    // because an earlier flight may have left it turned by 180 degrees.
    if (m_parentObj) bee->SetParent(m_parentObj->GetTransform(), true);
    bee->SetLocalEulerAngles({0, 0, 0});
    bee->SetLocalScale({1, 1, 1});
    m_beeObj->SetActive(true);
    // A flight still running would go on writing the position; Kill finds it by the target set on
    // the tween below.
    engine::TweenManager::Instance().Kill(m_beeObj.Get());
    // Without hearts the bee does not fly: the dialog opens and the button goes on, so a tap still
    // acts on the recorded target. A page turn skips this and just sets the bee down.
    if (user->m_gameCopyData.m_heartCount <= 0 && !m_turningPage) {
        gc->ShowNoEnoughHeartDialog();
        SetBeeButton(true);
        return;
    }
    if (from != to) {
        // Back is off in flight, and the back key follows the map's back button, so the map is not
        // left halfway. SelectBeeNode turns it on again in its last step.
        SetBackEnabled(false);
        const engine::Vec3 target = to->GetTransform()->Position();
        if (target.x > bee->Position().x) bee->SetLocalEulerAngles({0, 180, 0});
        engine::Ref<engine::GameObject> moved = m_beeObj;
        engine::Ref<GcMapDialog> self(this);
        auto tween = engine::Tweens::To([moved] { return moved ? moved->GetTransform()->Position() : engine::Vec3{}; },
                                        [moved](engine::Vec3 p) {
                                            if (moved) moved->GetTransform()->SetPosition(p);
                                        },
                                        target, m_beeMoveSeconds);
        tween.SetTarget(m_beeObj.Get());
        tween.OnComplete([self] {
            if (self) self->OnBeeMoveEnd();
        });
        return;
    }
    // Put on its node: a bee left elsewhere by an earlier visit does not act from there.
    bee->SetPosition(to->GetTransform()->Position());
    SetBeeButton(true);
    // The node opens by itself only when the page is unfinished and was not just turned to;
    // otherwise the bee waits for a tap.
    if (!PageDone() && !m_turningPage) SelectBeeNode();
}

// Ends a flight as a tap would, unless the map was hidden meanwhile. The bee's button goes on only
// over a level; over a prize node it keeps the off state LoadData gave it.
void GcMapDialog::OnBeeMoveEnd() {
    if (!Shown()) return;
    SelectBeeNode();
    auto* node = m_beeTargetObj ? m_beeTargetObj->GetComponent<CopyLevel>() : nullptr;
    if (node && !node->IsPrizeNode()) SetBeeButton(true);
}

void GcMapDialog::SelectBeeNode() {
    UserDataContainer* user = UserDataContainer::Instance();
    GameCopyMain* gc = GameCopyMain::GetInstance();
    auto* node = m_beeTargetObj ? m_beeTargetObj->GetComponent<CopyLevel>() : nullptr;
    if (!user || !gc || !node) {
        engine::Log::Warning("[GcMapDialog] The bee sits on no node; nothing to open.");
        return;
    }
    if (!node->m_filled) {
        engine::Log::Error("[GcMapDialog] Place " + std::to_string(node->m_index) +
                           " has no row of the level table; it cannot be played.");
        return;
    }
    auto& run = user->m_gameCopyData;
    if (node->IsPrizeNode()) {
        // The final prize sits at the place equal to the category's level count; taking an earlier
        // prize leaves the category unfinished.
        const bool last = node->m_index == gc->m_categoryItem.m_levelIndexNum;
        const int mark = gc->m_categoryItem.m_id - 1;
        GameScreenDialog* hub = GameScreenDialog::GetInstance();
        if (node->m_levelPrizeList.empty() || !hub) {
            GetPrizeDialog::OpenPrizeNode(&node->m_levelPrizeList);
        } else {
            DataStruct::PropsData none;
            none.m_id = -1;
            const auto& prizes = node->m_levelPrizeList;
            engine::Ref<GcMapDialog> self(this);
            // The category counts as finished once its final prize is taken,
            // not when the claim is merely offered: a claim left open comes back.
            hub->OpenGetPrizeDialog(prizes[0], prizes.size() > 1 ? prizes[1] : none,
                                    static_cast<int>(GameConstants::PrizeSource::GAME_COPY), nullptr,
                                    [self, last, mark] {
                                        if (!last) return;
                                        // The map may be gone when the prize is taken, so the
                                        // saved mark, the one PageDone reads, is set independently
                                        // of it.
                                        if (self) self->m_cateDoneMark = true;
                                        UserDataContainer* u = UserDataContainer::Instance();
                                        if (u && mark >= 0 && mark < kCategoryCount)
                                            u->m_gameCopySaveData.m_gcCateCompleteMarks[mark] = true;
                                    });
        }
    } else {
        run.m_copyLevel = node->m_level;
        if (gc->CheckHeartInfo()) gc->ShowGcTaskTipDialog(run.m_cateIndex, run.m_copyLevel);
    }
    // Runs for prize nodes too, where m_copyLevel keeps its earlier value, and also when the heart
    // check kept the task dialog shut.
    run.m_copyLevelIndex = node->m_index;
    SetBackEnabled(true);
}
