#pragma once
// Lumora::ScaleToFit: keeps its own rectangle inside its parent's by
// scaling it down uniformly (never up) whenever its own size changes. A
// container sized by a content size fitter thus grows with its content and
// shrinks to fit once it outgrows its parent.
//
// The size is watched in the layout phase: before the rebuild (changes made
// by code) and as a layout controller on its object (changes made by the
// layout itself, after fitters and groups of the same object), so the new
// scale shows in the same frame. A change of the parent alone is ignored.

#include "engine/core/component.h"
#include "engine/core/math.h"
#include "engine/ui/layout_element.h"
#include "engine/ui/layout_rebuilder.h"

namespace engine {
class RectTransform;
}

namespace Lumora {

class ScaleToFit : public engine::Component, public engine::ILayoutController, public engine::ILayoutWatcher {
    ENGINE_COMPONENT(ScaleToFit)

    void SetLayoutHorizontal() override {}
    void SetLayoutVertical() override { CheckSize(); }
    void CheckForLayoutChanges() override { CheckSize(); }
    void OnLayoutRebuilt() override { CheckSize(); }

protected:
    void OnEnable() override;
    void OnDisable() override;
    bool WantsUpdates() const override { return false; }
    // The size of its own rectangle changed.
    void OnRectTransformDimensionsChange();

private:
    void CheckSize();

    // The size last acted on: how a change is noticed.
    engine::Vec2 seenSize_{};
    bool seen_ = false;
};

}  // namespace Lumora
