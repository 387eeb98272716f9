// Canvases: placement on the screen, scaling, point conversion through both
// canvas kinds, drawing order and group alpha, pixels on the screen.

#include "engine/render/camera.h"
#include "engine/render/frame_renderer.h"
#include "engine/render/screenshot.h"
#include "engine/ui/canvas.h"
#include "engine/ui/canvas_group.h"
#include "engine/ui/canvas_scaler.h"
#include "engine/ui/canvas_walker.h"
#include "engine/ui/clipper.h"
#include "engine/ui/graphic.h"
#include "engine/ui/rect_transform_utility.h"
#include "engine/ui/ui_object.h"
#include "support/ui_fixture.h"

using namespace engine;

namespace {

// Plain coloured rectangles are laid out on canvases and checked through scale factors, point
// conversion, the collected draw layers and captured pixels. On the 540 x 960 test screen the
// default reference of 1080 x 1920 gives a scale of 0.5, so one canvas unit is half a pixel in
// nearly all the numbers here. Positions are measured from the screen centre, pixel (270, 480).
// Tests that need layout or drawing call Step first, while the layer collection and the scale
// formula are asked directly.
class Solid : public Graphic {
    ENGINE_COMPONENT(Solid)
};

class CanvasTest : public testsupport::UITest {
protected:
    Canvas* MakeCanvas(const char* name, Vec2 reference = {1080, 1920}) {
        GameObject* go = CreateUIObject(name);
        auto* canvas = go->AddComponent<Canvas>();
        auto* scaler = go->AddComponent<CanvasScaler>();
        scaler->referenceResolution = reference;
        return canvas;
    }
    // The position is the offset of the box's centre from its parent's centre, in canvas units,
    // and siblings made later are drawn on top.
    Solid* MakeSolid(GameObject* parent, const char* name, Vec2 pos, Vec2 size, Color color) {
        GameObject* go = CreateUIObject(name, parent);
        RectOf(go)->SetAnchoredPosition(pos);
        RectOf(go)->SetSizeDelta(size);
        auto* s = go->AddComponent<Solid>();
        s->SetColor(color);
        return s;
    }
    // Takes y from the bottom, as screen points do, and turns it into a row counted from the top:
    // 480 becomes 960 - 1 - 480 = 479. It captures the screen anew on each call, so a Step must
    // have drawn the scene before.
    Color PixelAt(int x, int yFromBottom) {
        auto shot = Screenshot::Capture();
        EXPECT_TRUE(shot.Ok());
        Color32 c = shot->GetPixel(x, shot->Height() - 1 - yFromBottom);
        return c.ToColor();
    }
};

TEST_F(CanvasTest, OverlayCanvasCoversScreenInReferenceUnits) {
    Canvas* canvas = MakeCanvas("canvas");
    Step();
    // 540 wide against 1080: half scale, so the canvas is 1080 x 1920 units.
    EXPECT_FLOAT_EQ(canvas->ScaleFactor(), 0.5f);
    EXPECT_EQ(RectOf(canvas->GetGameObject())->GetRect().Size(), (Vec2{1080, 1920}));
}

// In log space the ratios 1 and 0.25 are 0 and -2; their midpoint -1 gives 2^-1 = 0.5. A plain
// average would give 0.625, so the test tells the two apart. At match 1 the height ratio alone
// counts.
TEST_F(CanvasTest, ScalerMatchBlendsWidthAndHeightInLogSpace) {
    // The scaler stands alone without an object, because ComputeScaleFactor needs just its own
    // settings and the size passed in.
    CanvasScaler scaler;
    scaler.referenceResolution = {1080, 1920};
    scaler.matchWidthOrHeight = 0.5f;
    // Width ratio 1, height ratio 0.25: the geometric mean 0.5.
    EXPECT_NEAR(scaler.ComputeScaleFactor(1080, 480), 0.5f, 1e-6);
    scaler.matchWidthOrHeight = 1;
    EXPECT_NEAR(scaler.ComputeScaleFactor(1080, 480), 0.25f, 1e-6);
}

TEST_F(CanvasTest, ScreenPointMapsToLocalPointOnOverlayCanvas) {
    Canvas* canvas = MakeCanvas("canvas");
    Solid* s = MakeSolid(canvas->GetGameObject(), "box", {100, 0}, {200, 200}, Color::White());
    Step();
    Vec2 local;
    // Screen centre is canvas (0, 0); the box sits 100 units (50 pixels) right.
    ASSERT_TRUE(RectTransformUtility::ScreenPointToLocalPointInRectangle(s->GetRectTransform(), {270 + 50, 480},
                                                                         nullptr, local));
    EXPECT_NEAR(local.x, 0, 1e-3);
    EXPECT_NEAR(local.y, 0, 1e-3);
    // The box is 200 units wide, so 50 pixels lie on each side of its centre at x 320. The edge is
    // at 370: 369 is inside and 371 outside.
    EXPECT_TRUE(RectTransformUtility::RectangleContainsScreenPoint(s->GetRectTransform(), {320 + 49, 480}, nullptr));
    EXPECT_FALSE(RectTransformUtility::RectangleContainsScreenPoint(s->GetRectTransform(), {320 + 51, 480}, nullptr));
}

TEST_F(CanvasTest, ScreenPointMapsToLocalPointThroughCameraCanvas) {
    GameObject* camGo = GameObject::Create("camera");
    // The camera sits off the origin so that a conversion which ignored its position would miss
    // the box.
    camGo->GetTransform()->SetLocalPosition({3, -2, -10});
    auto* cam = camGo->AddComponent<Camera>();
    // Half the view height in world units: 9.6 units over 960 pixels, or 0.01 per pixel. World and
    // screen numbers therefore differ, and a skipped conversion cannot pass unnoticed.
    cam->orthographicSize = 4.8f;
    Canvas* canvas = MakeCanvas("canvas");
    canvas->renderMode = RenderMode::ScreenSpaceCamera;
    canvas->worldCamera = cam;
    Solid* s = MakeSolid(canvas->GetGameObject(), "box", {-200, 300}, {100, 100}, Color::White());
    Step();
    // Where does the box's centre show? Map it back and expect (0, 0).
    Vec2 screen = RectTransformUtility::WorldToScreenPoint(cam, s->GetTransform()->Position());
    // The box's offset of (-200, 300) units is halved by the canvas scale to (-100, 150) pixels
    // from the centre.
    EXPECT_NEAR(screen.x, 270 - 100, 1e-2);
    EXPECT_NEAR(screen.y, 480 + 150, 1e-2);
    Vec2 local;
    ASSERT_TRUE(RectTransformUtility::ScreenPointToLocalPointInRectangle(s->GetRectTransform(), screen, cam, local));
    EXPECT_NEAR(local.x, 0, 1e-2);
    EXPECT_NEAR(local.y, 0, 1e-2);
}

TEST_F(CanvasTest, ConversionFailsCleanlyForEdgeOnPlaneAndNaN) {
    Canvas* canvas = MakeCanvas("canvas");
    Solid* s = MakeSolid(canvas->GetGameObject(), "box", {0, 0}, {100, 100}, Color::White());
    Step();
    // Starts at a value other than zero, so the check below shows that a failed conversion resets
    // the output to (0, 0) and does not leave it untouched.
    Vec2 local{5, 5};
    EXPECT_FALSE(RectTransformUtility::ScreenPointToLocalPointInRectangle(
        s->GetRectTransform(), {std::nanf(""), 1}, nullptr, local));
    EXPECT_EQ(local, (Vec2{0, 0}));
    // Turned 90 degrees about x, the rectangle's plane runs along the view ray, so there is no
    // single point where the two meet.
    s->GetTransform()->SetLocalEulerAngles({90, 0, 0});  // seen edge-on
    EXPECT_FALSE(RectTransformUtility::ScreenPointToLocalPointInRectangle(s->GetRectTransform(), {270, 480}, nullptr,
                                                                          local));
}

TEST_F(CanvasTest, LayersSortByCanvasOrderAndGroupsMultiplyAlpha) {
    Canvas* back = MakeCanvas("back");
    Canvas* front = MakeCanvas("front");
    front->sortingOrder = 5;
    back->sortingOrder = 1;
    GameObject* holder = CreateUIObject("holder", back->GetGameObject());
    holder->AddComponent<CanvasGroup>()->alpha = 0.5f;
    GameObject* inner = CreateUIObject("inner", holder);
    inner->AddComponent<CanvasGroup>()->alpha = 0.5f;
    Solid* s = MakeSolid(inner, "box", {}, {10, 10}, Color::White());
    MakeSolid(front->GetGameObject(), "top", {}, {10, 10}, Color::White());
    // Layers come back to front by sortingOrder, 1 before 5. The holder and inner objects carry no
    // graphic and so add no items, but their groups still count: 0.5 x 0.5 = 0.25 on the box.
    auto layers = CanvasWalker::Collect();
    // ASSERT ends the test here if the count is wrong, before the indexing below could run past
    // the end.
    ASSERT_EQ(layers.size(), 2u);
    EXPECT_EQ(layers[0].canvas, back);
    EXPECT_EQ(layers[1].canvas, front);
    ASSERT_EQ(layers[0].items.size(), 1u);
    EXPECT_EQ(layers[0].items[0].graphic, s);
    EXPECT_FLOAT_EQ(layers[0].items[0].alpha, 0.25f);
}

TEST_F(CanvasTest, DrawsGraphicsInHierarchyOrderClippedByMask) {
    Canvas* canvas = MakeCanvas("canvas");
    GameObject* root = canvas->GetGameObject();
    MakeSolid(root, "red", {0, 0}, {400, 400}, Color(1, 0, 0));
    MakeSolid(root, "blue", {100, 0}, {200, 200}, Color(0, 0, 1));  // drawn over red
    GameObject* viewport = CreateUIObject("viewport", root);
    RectOf(viewport)->SetAnchoredPosition({0, -600});
    RectOf(viewport)->SetSizeDelta({100, 100});
    viewport->AddComponent<RectMask2D>();
    MakeSolid(viewport, "green", {0, 0}, {600, 600}, Color(0, 1, 0));  // clipped to 100 x 100 units
    Step();
    SaveScreenshot("canvas_order_and_mask");
    // In pixels red spans x 170 to 370 and blue 270 to 370, so 190 shows red alone and 320 shows
    // blue on top.
    EXPECT_EQ(PixelAt(270 - 80, 480), Color(1, 0, 0));   // red only
    EXPECT_EQ(PixelAt(270 + 50, 480), Color(0, 0, 1));   // blue over red
    EXPECT_EQ(PixelAt(270, 480 - 300), Color(0, 1, 0));  // inside the mask
    // The mask is 50 pixels wide, x 245 to 295. Unclipped, green would reach from 120 to 420, so x
    // 330 stays free of it only because of the mask.
    EXPECT_NE(PixelAt(270 + 60, 480 - 300), Color(0, 1, 0));  // outside it
}

TEST_F(CanvasTest, NaNPositionIsSkippedWithAWarning) {
    Canvas* canvas = MakeCanvas("canvas");
    Solid* s = MakeSolid(canvas->GetGameObject(), "bad", {0, 0}, {10, 10}, Color::White());
    s->GetRectTransform()->SetAnchoredPosition({std::nanf(""), 0});
    // Two frames run but one warning is expected, so the message must not repeat while the
    // position stays bad.
    Step(2);
    EXPECT_EQ(log_.Count(LogLevel::Warning, {"has a position that is not a number"}), 1);
}

}  // namespace
