#pragma once
// GameCopyMain: the controller of the second game mode. Declared here with
// what the screen manager and the main screen hub call on the way out of a
// second-mode level; the second game mode fills it out.

#include "engine/core/game_object.h"
#include "engine/core/ref.h"
#include "foundation/t_single_behaviour.h"

class GameCopyMain : public TSingleBehaviour<GameCopyMain> {
    ENGINE_COMPONENT(GameCopyMain)

public:
    // The home icon's text (child 1 / child 0 of the icon): the reached
    // category, " / " and 5.
    void LoadGcIconText();
    // Takes a heart for a lost level, or offers a refill when none is left.
    void ShowHeartData();
    void ShowNoEnoughHeartDialog();

    engine::Ref<engine::GameObject> m_gameCopyIcon;
    engine::Ref<engine::GameObject> m_gcTakeOffHeartDialog;
    engine::Ref<engine::GameObject> m_gcNoEnoughHeartDialog;
    engine::Ref<engine::GameObject> m_settngIconObj;

protected:
    bool WantsUpdates() const override { return false; }
};
