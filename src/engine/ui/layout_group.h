#pragma once
// LayoutGroup: the base of the components that place their children. Each
// layout it collects the children to place (active, with a rectangle, not
// ignoring layout), reports its own sizes from theirs, and anchors every
// child to its top-left corner with an anchored position and size, so the
// results lie inside its own rectangle minus the padding.
//
// It marks itself dirty when a setting changes, when it is enabled or
// disabled, and (checked in the layout phase) when its children were added,
// removed, reordered, activated or resized, or its own rectangle resized.

#include <vector>

#include "engine/core/component.h"
#include "engine/core/math.h"
#include "engine/core/ref.h"
#include "engine/ui/layout_element.h"
#include "engine/ui/layout_rebuilder.h"
#include "engine/ui/layout_utility.h"
#include "engine/ui/rect_transform.h"

namespace engine {

// Where children sit when they do not fill the group.
enum class LayoutAlignment {
    UpperLeft, UpperCenter, UpperRight,
    MiddleLeft, MiddleCenter, MiddleRight,
    LowerLeft, LowerCenter, LowerRight,
};

// Inner margins of a group's rectangle.
struct RectOffset {
    float left = 0, right = 0, top = 0, bottom = 0;
    constexpr float Horizontal() const { return left + right; }
    constexpr float Vertical() const { return top + bottom; }
    constexpr bool operator==(const RectOffset&) const = default;
};

namespace detail {
// Runtime state that a copied component must not inherit: the copy starts
// empty and recomputes it at its first layout.
template <class T>
struct Transient {
    T value{};
    Transient() = default;
    Transient(const Transient&) {}
    Transient& operator=(const Transient&) { return *this; }
};
}  // namespace detail

class LayoutGroup : public Component, public ILayoutElement, public ILayoutGroup, public ILayoutWatcher {
public:
    RectOffset GetPadding() const { return padding_; }
    // Non-finite margins are refused with a log line.
    void SetPadding(RectOffset padding);
    LayoutAlignment GetChildAlignment() const { return childAlignment_; }
    void SetChildAlignment(LayoutAlignment alignment) { SetProperty(childAlignment_, alignment); }

    // Subclasses call this first: it collects the children to lay out.
    void CalculateLayoutInputHorizontal() override;
    float MinWidth() const override { return totals_[0].min; }
    float PreferredWidth() const override { return totals_[0].preferred; }
    float FlexibleWidth() const override { return totals_[0].flexible; }
    float MinHeight() const override { return totals_[1].min; }
    float PreferredHeight() const override { return totals_[1].preferred; }
    float FlexibleHeight() const override { return totals_[1].flexible; }
    int LayoutPriority() const override { return 0; }

    // The children of the last layout, in placing order.
    size_t RectChildCount() const { return rectChildren_.value.size(); }
    RectTransform* RectChild(size_t index) const;
    RectTransform* GetRectTransform() const;

    void CheckForLayoutChanges() override;
    void OnLayoutRebuilt() override { RememberLayoutState(); }

protected:
    LayoutGroup() = default;
    LayoutGroup(const LayoutGroup&) = default;

    void OnEnable() override;
    void OnDisable() override;
    bool WantsUpdates() const override { return false; }

    void SetDirty();
    template <class T>
    void SetProperty(T& field, const T& value) {
        if (field == value) return;
        field = value;
        SetDirty();
    }
    // Logs a refused non-finite setting; true when `value` is usable.
    bool CheckFinite(float value, const char* what) const;

    void SetLayoutInputForAxis(float min, float preferred, float flexible, Axis axis);
    const LayoutSizes& Totals(Axis axis) const { return totals_[int(axis)]; }

    // Reads the group's own size for a placing pass; false when it is not
    // finite (logged if asked: once per rebuild is enough), and the children
    // are then left in place.
    bool BeginPlacing(bool logProblem = true);
    float OwnSize(Axis axis) const { return axis == Axis::Horizontal ? ownSize_.x : ownSize_.y; }
    // The offset from the top-left edge of content of `requiredSpace` (the
    // padding excluded), by the child alignment.
    float GetStartOffset(Axis axis, float requiredSpace) const;
    float GetAlignmentOnAxis(Axis axis) const;
    // Anchors the child to the top-left corner and places it `pos` from the
    // left (or top) edge; with `scale` the child's scaled size is used.
    static void SetChildAlongAxis(RectTransform* child, Axis axis, float pos, float size, float scale = 1);
    // The same keeping the child's own size.
    static void SetChildPositionAlongAxis(RectTransform* child, Axis axis, float pos, float scale = 1);
    // What CheckForLayoutChanges compares the tree against.
    void RememberLayoutState();

    const std::vector<Ref<RectTransform>>& RectChildren() const { return rectChildren_.value; }

    RectOffset padding_{};
    LayoutAlignment childAlignment_ = LayoutAlignment::UpperLeft;

private:
    struct ChildMark {
        Ref<Transform> transform;
        Vec2 sizeDelta;
        bool active;
        bool isRect;
    };
    struct Remembered {
        bool valid = false;
        Vec2 ownSize;
        std::vector<ChildMark> children;
    };

    LayoutSizes totals_[2]{};
    Vec2 ownSize_{};
    // Gathered by the first pass of a rebuild, used by the later ones.
    detail::Transient<std::vector<Ref<RectTransform>>> rectChildren_;
    detail::Transient<Remembered> remembered_;
};

}  // namespace engine
