#pragma once
// ContentSizeFitter: sizes its own rectangle to the min or preferred layout
// size of its object (for example a vertical group that grows with its
// children, or a text that fits its lines), per axis. It keeps the current
// anchors and pivot, so the pivot decides which way the rectangle grows.
// A child of a layout group should not have one: the group sizes it.

#include "engine/core/component.h"
#include "engine/core/math.h"
#include "engine/ui/layout_element.h"
#include "engine/ui/layout_rebuilder.h"
#include "engine/ui/rect_transform.h"

namespace engine {


class ContentSizeFitter : public Component, public ILayoutSelfController, public ILayoutWatcher {
    ENGINE_COMPONENT(ContentSizeFitter)

    enum class FitMode { Unconstrained, MinSize, PreferredSize };

    ContentSizeFitter() = default;

    FitMode GetHorizontalFit() const { return horizontalFit_; }
    void SetHorizontalFit(FitMode fit);
    FitMode GetVerticalFit() const { return verticalFit_; }
    void SetVerticalFit(FitMode fit);

    void SetLayoutHorizontal() override;
    void SetLayoutVertical() override;
    void CheckForLayoutChanges() override;
    void OnLayoutRebuilt() override;

    RectTransform* GetRectTransform() const;

protected:
    void OnEnable() override;
    void OnDisable() override;
    bool WantsUpdates() const override { return false; }

private:
    void SetDirty();
    void Fit(Axis axis, FitMode fit);

    FitMode horizontalFit_ = FitMode::Unconstrained;
    FitMode verticalFit_ = FitMode::Unconstrained;
    // The size after the last layout, to notice outside resizes (a
    // stretched width changes how tall wrapped content is).
    Vec2 laidOutSize_{};
    bool laidOut_ = false;
};

}  // namespace engine
