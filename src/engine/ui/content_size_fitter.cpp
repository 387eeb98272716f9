/*
 * Marks its rectangle for layout when enabled, disabled, given a new fit mode or found resized,
 * and sets the size when the layout calls back for each axis. OnLayoutRebuilt stores the resulting
 * size and CheckForLayoutChanges compares against it, so the fitter's own resizing isn't taken for
 * an outside change. It is registered as a watcher from OnEnable to OnDisable.
 */
#include "engine/ui/content_size_fitter.h"

#include <cmath>
#include <string>

#include "engine/core/game_object.h"
#include "engine/core/log.h"
#include "engine/ui/layout_utility.h"
#include "engine/ui/rect_transform.h"

namespace engine {
namespace {

// NaN never equals itself, so a plain comparison would find a NaN size changed at each check and
// mark the layout again every time.
bool SameFloat(float a, float b) { return a == b || (std::isnan(a) && std::isnan(b)); }

}  // namespace

RectTransform* ContentSizeFitter::GetRectTransform() const { return dynamic_cast<RectTransform*>(GetTransform()); }

void ContentSizeFitter::SetHorizontalFit(FitMode fit) {
    if (fit == horizontalFit_) return;
    horizontalFit_ = fit;
    SetDirty();
}

void ContentSizeFitter::SetVerticalFit(FitMode fit) {
    if (fit == verticalFit_) return;
    verticalFit_ = fit;
    SetDirty();
}

void ContentSizeFitter::OnEnable() {
    GameObject* parent = GetGameObject()->Parent();
    ILayoutGroup* group = nullptr;
    if (parent) {
        for (size_t i = 1; i < parent->ComponentCount() && !group; ++i) {
            Component* c = parent->ComponentAt(i);
            if (c->IsActiveAndEnabled()) group = dynamic_cast<ILayoutGroup*>(c);
        }
    }
    if (!GetRectTransform())
        Log::Warning("ContentSizeFitter on \"" + GetGameObject()->Path() +
                     "\" has no RectTransform and fits nothing; build UI objects with CreateUIObject.");
    if (group)
        Log::Warning("ContentSizeFitter on \"" + GetGameObject()->Path() +
                     "\": its parent is a layout group, which sizes it; remove the fitter and set the sizes "
                     "on the group (child control) instead.");
    // Reached even after the warnings above, which only report.
    LayoutRebuilder::Watch(this);
    SetDirty();
}

void ContentSizeFitter::OnDisable() {
    LayoutRebuilder::Unwatch(this);
    // Forgets the size, so the first check after enabling again marks the layout whatever the size
    // is.
    laidOut_ = false;
    // Not through SetDirty, whose active check could drop the request during disabling.
    if (RectTransform* rt = GetRectTransform()) LayoutRebuilder::MarkLayoutForRebuild(rt);
}

void ContentSizeFitter::SetDirty() {
    if (!IsActiveAndEnabled()) return;
    if (RectTransform* rt = GetRectTransform()) LayoutRebuilder::MarkLayoutForRebuild(rt);
}

void ContentSizeFitter::Fit(Axis axis, FitMode fit) {
    RectTransform* rt = GetRectTransform();
    if (!rt || fit == FitMode::Unconstrained) return;
    LayoutSizes sizes = LayoutUtility::GetSizes(rt, axis);
    float size = fit == FitMode::MinSize ? sizes.min : sizes.preferred;
    float current = axis == Axis::Horizontal ? rt->GetRect().width : rt->GetRect().height;
    // Skipped when already equal, so a settled layout doesn't write to the transform. With a min
    // of 40 and a preferred size of 100, MinSize sets 40 and PreferredSize 100.
    if (size != current) rt->SetSizeWithCurrentAnchors(axis, size);
}

void ContentSizeFitter::SetLayoutHorizontal() { Fit(Axis::Horizontal, horizontalFit_); }

void ContentSizeFitter::SetLayoutVertical() { Fit(Axis::Vertical, verticalFit_); }

void ContentSizeFitter::OnLayoutRebuilt() {
    if (RectTransform* rt = GetRectTransform()) {
        laidOutSize_ = rt->GetRect().Size();
        laidOut_ = true;
    }
}

void ContentSizeFitter::CheckForLayoutChanges() {
    RectTransform* rt = GetRectTransform();
    if (!rt) return;
    Vec2 size = rt->GetRect().Size();
    if (!laidOut_ || !SameFloat(size.x, laidOutSize_.x) || !SameFloat(size.y, laidOutSize_.y)) SetDirty();
}

}  // namespace engine
