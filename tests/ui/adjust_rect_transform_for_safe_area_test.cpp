// Safe-area fitting: each edge moves in by its own inset, in canvas units,
// once when the component starts; the horizontal offsets stay.

#include <cmath>
#include <limits>

#include "engine/app/application.h"
#include "engine/ui/canvas.h"
#include "engine/ui/canvas_scaler.h"
#include "engine/ui/ui_object.h"
#include "support/ui_fixture.h"
#include "ui/adjust_rect_transform_for_safe_area.h"

using engine::Application;
using engine::LogLevel;
using engine::ScreenRect;
using engine::Vec2;

namespace {

// The panel starts with a different non-zero offset on each side, so a test can tell an edge that
// was fitted from one that was left alone.
class SafeAreaTest : public testsupport::UITest {
protected:
    // A panel over its canvas with layout offsets of its own; the canvas
    // maps `reference` onto the 540 x 960 screen.
    engine::RectTransform* MakePanel(Vec2 reference, bool withCanvas = true) {
        engine::GameObject* root = engine::CreateUIObject("canvas");
        if (withCanvas) {
            root->AddComponent<engine::Canvas>();
            root->AddComponent<engine::CanvasScaler>()->referenceResolution = reference;
        } else {
            engine::RectOf(root)->SetSizeDelta({540, 960});
        }
        engine::GameObject* go = engine::CreateUIObject("panel", root);
        engine::RectTransform* rect = engine::RectOf(go);
        rect->SetAnchors({0, 0}, {1, 1});
        rect->SetOffsetMin(kLayoutMin);
        rect->SetOffsetMax(kLayoutMax);
        // Added after the offsets are in place; the fitting itself waits for the component's start
        // in the next Step, so tests set the safe area before that.
        go->AddComponent<Qev::AdjustRectTransformForSafeArea>();
        return rect;
    }

    static constexpr Vec2 kLayoutMin{10, 20};
    static constexpr Vec2 kLayoutMax{-12, -30};
};

struct InsetCase {
    const char* name;
    ScreenRect area;   // pixels, origin bottom-left, on a 540 x 960 screen
    Vec2 reference;    // canvas reference resolution (scale = 540 / width)
    // The inset replaces the layout offset and is not added to it: the whole screen gives 0, not
    // 20 and -30. For "both, scale 1.5" the bottom inset is 60 / 1.5 = 40, and the top one is (960
    // - 60 - 840) / 1.5 = 40, negative because the top edge moves down. An area past the screen,
    // from -20 to 980, counts as no inset on either side.
    float bottom, top; // expected vertical offsets in canvas units
};

TEST_F(SafeAreaTest, EachEdgeGetsItsOwnInsetInCanvasUnits) {
    const InsetCase cases[] = {
        {"whole screen", {0, 0, 540, 960}, {540, 960}, 0, 0},
        {"notch at the top", {0, 0, 540, 900}, {540, 960}, 0, -60},
        {"bar at the bottom", {0, 48, 540, 912}, {540, 960}, 48, 0},
        {"both, scale 1.5", {0, 60, 540, 840}, {360, 640}, 40, -40},
        {"notch and bar, scale 1.5", {0, 30, 540, 840}, {360, 640}, 20, -60},
        {"landscape-like origin", {66, 30, 408, 885}, {540, 960}, 30, -45},
        {"reaching past the screen", {0, -20, 540, 1000}, {540, 960}, 0, 0},
    };
    for (const InsetCase& c : cases) {
        // A new world for each case, so that one panel exists and it starts with this case's safe
        // area.
        engine::World::Reset();
        Application::SetSafeArea(c.area);
        engine::RectTransform* rect = MakePanel(c.reference);
        Step();
        SCOPED_TRACE(c.name);
        EXPECT_FLOAT_EQ(rect->OffsetMin().y, c.bottom);
        EXPECT_FLOAT_EQ(rect->OffsetMax().y, c.top);
        EXPECT_FLOAT_EQ(rect->OffsetMin().x, kLayoutMin.x) << "left edge untouched";
        EXPECT_FLOAT_EQ(rect->OffsetMax().x, kLayoutMax.x) << "right edge untouched";
    }
}

TEST_F(SafeAreaTest, FittingHappensOnceAtStart) {
    Application::SetSafeArea({0, 40, 540, 860});
    engine::RectTransform* rect = MakePanel({540, 960});
    Step();
    // The area ends at 40 + 860 = 900, which leaves 60 pixels at the top of the 960.
    ASSERT_FLOAT_EQ(rect->OffsetMax().y, -60);
    // The device turns and the safe area changes: the offsets stay.
    Application::SetScreenSize(960, 540);
    // This area spans the full height of the turned screen, so a second fitting would show up as
    // offsets of 0.
    Application::SetSafeArea({44, 0, 872, 540});
    Step(3);
    EXPECT_FLOAT_EQ(rect->OffsetMin().y, 40);
    EXPECT_FLOAT_EQ(rect->OffsetMax().y, -60);
}

TEST_F(SafeAreaTest, WithoutACanvasTheRectangleKeepsItsOffsets) {
    Application::SetSafeArea({0, 40, 540, 860});
    engine::RectTransform* rect = MakePanel({540, 960}, false);
    Step();
    EXPECT_EQ(rect->OffsetMin(), kLayoutMin);
    EXPECT_EQ(rect->OffsetMax(), kLayoutMax);
    EXPECT_TRUE(log_.Has(LogLevel::Warning, "its safe-area fitting was skipped"));
}

TEST_F(SafeAreaTest, ASafeAreaThatCannotBeRightIsReportedAndIgnored) {
    const float nan = std::numeric_limits<float>::quiet_NaN();
    // One area has no usable position and the other a negative height. NaN compares false with any
    // number, so a plain range comparison could let it through.
    for (ScreenRect area : {ScreenRect{0, nan, 540, 900}, ScreenRect{0, 100, 540, -50}}) {
        engine::World::Reset();
        // Without this the first area's warning would satisfy the check for the second.
        log_.Clear();
        Application::SetSafeArea(area);
        engine::RectTransform* rect = MakePanel({540, 960});
        Step();
        EXPECT_EQ(rect->OffsetMin(), kLayoutMin);
        EXPECT_EQ(rect->OffsetMax(), kLayoutMax);
        EXPECT_TRUE(log_.Has(LogLevel::Warning, "does not fit the screen; panel keeps its layout"));
    }
}

}  // namespace
