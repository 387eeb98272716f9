#pragma once
// GameScreenDialog: the main screen hub, which holds the main scene's
// dialogs and routes the home entries. Declared here with what the UI
// framework calls on it; the application shell fills it out (its own back
// key handling included, which takes the key through BackKey::TryConsume).

#include <vector>

#include "engine/core/component.h"
#include "engine/core/game_object.h"
#include "engine/core/ref.h"
#include "foundation/game_constants.h"
#include "ui/popup.h"

class GameScreenDialog : public engine::Component {
    ENGINE_COMPONENT(GameScreenDialog)

public:
    // The instance stored when the first hub was created (no lookup).
    static GameScreenDialog* GetInstance() { return instance_.Get(); }

    // STORE opens the free-coins offer, LEVEL_LIST the screen "pack", DAILY,
    // QUESTS and SPIN their dialog objects; MAIN, PLAY and DIALOGUE nothing.
    void LoadPanelDialog(GameConstants::HomePanelType panel);
    void CheckPrizeStatus() {}
    void OnClickOpenHomeStoryDialog();
    // Ends a running pulse of a props button and re-arms the idle tip.
    void StopPropsEffect();
    // True only in the call that unlocks the second game mode.
    bool CheckStartGameCopy();
    void SetPropsActive(bool active);
    void ShowNewUserGuide();
    // The home star counter: shown on the home screen, hidden elsewhere.
    void ShowHomeStar() {}
    void HideHomeStar() {}

    engine::Ref<engine::GameObject> m_newUserGuideDialog;  // carries NewUserGuide
    engine::Ref<engine::GameObject> m_homeStoryDialog;
    engine::Ref<engine::GameObject> m_dailyDialog;
    engine::Ref<engine::GameObject> m_questsDialog;
    engine::Ref<engine::GameObject> m_spinDialog;
    engine::Ref<engine::GameObject> m_luckyCardDialog;
    engine::Ref<engine::GameObject> m_luckyChestDialog;
    engine::Ref<engine::GameObject> m_tapToContinueDialog;  // carries TapToContinueDialog
    engine::Ref<engine::GameObject> m_topBarContainerObj;
    engine::Ref<engine::GameObject> m_coinsContainerObj;
    engine::Ref<engine::GameObject> m_extraWordsObj;
    engine::Ref<engine::GameObject> m_newUserGuideStartObj;
    std::vector<engine::Ref<engine::GameObject>> m_propsObjs;

    bool m_tipShowMark = false;
    bool m_propsEffectPlaying = false;
    int m_propsEffextId = -1;  // counting from 1
    float m_tipTimer = 0;
    int m_wordErrorNummer = 0;
    int m_lvExceedFourBoardNum = 0;  // words for the free-glowworm dialog
    bool m_startTipTimerMark = false;

    // Called by the puzzle core; the main screen hub builds them out.
    // Shows the praise popup when the streak is above 1.
    void StartContnyEffect() {}
    void ShowPropsBtnUI() {}
    void ShowStoreDialog() {}
    void ShowFreeGlowwormDialog() {}
    void ShowReMoveAdsTip() {}
    // Its tap calls GameController::ShowCompletePanel with the same data.
    void OpenTapToContinueDialog(const Qev::PopupData& completionData);
    // The replay tip and the completion-gift dialog; the rewards build them out.
    void ShowStartCmdLevelTipDialog(int /*levelIndex*/, int /*mode*/) {}
    void ShowGetCompleteGifPrizeDialog(int /*levelNumber*/) {}
    void ShowDialogueGuideDialog(int /*textId*/, int, int, const Qev::PopupData& /*completionData*/) {}

    // The second mode's unlock marks; the user state takes them over.
    bool m_showGameCopyMark = false;
    bool m_firstStartGcMark = false;
    int m_firstStartGcLevel = 0;

protected:
    void Awake() override;

private:
    static inline engine::Ref<GameScreenDialog> instance_;
};
