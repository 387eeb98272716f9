#pragma once
// NewUserGuide: the hand guide of the first level. A hand slides along the
// wheel letters of the first word not yet found (ON, then TON, then TO),
// next to a text naming it; a press hides it, a release restarts it.

#include <initializer_list>
#include <string>
#include <vector>

#include "engine/core/game_object.h"
#include "engine/core/ref.h"
#include "engine/tween/tween.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/text.h"
#include "foundation/t_single_behaviour.h"

class NewUserGuide : public TSingleBehaviour<NewUserGuide> {
    ENGINE_COMPONENT(NewUserGuide)

public:
    // Shows the guide at step 1 with its displays on; the hand waits for the wheel.
    void OpenDialog();
    // Shows the guide and empties the lines; the tip and lines follow `showLines`, the hand hides.
    void StarGuide(bool showLines);
    // Tip and line container on or off; the hand always hidden.
    void SetGuideEff(bool on);
    // Picks the step from the level's found words and restarts the hand.
    void CheckGuideStep();
    // Moves the step on for a word about to be found.
    void SetGuideStep(const std::string& word);
    // Restarts the hand on the current step's path.
    void StartNextGuide();
    void StartHandEffect_One();
    void StartHandEffect_Two();
    void StartHandEffect_Three();
    // Ends the guide: step -1, the hand stopped, the tip and the guide hidden.
    void CloseNewUserGuide();

    engine::Ref<engine::GameObject> m_tipObj;
    // The tip's own line, telling the word to spell; optional.
    engine::Ref<engine::Text> m_tipText;
    engine::Ref<engine::Text> m_txtWord;
    // Moves by its anchored position, in the same space as the step markers.
    engine::Ref<engine::GameObject> m_handObj;
    // One marker per wheel letter; the wheel puts marker i where tile i stands.
    std::vector<engine::Ref<engine::RectTransform>> m_stepOnePoinRrecTrs;
    engine::Ref<engine::GameObject> m_lineParentObjs;

    int m_stepNum = 0;  // 1 "ON", 2 "TON", 3 "TO", -1 closed
    bool m_showLineMark = false;

protected:
    void Update() override;

private:
    // Runs the path over the given marker indexes, one leg each, `seconds` in all.
    void RunHandPath(int step, const char* word, std::initializer_list<size_t> entries);
    void StopHand();
    void ClearLines();
    void SetHandShown(bool shown);
    // Whether a dialog of the hub stands over the board.
    static bool BoardCovered();

    engine::TweenHandle handTween_;
    std::vector<engine::Ref<engine::GameObject>> lines_;
    bool coveredMark_ = false;  // hidden under a dialog, to come back when it goes
};
