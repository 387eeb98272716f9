#pragma once
// SkyGradient: the built-in sky shader. It fills the viewport with a
// vertical gradient from three colours of the material: "_SkyBottom" at the
// bottom edge, "_SkyHorizon" at the horizon and "_SkyTop" at the top edge.
// "_HorizonHeight" places the horizon as a fraction of the viewport height
// from the bottom (0.5 when unset, held to 0..1).

#include "engine/core/math.h"

namespace engine {

class DrawList;
class Material;

class SkyGradient {
public:
    static constexpr const char* kShaderName = "Skybox/Gradient";
    static constexpr const char* kTop = "_SkyTop";
    static constexpr const char* kHorizon = "_SkyHorizon";
    static constexpr const char* kBottom = "_SkyBottom";
    static constexpr const char* kHorizonHeight = "_HorizonHeight";

    static void Draw(const Material& material, DrawList& list, Rect viewport);
};

}  // namespace engine
