#pragma once
// StartGameCopyDialog: the second mode's entry dialog, once it unlocks: OK
// readies the mode's save for a fresh start, then a bee flies to the mode's
// home icon, the icon shows, the guide's spotlight lies over it and a hand
// points at it.

#include "engine/core/game_object.h"
#include "engine/core/ref.h"
#include "engine/ui/image.h"
#include "shell/hub_dialog.h"

class StartGameCopyDialog : public HubDialog {
    ENGINE_COMPONENT(StartGameCopyDialog)

public:
    static constexpr float kHandLeg = 0.5f;
    static constexpr float kStartHandY = 100;
    static constexpr float kHandY = -40;

    // Set in the scene.
    engine::Ref<engine::Image> m_bgImg;
    engine::Ref<engine::Image> m_lightImg;
    engine::Ref<engine::Image> m_prizeImg;
    engine::Ref<engine::GameObject> m_contentObj;
    engine::Ref<engine::GameObject> m_beeParentObj;  // the bee at child 0
    engine::Ref<engine::GameObject> m_handObj;       // points at the home icon
    engine::Ref<engine::GameObject> m_userGuideObj;  // its child 0 is laid over the icon
    engine::Ref<engine::GameObject> m_beeEndTrm;     // where the bee lands
    engine::Ref<engine::GameObject> m_startHandObj;  // points at OK
    float m_beeMoveSeconds = 3;

    void LoadUI();
    void OnClickOK();
    void OcClickClose();
    void OnBackKey() override { OcClickClose(); }

    void StartMoveBee();
    void ShowStartHand();
    void ShowHand();
    void OnBeeMoveEnd();

    // The mode was never started or has just unlocked: OK starts it afresh.
    static bool IsFirstStart();

protected:
    void Start() override { LoadUI(); }
    // Opened by the controller's plain show: the hub's back key still finds it.
    void OnEnable() override;
    void OnDisable() override;
};
