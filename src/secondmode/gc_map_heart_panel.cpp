// The map's heart panel: the count, the countdown to the next heart (or
// "Max") and the add-heart button. Every regain goes through the one rule
// of gc_map_hearts, which writes it back at once.

#include <cstdio>
#include <string>

#include "data/user_data_container.h"
#include "engine/core/time.h"
#include "engine/ui/button.h"
#include "engine/ui/text.h"
#include "secondmode/gc_map_dialog.h"
#include "secondmode/gc_map_hearts.h"

namespace {

engine::Text* TextOn(engine::GameObject* go) { return go ? go->GetComponent<engine::Text>() : nullptr; }

// Minutes and seconds of a span below an hour, "mm:ss".
std::string MinutesSeconds(int64_t ms) {
    const int64_t totalSeconds = ms / 1000;
    char text[16];
    std::snprintf(text, sizeof text, "%02d:%02d", static_cast<int>(totalSeconds / 60 % 60),
                  static_cast<int>(totalSeconds % 60));
    return text;
}

}  // namespace

void GcMapDialog::SetStartHeartNum() {
    if (UserDataContainer* user = UserDataContainer::Instance())
        gc_hearts::RegainHearts(user->m_gameCopySaveData, user->m_gameCopyData);
}

void GcMapDialog::ShowHeartInfo() {
    UserDataContainer* user = UserDataContainer::Instance();
    if (!user || !m_heartObj) return;
    engine::GameObject* holder = m_heartObj->Child(0);
    engine::GameObject* count = holder ? holder->Child(0) : nullptr;
    engine::Text* countdown = TextOn(m_heartObj->Child(1));
    engine::GameObject* add = m_heartObj->Child(2);
    auto* addButton = add ? add->GetComponent<engine::Button>() : nullptr;
    const int hearts = user->m_gameCopyData.m_heartCount;
    // Nothing to add to full hearts: the button shows only below them.
    if (add) add->SetActive(hearts < gc_hearts::kMaxHearts);
    if (hearts >= gc_hearts::kMaxHearts) {
        if (count) count->SetActive(false);
        if (countdown) countdown->SetText("Max");
        if (addButton) addButton->interactable = false;
        m_heartTimerOn = false;
        return;
    }
    if (engine::Text* number = TextOn(count)) number->SetText(std::to_string(hearts));
    if (count) count->SetActive(true);
    m_nextHeartTime = gc_hearts::AddMs(user->m_gameCopySaveData.m_heartTimeStart, gc_hearts::kPeriodMs);
    m_heartTimerOn = true;
    if (addButton) addButton->interactable = true;
    UpdateHeartTimer();
}

void GcMapDialog::UpdateHeartTimer() {
    UserDataContainer* user = UserDataContainer::Instance();
    if (!user) return;
    const int64_t left = gc_hearts::SpanMs(engine::Clock::LocalNow(), m_nextHeartTime);
    // Due, or the clock was moved: the rule settles both and saves.
    if (left <= 0 || left > gc_hearts::kPeriodMs) {
        if (gc_hearts::RegainHearts(user->m_gameCopySaveData, user->m_gameCopyData).changed) {
            ShowHeartInfo();
            return;
        }
        if (left <= 0) return;
    }
    m_heartTimeText = MinutesSeconds(left);
    if (m_heartObj)
        if (engine::Text* countdown = TextOn(m_heartObj->Child(1))) countdown->SetText(m_heartTimeText);
}

void GcMapDialog::Update() {
    if (m_heartTimerOn) UpdateHeartTimer();
}
