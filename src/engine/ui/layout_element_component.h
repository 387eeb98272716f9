#pragma once
// LayoutElement: overrides the layout sizes of its object (min, preferred and
// flexible width and height; -1 leaves a value to the object's other
// elements) or takes the object out of its parent group's layout. Its
// priority of 1 beats graphics and groups, which answer at 0.

#include "engine/core/component.h"
#include "engine/ui/layout_element.h"

namespace engine {

class RectTransform;

class LayoutElement : public Component, public ILayoutElement, public ILayoutIgnorer {
    ENGINE_COMPONENT(LayoutElement)

    LayoutElement() = default;

    bool IgnoreLayout() const override { return ignoreLayout_; }
    void SetIgnoreLayout(bool ignore);

    float MinWidth() const override { return minWidth_; }
    float MinHeight() const override { return minHeight_; }
    float PreferredWidth() const override { return preferredWidth_; }
    float PreferredHeight() const override { return preferredHeight_; }
    float FlexibleWidth() const override { return flexibleWidth_; }
    float FlexibleHeight() const override { return flexibleHeight_; }
    int LayoutPriority() const override { return layoutPriority_; }

    // A negative value unsets; NaN or infinity is refused (logged, unset).
    void SetMinWidth(float v) { Set(minWidth_, v, "minWidth"); }
    void SetMinHeight(float v) { Set(minHeight_, v, "minHeight"); }
    void SetPreferredWidth(float v) { Set(preferredWidth_, v, "preferredWidth"); }
    void SetPreferredHeight(float v) { Set(preferredHeight_, v, "preferredHeight"); }
    void SetFlexibleWidth(float v) { Set(flexibleWidth_, v, "flexibleWidth"); }
    void SetFlexibleHeight(float v) { Set(flexibleHeight_, v, "flexibleHeight"); }
    void SetLayoutPriority(int priority);

protected:
    void OnEnable() override { MarkForRebuild(); }
    void OnDisable() override { MarkForRebuild(); }
    bool WantsUpdates() const override { return false; }

private:
    void Set(float& field, float value, const char* what);
    // Settings of a switched-off element change nothing until it is enabled.
    void SetDirty() {
        if (IsActiveAndEnabled()) MarkForRebuild();
    }
    void MarkForRebuild();

    bool ignoreLayout_ = false;
    float minWidth_ = -1, minHeight_ = -1;
    float preferredWidth_ = -1, preferredHeight_ = -1;
    float flexibleWidth_ = -1, flexibleHeight_ = -1;
    int layoutPriority_ = 1;
};

}  // namespace engine
