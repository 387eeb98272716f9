#pragma once
// NewUserGuide: the first level's hand guide. Declared here with what the
// puzzle core touches; the tutorials subsystem fills it out.

#include <string>
#include <vector>

#include "engine/core/ref.h"
#include "engine/ui/rect_transform.h"
#include "foundation/t_single_behaviour.h"

class NewUserGuide : public TSingleBehaviour<NewUserGuide> {
    ENGINE_COMPONENT(NewUserGuide)

public:
    bool m_showLineMark = false;  // a board word was found while the guide runs
    // One marker per letter of the guide's level.
    std::vector<engine::Ref<engine::RectTransform>> m_stepOnePoinRrecTrs;

    // Advances the hand guide after the found word.
    void SetGuideStep(const std::string& /*word*/) {}
    // Ends the guide and hides it.
    void CloseNewUserGuide() {}
    // Picks the step from the words found so far and restarts the hand.
    void CheckGuideStep() {}

protected:
    bool WantsUpdates() const override { return false; }
};
