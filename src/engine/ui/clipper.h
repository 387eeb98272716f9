#pragma once
// Clipper: a component whose rectangle clips everything below it (scroll
// view viewports, masks). Clipping is by the screen-aligned bounds of the
// rectangle, so it suits unrotated UI, which is what masks are used for.

#include "engine/core/component.h"
#include "engine/core/math.h"

namespace engine {

class Clipper : public Component {
public:
    // Grows (negative shrinks) the clip area: left, bottom, right, top.
    Vec4 padding{};
    // A mask may hide its own graphic and only clip.
    virtual bool DrawsOwnGraphic() const { return true; }

protected:
    Clipper() = default;
    Clipper(const Clipper&) = default;
    bool WantsUpdates() const override { return false; }
};

// Clips its children to its rectangle.
class RectMask2D : public Clipper {
    ENGINE_COMPONENT(RectMask2D)
};

}  // namespace engine
