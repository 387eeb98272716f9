#pragma once
// AxisLayoutGroup: the shared base of the horizontal and vertical groups.
// Along its axis the children follow each other with `spacing` between
// them; across it each child fills or aligns within the padded rectangle.
//
// With child control on an axis the group sets the children's sizes from
// their layout sizes: between min and preferred in proportion when space is
// short, preferred plus a share of the surplus by flexible size when there
// is more (force expand counts every child as at least flexible 1). Without
// child control a child keeps its size and is only placed.

#include <vector>

#include "engine/ui/layout_group.h"

namespace engine {

class AxisLayoutGroup : public LayoutGroup {
public:
    float GetSpacing() const { return spacing_; }
    void SetSpacing(float spacing) {
        if (CheckFinite(spacing, "spacing")) SetProperty(spacing_, spacing);
    }
    bool GetChildControlWidth() const { return childControl_[0]; }
    void SetChildControlWidth(bool on) { SetProperty(childControl_[0], on); }
    bool GetChildControlHeight() const { return childControl_[1]; }
    void SetChildControlHeight(bool on) { SetProperty(childControl_[1], on); }
    bool GetChildForceExpandWidth() const { return childForceExpand_[0]; }
    void SetChildForceExpandWidth(bool on) { SetProperty(childForceExpand_[0], on); }
    bool GetChildForceExpandHeight() const { return childForceExpand_[1]; }
    void SetChildForceExpandHeight(bool on) { SetProperty(childForceExpand_[1], on); }
    // Children's local scale enters their sizes and positions.
    bool GetChildScaleWidth() const { return childScale_[0]; }
    void SetChildScaleWidth(bool on) { SetProperty(childScale_[0], on); }
    bool GetChildScaleHeight() const { return childScale_[1]; }
    void SetChildScaleHeight(bool on) { SetProperty(childScale_[1], on); }
    // Places the last child first.
    bool GetReverseArrangement() const { return reverse_; }
    void SetReverseArrangement(bool on) { SetProperty(reverse_, on); }

    bool IsVertical() const { return vertical_; }

    void CalculateLayoutInputHorizontal() override;
    void CalculateLayoutInputVertical() override;
    void SetLayoutHorizontal() override;
    void SetLayoutVertical() override;

protected:
    explicit AxisLayoutGroup(bool vertical) : vertical_(vertical) {}
    AxisLayoutGroup(const AxisLayoutGroup&) = default;

private:
    void CalcAlongAxis(Axis axis);
    void SetChildrenAlongAxis(Axis axis);
    LayoutSizes ChildSizes(RectTransform* child, Axis axis) const;
    float ChildScale(RectTransform* child, Axis axis) const;

    bool vertical_;
    float spacing_ = 0;
    bool childControl_[2] = {true, true};
    bool childForceExpand_[2] = {true, true};
    bool childScale_[2] = {false, false};
    bool reverse_ = false;
    // Per child and axis, from the sizing pass for the placing pass.
    std::vector<LayoutSizes> childSizes_[2];
};

}  // namespace engine
