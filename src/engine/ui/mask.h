#pragma once
// Mask: clips everything below it to its rectangle, like RectMask2D, and
// usually shows its own graphic too (a panel whose contents must not spill
// out). With showMaskGraphic off only the clipping remains.

#include "engine/ui/clipper.h"

namespace engine {

class Graphic;

class Mask : public Clipper {
    ENGINE_COMPONENT(Mask)

    bool showMaskGraphic = true;
    bool DrawsOwnGraphic() const override { return showMaskGraphic; }

    // The graphic on the same object whose area the mask stands for.
    Graphic* GetGraphic() const;
};

}  // namespace engine
