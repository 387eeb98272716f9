#pragma once
// SpotlightImage: the guides' dim layer over the whole canvas with a round
// clear hole. The hole's centre ("_Center": x, y relative to the canvas
// centre) and radius ("_Silder") are read from the material, and the layer
// is drawn as geometry: a ring of quads from the circle out to the
// rectangle's edge, with a soft rim. It rebuilds when the material changes.

#include "engine/ui/graphic.h"

class SpotlightImage : public engine::Graphic {
    ENGINE_COMPONENT(SpotlightImage)

public:
    static constexpr const char* kCenter = "_Center";
    static constexpr const char* kSize = "_Silder";

    SpotlightImage() = default;

    // Segments around the hole: round at a phone screen's full size.
    int segments = 160;
    // Width of the rim over which the dimming fades in.
    float softEdge = 18;

protected:
    void OnPopulateMesh(engine::VertexHelper& vh) override;
};
