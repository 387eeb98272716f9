#pragma once
// veltra::AnimationController: the attention animation a scene object
// carries. It plays while the component is enabled, at `speed` times its
// pace: a gentle swell of the object's scale and back. With no growth set
// (the default) it is a plain marker and moves nothing.

#include "engine/core/component.h"
#include "engine/core/math.h"

namespace veltra {

class AnimationController : public engine::Component {
    ENGINE_COMPONENT(AnimationController)

public:
    float speed = 1;
    // The scale swells by this share (0.1: to 110 %) and back once a period.
    float pulseGrowth = 0;
    float pulsePeriod = 1;

protected:
    void OnEnable() override;
    void Update() override;
    void OnDisable() override;

private:
    engine::Vec3 restScale_{1, 1, 1};
    float phase_ = 0;  // share of the period played
};

}  // namespace veltra
