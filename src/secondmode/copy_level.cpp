/*
 * Shows a path node's state in its look and answers a tap on it. SetNodeState stores the state
 * that OnClickSelect later tests, so a state changed without it would leave the look and the tap
 * telling different things. A tap on an open node ends by copying its level and index into the
 * shared run-time record.
 */
#include "secondmode/copy_level.h"

#include "data/user_data_container.h"
#include "engine/core/game_object.h"
#include "engine/core/log.h"
#include "engine/ui/image.h"
#include "engine/ui/text.h"
#include "guide/tip_manager.h"
#include "secondmode/game_copy_main.h"

namespace {

constexpr float kSaySeconds = 1.5f;
const engine::Color kLockedTint{0.55f, 0.55f, 0.55f, 1};

void Say(const std::string& text) {
    if (TipManager* tips = TipManager::GetInstance()) tips->ShowTips(text, kSaySeconds);
}

}  // namespace

void CopyLevel::SetNodeState(NodeState state) {
    m_state = state;
    engine::GameObject* node = GetGameObject();
    const bool locked = state == NodeState::Locked;
    if (auto* image = node->GetComponent<engine::Image>())
        image->SetColor(locked ? kLockedTint : engine::Color::White());
    if (engine::GameObject* label = node->Child(0))
        if (auto* text = label->GetComponent<engine::Text>()) {
            // Only the alpha is changed, so the label keeps whatever colour it was given.
            engine::Color c = text->GetColor();
            c.a = locked ? 0.6f : 1.0f;
            text->SetColor(c);
        }
    if (engine::GameObject* done = node->FindChild("done")) done->SetActive(state == NodeState::Finished);
    if (engine::GameObject* lock = node->FindChild("lock")) lock->SetActive(locked);
}

void CopyLevel::OnClickSelect() {
    // A node off the bee's place is not played from the map: say why.
    if (m_state == NodeState::Finished) {
        Say("Finished");
        return;
    }
    if (m_state == NodeState::Locked) {
        Say("Locked");
        return;
    }
    if (!m_filled) {
        engine::Log::Warning("[CopyLevel] This node has no row of the level table; it does nothing.");
        return;
    }
    UserDataContainer* user = UserDataContainer::Instance();
    GameCopyMain* gc = GameCopyMain::GetInstance();
    // CheckHeartInfo opens the no-heart path itself when it returns false, so no other branch is
    // needed here.
    if (gc && user && gc->CheckHeartInfo()) gc->ShowGcTaskTipDialog(user->m_gameCopyData.m_cateIndex, m_level);
    if (user) {
        user->m_gameCopyData.m_copyLevel = m_level;
        user->m_gameCopyData.m_copyLevelIndex = m_index;
    }
}
