#include "engine/ui/layout_utility.h"

#include <algorithm>
#include <climits>
#include <cmath>

#include "engine/core/game_object.h"
#include "engine/ui/layout_element.h"

namespace engine {
namespace {

// Tracks the winning value of one property across the elements of an object.
struct Pick {
    float value;
    int priority = INT_MIN;
    const ILayoutElement* source = nullptr;

    void Offer(float v, int p, const ILayoutElement* from) {
        // Negative means no opinion; non-finite values are treated the same
        // so one broken element cannot poison a whole layout.
        if (!(v >= 0) || !std::isfinite(v) || p < priority) return;
        if (p > priority || v > value) {
            value = v;
            priority = p;
            source = from;
        }
    }
};

// Calls visit(element) for every enabled layout element on rt's object.
template <class Visit>
void ForEachElement(const RectTransform* rt, Visit&& visit) {
    GameObject* go = rt ? rt->GetGameObject() : nullptr;
    if (!go) return;
    // Index 0 is the transform, never a layout element.
    for (size_t i = 1, n = go->ComponentCount(); i < n; ++i) {
        Component* c = go->ComponentAt(i);
        if (!c->IsActiveAndEnabled()) continue;
        if (auto* e = detail::LayoutCast<const ILayoutElement>(c)) visit(*e);
    }
}

}  // namespace

LayoutSizes LayoutUtility::GetSizes(const RectTransform* rt, Axis axis) {
    Pick min{0}, preferred{0}, flexible{0};
    bool horizontal = axis == Axis::Horizontal;
    ForEachElement(rt, [&](const ILayoutElement& e) {
        int p = e.LayoutPriority();
        if (horizontal) {
            min.Offer(e.MinWidth(), p, &e);
            preferred.Offer(e.PreferredWidth(), p, &e);
            flexible.Offer(e.FlexibleWidth(), p, &e);
        } else {
            min.Offer(e.MinHeight(), p, &e);
            preferred.Offer(e.PreferredHeight(), p, &e);
            flexible.Offer(e.FlexibleHeight(), p, &e);
        }
    });
    return {min.value, std::max(min.value, preferred.value), flexible.value};
}

float LayoutUtility::GetLayoutProperty(const RectTransform* rt, Property property, float defaultValue,
                                       const ILayoutElement** source) {
    Pick pick{defaultValue};
    if (property) ForEachElement(rt, [&](const ILayoutElement& e) { pick.Offer(property(e), e.LayoutPriority(), &e); });
    if (source) *source = pick.source;
    return pick.value;
}

}  // namespace engine
