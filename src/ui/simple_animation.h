#pragma once
// SimpleAnimation: spins, floats and pulses the scale of its own object once
// per frame, each motion switched on in the scene. The float moves a fixed
// distance per frame (not per second) and swings back and forth around its
// start; the pulse eases toward one end scale, then the other, every
// scaleRate seconds.

#include "engine/core/component.h"
#include "engine/core/math.h"

class SimpleAnimation : public engine::Component {
    ENGINE_COMPONENT(SimpleAnimation)

    bool isAnimated = false;
    bool isRotating = false;
    bool isFloating = false;
    bool isScaling = false;
    // Degrees turned per second at speed 1, about the object's own axes.
    engine::Vec3 rotationAngle{};
    float rotationSpeed = 0;
    // Distance along the object's own z axis per frame.
    float floatSpeed = 0;
    float floatRate = 0;
    engine::Vec3 startScale{};
    engine::Vec3 endScale{};
    // Share of the remaining distance covered per second.
    float scaleSpeed = 0;
    float scaleRate = 0;

    bool FloatReverseNext() const { return floatReverseNext_; }
    float FloatTimer() const { return floatTimer_; }
    bool ScaleToEnd() const { return scaleToEnd_; }
    float ScaleTimer() const { return scaleTimer_; }

protected:
    void Update() override;

private:
    void Spin(float dt);
    void Float(float dt);
    void PulseScale(float dt);

    bool floatReverseNext_ = true;
    float floatTimer_ = 0;
    bool scaleToEnd_ = true;
    float scaleTimer_ = 0;
};
