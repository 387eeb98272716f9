#pragma once
// BlackScreenSpread: a circular black-screen reveal on a camera. After the
// camera has drawn, the circle goes to the material ("_Center_X",
// "_Center_Y", "_Radius", "_Sharp", in that order, every frame) and the
// frame is drawn through it: the picture inside the circle, black outside,
// with a soft band at the edge. Without a material the frame passes
// through unchanged.
//
// Units (see black_screen_spread_shader.h): `center` in fractions of the
// viewport from its bottom left, `radius` in fractions of the viewport's
// diagonal. Radius 0 is all black; the soft band lies inside the radius, so
// from the middle 0.5 plus the band opens the whole screen, and from any
// point on it 1 plus the band.

#include "effects/post_effect_base.h"
#include "engine/core/math.h"

class BlackScreenSpread : public PostEffectBase {
    ENGINE_COMPONENT(BlackScreenSpread)

    static constexpr float kHardSharp = 200;  // "_Sharp" without edge blur

    float radius = 0;
    engine::Vec2 center{0, 0};
    bool useEdgeBlur = false;
    float blur = 10;

    // The "_Sharp" the material gets now.
    float Sharpness() const { return useEdgeBlur ? blur : kHardSharp; }

    void OnRenderImage(const engine::CameraImage& source, engine::CameraImage& target) override;
};
