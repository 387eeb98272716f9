/*
 * Lays out children in a row or column with two passes per axis. The sizing pass stores each
 * child's sizes in childSizes_ and reports the group's totals; the placing pass reads both to
 * share out the actual size. Entries in childSizes_ are matched to RectChildren by index, so both
 * passes depend on the same child order.
 */
#include "engine/ui/axis_layout_group.h"

#include <algorithm>
#include <cmath>

namespace engine {
namespace {

float Along(Vec2 v, Axis axis) { return axis == Axis::Horizontal ? v.x : v.y; }

// Lower bound first: when min exceeds max the min wins, as sizes must.
float ClampSize(float v, float lo, float hi) { return v < lo ? lo : (v > hi ? hi : v); }

}  // namespace

void AxisLayoutGroup::CalculateLayoutInputHorizontal() {
    // The base step comes before the children are measured, and the vertical pass does not repeat
    // it.
    LayoutGroup::CalculateLayoutInputHorizontal();
    CalcAlongAxis(Axis::Horizontal);
}

void AxisLayoutGroup::CalculateLayoutInputVertical() { CalcAlongAxis(Axis::Vertical); }

void AxisLayoutGroup::SetLayoutHorizontal() { SetChildrenAlongAxis(Axis::Horizontal); }

void AxisLayoutGroup::SetLayoutVertical() { SetChildrenAlongAxis(Axis::Vertical); }

LayoutSizes AxisLayoutGroup::ChildSizes(RectTransform* child, Axis axis) const {
    int a = int(axis);
    LayoutSizes s;
    if (childControl_[a]) {
        s = LayoutUtility::GetSizes(child, axis);
    } else {
        // An uncontrolled child takes exactly the room of its own size.
        float own = Along(child->SizeDelta(), axis);
        // One NaN or infinite size would otherwise spread into the totals and the positions of the
        // siblings.
        if (!std::isfinite(own)) own = 0;
        s = {own, own, 0};
    }
    // This holds for uncontrolled children too: their cell grows while their own size stays. A
    // flexible size of 0 becomes 1, and 3 stays 3.
    if (childForceExpand_[a]) s.flexible = std::max(s.flexible, 1.0f);
    return s;
}

float AxisLayoutGroup::ChildScale(RectTransform* child, Axis axis) const {
    if (!childScale_[int(axis)]) return 1;
    Vec3 scale = child->LocalScale();
    return axis == Axis::Horizontal ? scale.x : scale.y;
}

void AxisLayoutGroup::CalcAlongAxis(Axis axis) {
    bool horizontal = axis == Axis::Horizontal;
    float padding = horizontal ? padding_.Horizontal() : padding_.Vertical();
    // Across the group's own axis the largest child decides; along it the
    // children add up.
    bool across = vertical_ == horizontal;
    const auto& children = RectChildren();
    auto& sizes = childSizes_[int(axis)];
    sizes.resize(children.size());
    float totalMin = padding, totalPreferred = padding, totalFlexible = 0;
    for (size_t i = 0; i < children.size(); ++i) {
        RectTransform* child = children[i].Get();
        // A child that is gone gets zero sizes but keeps its entry, so later indices still match.
        LayoutSizes s = child ? ChildSizes(child, axis) : LayoutSizes{};
        sizes[i] = s;
        float scale = child ? ChildScale(child, axis) : 1;
        if (across) {
            totalMin = std::max(s.min * scale + padding, totalMin);
            totalPreferred = std::max(s.preferred * scale + padding, totalPreferred);
            totalFlexible = std::max(s.flexible * scale, totalFlexible);
        } else {
            totalMin += s.min * scale + spacing_;
            totalPreferred += s.preferred * scale + spacing_;
            totalFlexible += s.flexible * scale;
        }
    }
    if (!across && !children.empty()) {
        // The loop adds a gap after each child, one too many. With padding 10, spacing 5 and three
        // children of 20, the sum is 85 and the total 80.
        totalMin -= spacing_;
        totalPreferred -= spacing_;
    }
    // Preferred is never reported below min, so the range that placing interpolates over cannot be
    // negative.
    SetLayoutInputForAxis(totalMin, std::max(totalMin, totalPreferred), totalFlexible, axis);
}

void AxisLayoutGroup::SetChildrenAlongAxis(Axis axis) {
    bool horizontal = axis == Axis::Horizontal;
    if (!BeginPlacing(horizontal)) return;
    const auto& children = RectChildren();
    auto& sizes = childSizes_[int(axis)];
    // Placing without a sizing pass (called directly): size first.
    if (sizes.size() != children.size()) CalcAlongAxis(axis);

    int a = int(axis);
    bool control = childControl_[a];
    float size = OwnSize(axis);
    float alignment = GetAlignmentOnAxis(axis);
    float padding = horizontal ? padding_.Horizontal() : padding_.Vertical();
    // Equal flags mean the pass runs across the group: a vertical group in the horizontal pass
    // compares true with true.
    bool across = vertical_ == horizontal;
    size_t n = children.size();
    auto place = [&](RectTransform* child, float pos, float childSize, float scale) {
        if (control) {
            SetChildAlongAxis(child, axis, pos, childSize, scale);
        } else {
            // An uncontrolled child is aligned within its cell: a child of 40 in a cell of 100 at
            // alignment 0.5 moves by 30.
            float offsetInCell = (childSize - Along(child->SizeDelta(), axis)) * alignment;
            SetChildPositionAlongAxis(child, axis, pos + offsetInCell, scale);
        }
    };

    if (across) {
        float inner = size - padding;
        for (size_t k = 0; k < n; ++k) {
            size_t i = reverse_ ? n - 1 - k : k;
            RectTransform* child = children[i].Get();
            if (!child) continue;
            const LayoutSizes& s = sizes[i];
            float scale = ChildScale(child, axis);
            // An inflexible child stops at its preferred size, a flexible one fills the inner
            // space. With size 200 and padding 20, a child with min 50 and preferred 100 gets 100,
            // or 180 if flexible. A min of 250 wins and overflows.
            float required = ClampSize(inner, s.min, s.flexible > 0 ? size : s.preferred);
            place(child, GetStartOffset(axis, required * scale), required, scale);
        }
        return;
    }

    const LayoutSizes& total = Totals(axis);
    float pos = horizontal ? padding_.left : padding_.top;
    float flexibleMultiplier = 0;
    // The preferred total already holds padding and gaps, so the surplus is free space. A surplus
    // of 100 over flexible sizes 1 and 3 gives a multiplier of 25, hence 25 and 75 extra.
    float surplus = size - total.preferred;
    if (surplus > 0) {
        // Nobody flexible: the block of children is aligned as a whole.
        if (total.flexible == 0) pos = GetStartOffset(axis, total.preferred - padding);
        else if (total.flexible > 0) flexibleMultiplier = surplus / total.flexible;
    }
    float minToPreferred = 0;
    // The test avoids dividing by zero. Totals of 100 and 200 in a size of 150 give 0.5, so a
    // child between 20 and 60 gets 40. Below the total min the factor stays 0 and the children
    // overflow.
    if (total.min != total.preferred) minToPreferred = Clamp01((size - total.min) / (total.preferred - total.min));
    for (size_t k = 0; k < n; ++k) {
        size_t i = reverse_ ? n - 1 - k : k;
        RectTransform* child = children[i].Get();
        if (!child) continue;
        const LayoutSizes& s = sizes[i];
        float scale = ChildScale(child, axis);
        float childSize = Lerp(s.min, s.preferred, minToPreferred) + s.flexible * flexibleMultiplier;
        place(child, pos, childSize, scale);
        // The scaled size is what the child covers, matching how the totals were summed.
        pos += childSize * scale + spacing_;
    }
}

}  // namespace engine
