#pragma once
// The shader of BlackScreenSpread, drawn as geometry over the camera's
// picture: black outside the circle of "_Radius" around ("_Center_X",
// "_Center_Y"), the picture inside, and between them a band that fades
// from clear to black as it reaches the radius. The band is 0.5 / "_Sharp"
// of the diagonal wide: "_Sharp" 200 gives a near-hard edge (under three
// pixels on a phone screen), 10 a soft one.
//
// Centre in fractions of the viewport from its bottom left; radius and
// band in fractions of the viewport's diagonal.

#include "engine/core/math.h"

namespace engine {
class DrawList;
class Material;
}  // namespace engine

class BlackScreenSpreadShader {
public:
    static constexpr const char* kShaderName = "Hidden/BlackScreenSpread";
    static constexpr const char* kCenterX = "_Center_X";
    static constexpr const char* kCenterY = "_Center_Y";
    static constexpr const char* kRadius = "_Radius";
    static constexpr const char* kSharp = "_Sharp";

    // Width of the soft band, in fractions of the diagonal.
    static float BandWidth(float sharp);
    // How black a point `distance` (diagonal fractions) from the centre is:
    // 0 well inside, 1 on and beyond the radius.
    static float Darkness(float distance, float radius, float sharp);

    static void Draw(const engine::Material& material, engine::DrawList& list, engine::Rect viewport);
    // Registers the drawer under kShaderName; done once on first use.
    static void Install();
};
