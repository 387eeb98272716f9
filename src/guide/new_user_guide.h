#pragma once
// NewUserGuide: the hand guide of the first level. Declared here with the
// close the screen manager calls; the tutorials subsystem adds the hand
// paths and the touch checks.

#include "engine/core/game_object.h"
#include "engine/core/ref.h"
#include "foundation/t_single_behaviour.h"

class NewUserGuide : public TSingleBehaviour<NewUserGuide> {
    ENGINE_COMPONENT(NewUserGuide)

public:
    // Shows the guide at its first step.
    void OpenDialog();
    // Ends the guide: step -1, the tip hidden, the guide object hidden.
    void CloseNewUserGuide();

    engine::Ref<engine::GameObject> m_tipObj;
    engine::Ref<engine::GameObject> m_handObj;
    int m_stepNum = 0;

protected:
    bool WantsUpdates() const override { return false; }
};
