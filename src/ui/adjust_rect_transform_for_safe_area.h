#pragma once
// Qev::AdjustRectTransformForSafeArea: moves the top and bottom edges of its
// own rectangle inward by the screen's vertical safe-area insets, once, when
// it starts, so that what is laid out inside stays clear of notches and
// system bars. Each edge gets its own inset: the top edge the strip between
// the safe area and the top of the screen, the bottom edge the strip below
// it. Left and right are left alone. The base of every screen.

#include "ui/qev_ui_mono_behaviour.h"

namespace Qev {

class AdjustRectTransformForSafeArea : public UIMonoBehaviour {
    ENGINE_COMPONENT(AdjustRectTransformForSafeArea)

    // Replaces the vertical components of both corner offsets with the insets in
    // canvas units; without a canvas above it nothing is written.
    void ApplySafeArea();

protected:
    void Start() override { ApplySafeArea(); }
};

}  // namespace Qev
