#pragma once
// LayoutUtility: the layout sizes of an object, as its enabled ILayoutElement
// components report them. Per property the highest LayoutPriority with an
// opinion (a value of 0 or more) answers; among equal priorities the largest
// value wins. Preferred sizes are never below the min sizes.

#include "engine/core/fast_cast.h"
#include <cstddef>
#include <cstdint>
#include <typeinfo>

#include "engine/ui/rect_transform.h"

namespace engine {

namespace detail {
// dynamic_cast with a small cache by the object's dynamic type. Layout asks
// every component of every child what it is on each rebuild, and plain
// dynamic_cast (name compares included) was most of a long list's layout.
// The offset from a complete object to one of its bases is fixed by the
// complete type, so one real cast per type answers for all its objects.
// Main thread only, like the rest of layout.
template <class Target, class Source>
Target* LayoutCast(Source* object) {
    return FastCast<Target>(object);
}
}  // namespace detail

class ILayoutElement;

struct LayoutSizes {
    float min = 0;
    float preferred = 0;
    float flexible = 0;
};

class LayoutUtility {
public:
    // All three sizes along one axis in a single pass over the components.
    static LayoutSizes GetSizes(const RectTransform* rt, Axis axis);

    static float GetMinSize(const RectTransform* rt, Axis axis) { return GetSizes(rt, axis).min; }
    static float GetPreferredSize(const RectTransform* rt, Axis axis) { return GetSizes(rt, axis).preferred; }
    static float GetFlexibleSize(const RectTransform* rt, Axis axis) { return GetSizes(rt, axis).flexible; }

    static float GetMinWidth(const RectTransform* rt) { return GetMinSize(rt, Axis::Horizontal); }
    static float GetPreferredWidth(const RectTransform* rt) { return GetPreferredSize(rt, Axis::Horizontal); }
    static float GetFlexibleWidth(const RectTransform* rt) { return GetFlexibleSize(rt, Axis::Horizontal); }
    static float GetMinHeight(const RectTransform* rt) { return GetMinSize(rt, Axis::Vertical); }
    static float GetPreferredHeight(const RectTransform* rt) { return GetPreferredSize(rt, Axis::Vertical); }
    static float GetFlexibleHeight(const RectTransform* rt) { return GetFlexibleSize(rt, Axis::Vertical); }

    // One property by a getter, with `defaultValue` when nobody has an
    // opinion; `source` (if given) receives the element that answered.
    using Property = float (*)(const ILayoutElement&);
    static float GetLayoutProperty(const RectTransform* rt, Property property, float defaultValue,
                                   const ILayoutElement** source = nullptr);
};

}  // namespace engine
