#pragma once
// GcSettlementDialog: the settlement of a won level: a bee flight, the
// success group, the score badge and the count-up to the new game-point
// total. Play On credits the points, Close forfeits them; both return to
// the map. Only the newest level of the player's progress pays.

#include <cstdint>

#include "engine/core/game_object.h"
#include "engine/core/ref.h"
#include "engine/core/routine.h"
#include "engine/ui/image.h"
#include "engine/ui/text.h"
#include "shell/hub_dialog.h"

class GcSettlementDialog : public HubDialog {
    ENGINE_COMPONENT(GcSettlementDialog)

public:
    // Set in the scene.
    engine::Ref<engine::Image> m_bgImg;
    engine::Ref<engine::Image> m_titleImg;
    engine::Ref<engine::Image> m_flowerImg1;
    engine::Ref<engine::Image> m_flowerImg2;
    engine::Ref<engine::Image> m_scoreBgImg;
    engine::Ref<engine::GameObject> m_successBeeObj;  // where the bee lands
    engine::Ref<engine::GameObject> m_beePrfb;        // copied once a showing
    engine::Ref<engine::GameObject> m_beeParentTrm;   // its child 0 is where the bee sets off
    engine::Ref<engine::GameObject> m_btnContinueObj;
    engine::Ref<engine::GameObject> m_btnCloseObj;  // the back key presses it while it shows
    engine::Ref<engine::GameObject> m_successObj;   // children 1 and 2
    engine::Ref<engine::GameObject> m_scoreObj;     // children 0 (drop), 1 (badge), 2
    engine::Ref<engine::Text> m_titleText;
    engine::Ref<engine::Text> m_scoreText;

    int32_t m_gainPoints = 0;
    engine::Ref<engine::GameObject> m_beeCopy;
    float m_beeFlyTime = 2;
    int32_t m_openCount = 0;

    // Opens the dialog for a won level worth `points` and starts the show.
    void LoadData(int points);
    engine::Routine ShowSuccessEff();
    void ShowScoreEff();
    void OnClickPlayOn();
    void OnClickClose();
    void OnBackKey() override;

    // A level of another category, or before the saved place, pays nothing.
    static bool IsReplayedLevel();

private:
    void ResetEffects();
    void FlyBee();
    void OnBeeArrived(int showing);
    void OnScoreBadgeTurned(int showing);
    engine::Routine ShowScoreCount();
    // The bee gone, the stages stopped, the dialog hidden, back to the map.
    void Leave();
    bool StillShowing(int showing) const;

    int showing_ = 0;  // counts showings, so a stage of an ended one never begins
};
