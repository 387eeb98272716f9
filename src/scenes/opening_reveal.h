#pragma once
// OpeningReveal: the main scene's first look after the splash. Once the
// splash's loading panel has gone it opens the main camera's
// BlackScreenSpread from the middle of the screen, with a soft edge, over
// `duration` seconds, then turns the effect off so a still screen costs
// nothing. Without the splash (the scene loaded on its own) there is
// nothing to reveal from, and the effect is turned off at once.

#include "effects/black_screen_spread.h"
#include "engine/core/component.h"
#include "engine/core/game_object.h"
#include "engine/core/ref.h"

namespace scenes {

class OpeningReveal : public engine::Component {
    ENGINE_COMPONENT(OpeningReveal)

    engine::Ref<BlackScreenSpread> spread;
    float duration = 0.6f;

    // The radius (diagonal fractions) at which the circle around the middle
    // has left the whole screen, soft edge included.
    static float OpenRadius(float sharp);
    // The radius `elapsed` seconds into a reveal of `duration`: from 0 to
    // the open radius, easing out.
    static float RadiusAt(float elapsed, float duration, float sharp);

protected:
    void Start() override;
    void Update() override;

private:
    void Finish();

    engine::Ref<engine::GameObject> cover_;  // the loading panel
    float elapsed_ = 0;
};

}  // namespace scenes
