#pragma once
// LoopTween: an endless back-and-forth motion of its own object, set up in
// the scene: a sway about its pivot, a shift of its place, or a flicker of
// its picture's alpha. With m_autoPlay it starts once its object is active;
// Play and Pause hold or resume it where it is.

#include "engine/core/component.h"
#include "engine/core/math.h"
#include "engine/tween/tween.h"

class LoopTween : public engine::Component {
    ENGINE_COMPONENT(LoopTween)

public:
    enum class Motion { Sway, Shift, Flicker };

    void Play();
    void Pause();
    bool IsPlaying() const { return tween_.IsPlaying(); }

    Motion m_motion = Motion::Sway;
    // Degrees each way (sway), units each way along m_shift (shift), or the
    // lowest alpha (flicker).
    float m_amount = 3;
    engine::Vec2 m_shift{1, 0};
    float m_halfPeriod = 1;  // seconds from one end to the other
    bool m_autoPlay = true;

protected:
    void OnEnable() override;
    void OnDestroy() override;
    bool WantsUpdates() const override { return false; }

private:
    void Begin();

    engine::Tween tween_;
};
