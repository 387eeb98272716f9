#pragma once
// LightEffect: keeps the element it sits on turning about its own z axis at
// 90 degrees a second of game time. Time counts only while the component is
// enabled and its object active; enabled again, it goes on from where it
// stood, and at a time scale of 0 it stands still.

#include "engine/core/component.h"

class LightEffect : public engine::Component {
    ENGINE_COMPONENT(LightEffect)

    static constexpr float kDegreesPerSecond = 90;

    float m_elapsed = 0;  // seconds of game time counted so far

protected:
    void Update() override;
};
