#include "guide/tip_manager.h"

#include "engine/core/game_object.h"
#include "engine/core/routine_waits.h"

engine::Ref<TipManager> TipManager::s_instance;

void TipManager::Awake() {
    // A destroyed manager reads as null, so a new one takes its place.
    if (s_instance == nullptr) s_instance = this;
}

void TipManager::Start() { SetTipVisible(false); }

void TipManager::OnDisable() {
    // Switching the object off stops the hiding routine; without this the
    // label would stay on and every later request would be dropped.
    StopRoutine(hiding_);
    hiding_ = {};
    SetTipVisible(false);
}

void TipManager::ShowTips(const std::string& text, float seconds) {
    if (TipVisible()) return;
    // Switched off, the routine could not start and the tip would never hide.
    if (m_tipsText == nullptr || !GetGameObject()->ActiveInHierarchy()) return;
    m_tipsText->SetText(text);
    SetTipVisible(true);
    hiding_ = StartRoutine(HideTipsAfter(seconds));
}

bool TipManager::TipVisible() const {
    return m_tipsText != nullptr && m_tipsText->GetGameObject()->ActiveSelf();
}

void TipManager::SetTipVisible(bool visible) {
    if (m_tipsText != nullptr) m_tipsText->GetGameObject()->SetActive(visible);
}

engine::Routine TipManager::HideTipsAfter(float seconds) {
    co_await engine::WaitForSeconds(seconds);
    SetTipVisible(false);
}
