#pragma once
// TapToContinueDialog: the window between a completed level and the
// level-complete popup. It slides a praise picture in, then waits for a tap
// anywhere on it; the tap asks the game controller for the popup with the
// same completion data. The popup switches the window off when it shows.

#include "engine/core/component.h"
#include "engine/core/game_object.h"
#include "engine/core/ref.h"
#include "engine/tween/tween.h"
#include "engine/ui/button.h"
#include "engine/ui/image.h"
#include "ui/popup.h"

class TapToContinueDialog : public engine::Component {
    ENGINE_COMPONENT(TapToContinueDialog)

public:
    // Set in the layout.
    engine::Ref<engine::Image> m_coolImg;
    engine::Ref<engine::Image> m_coolBgImg;
    engine::Ref<engine::GameObject> m_coolContentObj;
    engine::Ref<engine::GameObject> m_tapToContinueObj;
    engine::Ref<engine::Button> button;  // covers the window; bound to OnClickTap

    // Runtime: passed on unread.
    Qev::PopupData m_completeData;
    float m_showDelay = 1;
    bool m_tapTaken = false;  // the one tap of this opening was taken

    // The content's resting x and where it waits before sliding in.
    static constexpr float kRestX = 0;
    static constexpr float kOffscreenX = 1000;
    static constexpr float kSlideDuration = 1;

    void OpenDialog(const Qev::PopupData& completeData);
    void ShowContent();
    void OnContentShown();
    void OnClickTap();

protected:
    void Awake() override;
    bool WantsUpdates() const override { return false; }

private:
    bool clickBound_ = false;
    void BindButton();
    void SetButtonEnabled(bool enabled);
};
