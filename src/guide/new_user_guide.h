#pragma once
// NewUserGuide: the first level's hand guide. Declared here with what the
// letter wheel touches; the tutorials fill it out.

#include <vector>

#include "engine/core/ref.h"
#include "engine/ui/rect_transform.h"
#include "foundation/t_single_behaviour.h"

class NewUserGuide : public TSingleBehaviour<NewUserGuide> {
    ENGINE_COMPONENT(NewUserGuide)

public:
    // One marker per letter of the guide's level; the wheel puts marker i on tile i.
    std::vector<engine::Ref<engine::RectTransform>> m_stepOnePoinRrecTrs;

    // Picks the step from the words found so far and restarts the hand.
    void CheckGuideStep() { ++checkCount_; }
    int CheckCount() const { return checkCount_; }

protected:
    bool WantsUpdates() const override { return false; }

private:
    int checkCount_ = 0;
};
