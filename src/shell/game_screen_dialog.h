#pragma once
// GameScreenDialog: the main screen hub, which holds the main scene's
// dialogs and routes the home entries. Declared here with the marks and
// calls of the puzzle core; the application shell fills it out.

#include "engine/core/component.h"
#include "engine/core/game_object.h"
#include "engine/core/ref.h"
#include "ui/popup_manager.h"

class GameScreenDialog : public engine::Component {
    ENGINE_COMPONENT(GameScreenDialog)

public:
    // The instance stored when the first hub was created (no lookup).
    static GameScreenDialog* GetInstance() { return instance_.Get(); }

    bool m_tipShowMark = false;       // the idle booster tip is armed
    int m_propsEffextId = -1;         // the pulsing booster button, -1 for none
    int m_lvExceedFourBoardNum = 0;   // words for the free-glowworm dialog
    bool m_startTipTimerMark = false;
    int m_wordErrorNummer = 0;        // wrong words since the last good one
    engine::Ref<engine::GameObject> m_newUserGuideDialog;  // carries NewUserGuide

    // Shows the praise popup when the streak is above 1.
    void StartContnyEffect() {}
    // Stops a pulsing booster button and re-arms the idle tip.
    void StopPropsEffect() { m_propsEffextId = -1; }
    void ShowPropsBtnUI() {}
    void ShowStoreDialog() {}
    void ShowNewUserGuide() {}
    void ShowFreeGlowwormDialog() {}
    void ShowReMoveAdsTip() {}
    // Its tap calls GameController::ShowCompletePanel with the same data.
    void OpenTapToContinueDialog(const Qev::PopupData& /*completionData*/) {}
    void ShowDialogueGuideDialog(int /*textId*/, int, int, const Qev::PopupData& /*completionData*/) {}

protected:
    void Awake() override {
        if (!instance_) instance_ = this;
    }
    bool WantsUpdates() const override { return false; }

private:
    static inline engine::Ref<GameScreenDialog> instance_;
};
