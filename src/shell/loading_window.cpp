#include "shell/loading_window.h"

#include <algorithm>
#include <string>

#include "data/user_data_container.h"
#include "engine/core/time.h"

namespace {

// A first frame may report no time at all; the bar must still move.
constexpr float kFallbackFrameTime = 1.0f / 60.0f;

}  // namespace

void LoadingWindow::Awake() {
    UserDataContainer* user = UserDataContainer::GetInstance();
    if (m_background && user && user->m_defaultLoadSprite) {
        m_background->SetSprite(user->m_defaultLoadSprite);
        // The plain colour stood in for the picture; it must not tint it.
        m_background->SetColor(engine::Color::White());
    }
}

void LoadingWindow::StartBar(float seconds) {
    ShowDialog();
    float frame = engine::Time::DeltaTime();
    m_barStep = (frame > 0 ? frame : kFallbackFrameTime) / seconds;
    m_barDone = false;
    // A second opening must not show the last one's figure over an empty bar.
    ShowFill(0);
}

float LoadingWindow::NextFill() const {
    float fill = (m_loadbar ? m_loadbar->GetFillAmount() : 0.0f) + m_barStep;
    return std::min(fill, 1.0f);
}

void LoadingWindow::ShowFill(float fill) {
    if (m_loadbar) m_loadbar->SetFillAmount(fill);
    if (m_loadingText) m_loadingText->SetText(std::to_string(static_cast<int>(fill * 100.0f)) + "%");
}
