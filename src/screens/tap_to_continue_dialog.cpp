/*
 * Takes each opening from an off-screen picture to one accepted tap. OpenDialog resets the state
 * and schedules ShowContent, the end of the slide calls OnContentShown, and OnClickTap passes the
 * kept data on. The button is disabled until the content has arrived, so a tap cannot cut the
 * slide short.
 */
#include "screens/tap_to_continue_dialog.h"

#include "data/resource_manager.h"
#include "engine/core/log.h"
#include "engine/core/transform.h"
#include "engine/tween/tween_shortcuts.h"
#include "foundation/game_constants.h"
#include "puzzle/game_controller.h"

void TapToContinueDialog::Awake() { BindButton(); }

// Awake and SetButtonEnabled both call this, so the click is bound whichever runs first.
// clickBound_ prevents a second listener, and it stays false while the button is missing so that a
// later call can still bind it.
void TapToContinueDialog::BindButton() {
    if (clickBound_ || !button) return;
    engine::Ref<TapToContinueDialog> self(this);
    button->onClick.AddListener([self] {
        if (self) self->OnClickTap();
    });
    clickBound_ = true;
}

void TapToContinueDialog::SetButtonEnabled(bool enabled) {
    BindButton();
    if (button) button->interactable = enabled;
}

void TapToContinueDialog::OpenDialog(const Qev::PopupData& completeData) {
    m_showDelay = 1;
    m_completeData = completeData;
    m_tapTaken = false;
    SetButtonEnabled(false);
    if (m_tapToContinueObj) m_tapToContinueObj->SetActive(false);

    if (ResourceManager* resources = ResourceManager::GetInstance()) {
        if (m_coolBgImg) m_coolBgImg->SetSprite(resources->GetImageResource(GameConstants::ImageResId::UI_COOL_COOLBG));
        if (m_coolImg) m_coolImg->SetSprite(resources->GetImageResource(GameConstants::ImageResId::UI_COOL_COOL));
    } else {
        engine::Log::Warning("TapToContinueDialog: no ResourceManager, the praise pictures stay as they are");
    }

    if (m_coolContentObj) {
        engine::Transform* content = m_coolContentObj->GetTransform();
        const engine::Vec3 p = content->LocalPosition();
        content->SetLocalPosition({kOffscreenX, 0, p.z});
    }
    GetGameObject()->SetActive(true);
    engine::Ref<TapToContinueDialog> self(this);
    // With a wait of 1 s and a slide of 1 s, the button opens about 2 s after this call, or after
    // about 1 s when there is no content object to slide.
    Invoke("ShowContent", [self] { if (self) self->ShowContent(); }, m_showDelay);
}

void TapToContinueDialog::ShowContent() {
    if (!m_coolContentObj) {
        OnContentShown();
        return;
    }
    m_coolContentObj->SetActive(true);
    engine::Ref<engine::Transform> content(m_coolContentObj->GetTransform());
    engine::Ref<TapToContinueDialog> self(this);
    // Both accessors test the content because it may be destroyed in mid-slide. y and z are read
    // again on each step, so the slide changes x alone.
    engine::Tweens::To(
        [content] { return content ? content->LocalPosition().x : kRestX; },
        [content](float x) {
            if (!content) return;
            engine::Vec3 p = content->LocalPosition();
            content->SetLocalPosition({x, p.y, p.z});
        },
        kRestX, kSlideDuration)
        .SetTarget(content.Get())
        .OnComplete([self] { if (self) self->OnContentShown(); });
}

void TapToContinueDialog::OnContentShown() {
    if (m_tapToContinueObj) m_tapToContinueObj->SetActive(true);
    SetButtonEnabled(true);
}

void TapToContinueDialog::OnClickTap() {
    // The window stays up until the popup comes; further taps in between
    // would show the popup again (and stack it), so only the first counts.
    if (m_tapTaken) return;
    // Set before the controller is called, so a tap that arrives while the popup is being opened
    // is already refused.
    m_tapTaken = true;
    SetButtonEnabled(false);
    GameController::WithInstance("continuing to the level-complete popup",
                                 [&](GameController& game) { game.ShowCompletePanel(m_completeData); });
    if (m_coolContentObj) m_coolContentObj->SetActive(false);
    if (m_tapToContinueObj) m_tapToContinueObj->SetActive(false);
}
