#pragma once
// NewUserGuide: the hand guide of the first level. Declared here with what
// the screen manager and the letter wheel call; the tutorials subsystem adds
// the hand paths and the touch checks.

#include <string>
#include <vector>

#include "engine/core/game_object.h"
#include "engine/core/ref.h"
#include "engine/ui/rect_transform.h"
#include "foundation/t_single_behaviour.h"

class NewUserGuide : public TSingleBehaviour<NewUserGuide> {
    ENGINE_COMPONENT(NewUserGuide)

public:
    // Shows the guide at its first step.
    void OpenDialog();
    // Ends the guide: step -1, the tip hidden, the guide object hidden.
    void CloseNewUserGuide();

    // One marker per letter of the guide's level; the wheel puts marker i on tile i.
    std::vector<engine::Ref<engine::RectTransform>> m_stepOnePoinRrecTrs;

    // Tip and line objects on or off.
    void SetGuideEff(bool on);
    // Restarts the guide's line drawing.
    void StarGuide(bool showLines) { ++guideStarts_; m_linesShown = showLines; }
    int GuideStarts() const { return guideStarts_; }
    bool m_linesShown = false;

    bool m_showLineMark = false;  // a board word was found while the guide runs
    // Advances the hand guide after the found word.
    void SetGuideStep(const std::string& /*word*/) {}

    // Picks the step from the words found so far and restarts the hand.
    void CheckGuideStep() { ++checkCount_; }
    int CheckCount() const { return checkCount_; }

    engine::Ref<engine::GameObject> m_tipObj;
    engine::Ref<engine::GameObject> m_handObj;
    engine::Ref<engine::GameObject> m_lineObj;
    int m_stepNum = 0;

protected:
    bool WantsUpdates() const override { return false; }

private:
    int checkCount_ = 0;
    int guideStarts_ = 0;
};
