#pragma once
// HomeStoryUserGuideDialog: the spotlight guide that leads a new player from
// the level-complete popup into the home story and back into play: the
// popup's story button, the furnishing the room picks (handed over by
// SetStepTwoObj), then the notice of missing stars' Continue. It runs once.

#include "engine/core/game_object.h"
#include "guide/spotlight_guide.h"

class HomeStoryUserGuideDialog : public SpotlightGuideBehaviour<HomeStoryUserGuideDialog> {
    ENGINE_COMPONENT(HomeStoryUserGuideDialog)

public:
    HomeStoryUserGuideDialog()
        : SpotlightGuideBehaviour({false, false, true, HandMove::FromHereDown, "HomeStoryUserGuideDialog"}) {}

    // Opens the guide at its first step: the popup's story button.
    void OpenDiaolg();
    // The room's chosen furnishing becomes the second step's target.
    void SetStepTwoObj(engine::GameObject* button);

    void OnClickStep_One();
    void OnClickStep_Two();
    void OnClickStep_Three();
};
