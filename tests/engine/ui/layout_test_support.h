#pragma once
// Helpers for the layout tests: boxes measured from the parent's top-left
// corner (y downwards, as groups place children), a sizing element whose
// values tests set directly, and a fixture building groups under a root.

#include <cmath>
#include <ostream>

#include "engine/ui/layout_element.h"
#include "engine/ui/layout_element_component.h"
#include "engine/ui/layout_rebuilder.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/ui_object.h"
#include "support/ui_fixture.h"

namespace layouttest {

// A child's rectangle in its parent's rectangle: left and top edges from
// the parent's top-left corner, then the size.
struct Box {
    float left = 0, top = 0, width = 0, height = 0;
    bool operator==(const Box&) const = default;
};

inline std::ostream& operator<<(std::ostream& os, const Box& b) {
    return os << "{left " << b.left << ", top " << b.top << ", " << b.width << " x " << b.height << "}";
}

inline Box BoxInParent(engine::RectTransform* child) {
    auto* parent = dynamic_cast<engine::RectTransform*>(child->Parent());
    engine::Rect pr = parent ? parent->GetRect() : engine::Rect{};
    engine::Rect r = child->GetRect();
    engine::Vec3 p = child->LocalPosition();
    engine::Vec3 s = child->LocalScale();
    float xMin = p.x + r.x * s.x, yMax = p.y + r.YMax() * s.y;
    return {xMin - pr.x, pr.YMax() - yMax, r.width, r.height};
}

// Rounds away float noise so boxes compare exactly in tables.
inline Box Rounded(Box b) {
    auto q = [](float v) { return std::round(v * 1000.0f) / 1000.0f; };
    return {q(b.left), q(b.top), q(b.width), q(b.height)};
}

inline Box BoxOf(engine::GameObject* go) { return Rounded(BoxInParent(engine::RectOf(go))); }

// A layout element reporting whatever the test sets, at priority 0 like a
// graphic; counts how often layout asked it.
class FakeElement : public engine::Component, public engine::ILayoutElement {
    ENGINE_COMPONENT(FakeElement)

    float min[2] = {0, 0};
    float preferred[2] = {0, 0};
    float flexible[2] = {-1, -1};
    int priority = 0;
    int horizontalInputs = 0;
    int verticalInputs = 0;

    void CalculateLayoutInputHorizontal() override { ++horizontalInputs; }
    void CalculateLayoutInputVertical() override { ++verticalInputs; }
    float MinWidth() const override { return min[0]; }
    float PreferredWidth() const override { return preferred[0]; }
    float FlexibleWidth() const override { return flexible[0]; }
    float MinHeight() const override { return min[1]; }
    float PreferredHeight() const override { return preferred[1]; }
    float FlexibleHeight() const override { return flexible[1]; }
    int LayoutPriority() const override { return priority; }

protected:
    bool WantsUpdates() const override { return false; }
};

class LayoutTest : public testsupport::UITest {
protected:
    // A root rectangle of the given size, pivot at its centre.
    engine::GameObject* MakeRoot(engine::Vec2 size, const char* name = "root") {
        engine::GameObject* go = engine::CreateUIObject(name);
        engine::RectOf(go)->SetSizeDelta(size);
        return go;
    }
    engine::GameObject* Child(engine::GameObject* parent, const char* name, engine::Vec2 size = {100, 100}) {
        engine::GameObject* go = engine::CreateUIObject(name, parent);
        engine::RectOf(go)->SetSizeDelta(size);
        return go;
    }
    // A child with a LayoutElement: min, preferred and flexible per axis.
    engine::LayoutElement* Element(engine::GameObject* parent, const char* name, engine::Vec2 min,
                                   engine::Vec2 preferred, engine::Vec2 flexible = {-1, -1}) {
        auto* e = Child(parent, name)->AddComponent<engine::LayoutElement>();
        e->SetMinWidth(min.x);
        e->SetMinHeight(min.y);
        e->SetPreferredWidth(preferred.x);
        e->SetPreferredHeight(preferred.y);
        e->SetFlexibleWidth(flexible.x);
        e->SetFlexibleHeight(flexible.y);
        return e;
    }
    void Layout(engine::GameObject* root) {
        engine::LayoutRebuilder::ForceRebuildLayoutImmediate(engine::RectOf(root));
    }
};

}  // namespace layouttest
