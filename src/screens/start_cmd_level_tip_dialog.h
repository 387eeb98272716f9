#pragma once
// StartCmdLevelTipDialog: the replay tip for a completed level. The replay
// costs 200 coins or a rewarded video; either starts the level again from
// the level lists, closing the level-complete popup first when the tip came
// from its Replay button. Closing gives back what was on screen.

#include "ads/ad_listener_registry.h"
#include "shell/hub_dialog.h"

class StartCmdLevelTipDialog : public HubDialog, public IRewardVideoListener {
    ENGINE_COMPONENT(StartCmdLevelTipDialog)

public:
    static constexpr int kReplayPrice = 200;

    // The level's 0-based index in its category; a from-popup flag of 1
    // when the level-complete popup's Replay opened it.
    void OpenDialog(int levelIndex, int fromCompletePopup);
    // Too few coins opens the store over the tip and takes nothing.
    void OnClickGold();
    // The replay waits for the video's reward.
    void OnClickFree();
    void OnRewardVideoComplete(AdPlacement placement) override;
    // Hides the tip; opened from the popup, gives the popup its content back.
    void OnClickClose();
    void OnBackKey() override { OnClickClose(); }
    void StartCompletedLevel();
    void ClosePopupForReplay();

    int m_replayLevelIndex = 0;
    bool m_fromCompletePopup = false;
    int m_replayPrice = kReplayPrice;

protected:
    void Start() override;
};
