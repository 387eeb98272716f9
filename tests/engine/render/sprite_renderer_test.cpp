// Sprites in world space: placement by pivot, pixels per unit and world
// matrix, flips, drawing order, the order against camera canvases and other
// cameras, and sprites that cannot be drawn.

#include "engine/render/sprite_renderer.h"

#include <cmath>

#include "engine/render/frame_renderer.h"
#include "engine/ui/canvas.h"
#include "engine/ui/ui_object.h"
#include "render_fixture.h"

using namespace engine;
using namespace rendertest;

namespace {

// Pixel checks here rest on the fixture's default camera: world (0, 0) lands on pixel (270, 480),
// counted from the bottom left, at 100 pixels a unit. A sprite at x = -1 is therefore centred on
// pixel column 170, and one at x = 1 on 370.
class SpriteRendererTest : public RenderTest {
protected:
    class Solid : public Graphic {
        ENGINE_COMPONENT(Solid)
    };
};

// One placement and the pixels it must give. For "parent_scaled", local x 0.5 under scale 2 is
// world x 1, so the centre falls on column 370; the 100 pixel sprite doubles to 200 and covers 270
// to 470.
struct PlacementCase {
    const char* name;
    Vec2 pivot;
    Vec3 position;     // local, under a parent at the origin
    float rotationZ;   // degrees
    float parentScale;
    bool flipX, flipY;
    Rect screen;       // expected pixels covered, origin bottom left
    Color quadrants[4];  // expected on screen: bottom left, bottom right, top left, top right
};

// Positive angles turn counterclockwise. With the pivot at the top right corner, the sprite lies
// left of and below the origin; a turn by 90 degrees swings it to the right, to x 270 to 370 and y
// 380 to 480, and its red bottom left quadrant becomes the bottom right one. A flip mirrors about
// the pivot, not the centre: with the pivot at the bottom left, flipX moves the covered columns
// from 270 to 370 over to 170 to 270.
const PlacementCase kPlacements[] = {
    {"centred", {0.5f, 0.5f}, {0, 0, 0}, 0, 1, false, false, {220, 430, 100, 100}, {kRed, kGreen, kBlue, kWhite}},
    {"pivot_bottom_left_moved", {0, 0}, {1, 0.5f, 0}, 0, 1, false, false, {370, 530, 100, 100},
     {kRed, kGreen, kBlue, kWhite}},
    {"parent_scaled", {0.5f, 0.5f}, {0.5f, 0, 0}, 0, 2, false, false, {270, 380, 200, 200},
     {kRed, kGreen, kBlue, kWhite}},
    {"rotated_about_pivot", {1, 1}, {0, 0, 0}, 90, 1, false, false, {270, 380, 100, 100},
     {kBlue, kRed, kWhite, kGreen}},
    {"rotated_back_a_quarter", {0.5f, 0.5f}, {0, 0, 0}, -90, 1, false, false, {220, 430, 100, 100},
     {kGreen, kWhite, kRed, kBlue}},
    {"flip_x_mirrors_about_pivot", {0, 0}, {0, 0, 0}, 0, 1, true, false, {170, 480, 100, 100},
     {kGreen, kRed, kWhite, kBlue}},
    {"flip_y", {0.5f, 0.5f}, {0, 0, 0}, 0, 1, false, true, {220, 430, 100, 100}, {kBlue, kWhite, kRed, kGreen}},
    {"flip_both", {0.5f, 0.5f}, {0, 0, 0}, 0, 1, true, true, {220, 430, 100, 100}, {kWhite, kBlue, kGreen, kRed}},
};

// The camera and the parent serve all cases; the parent stays at the origin and takes just a new
// scale each time. The sprite is made anew under it, so position and rotation are local to that
// scale.
TEST_F(SpriteRendererTest, DrawsAtPivotSizedByPixelsPerUnitThroughWorldMatrix) {
    MakeCamera("camera");
    GameObject* parent = GameObject::Create("parent");
    for (const PlacementCase& c : kPlacements) {
        SCOPED_TRACE(c.name);
        parent->GetTransform()->SetLocalScale({c.parentScale, c.parentScale, 1});
        SpriteRenderer* r = MakeSprite("sprite", QuadrantSprite(c.pivot), c.position, 0, parent);
        r->GetTransform()->SetLocalEulerAngles({0, 0, c.rotationZ});
        r->flipX = c.flipX;
        r->flipY = c.flipY;
        Step();
        SaveScreenshot(std::string("sprite_") + c.name);
        Bitmap frame = Frame();
        const Rect& s = c.screen;
        // Sampling at a quarter and three quarters of each side hits the middle of the four
        // quadrants, away from their seams. A box from 220 to 320 is read at columns 245 and 295.
        int qx[2] = {int(s.x + s.width / 4), int(s.x + s.width * 3 / 4)};
        int qy[2] = {int(s.y + s.height / 4), int(s.y + s.height * 3 / 4)};
        EXPECT_EQ(At(frame, qx[0], qy[0]), Hex(c.quadrants[0]));
        EXPECT_EQ(At(frame, qx[1], qy[0]), Hex(c.quadrants[1]));
        EXPECT_EQ(At(frame, qx[0], qy[1]), Hex(c.quadrants[2]));
        EXPECT_EQ(At(frame, qx[1], qy[1]), Hex(c.quadrants[3]));
        // Just outside each edge is the background; the yellow part of the
        // texture never shows.
        int mx = int(s.Center().x), my = int(s.Center().y);
        EXPECT_EQ(At(frame, int(s.XMin()) - 3, my), Hex(kGrey));
        EXPECT_EQ(At(frame, int(s.XMax()) + 3, my), Hex(kGrey));
        EXPECT_EQ(At(frame, mx, int(s.YMin()) - 3), Hex(kGrey));
        EXPECT_EQ(At(frame, mx, int(s.YMax()) + 3), Hex(kGrey));
        // The world box agrees with the pixels (100 pixels a unit).
        Rect world = r->WorldBounds();
        // The bounds are turned into pixels the way the camera does it: a left edge at world x
        // -0.5 gives -50 + 270 = 220.
        EXPECT_NEAR(world.x * 100 + 270, s.x, 1e-2);
        EXPECT_NEAR(world.y * 100 + 480, s.y, 1e-2);
        EXPECT_NEAR(world.width * 100, s.width, 1e-2);
        // The sprite must be gone before the next case, or it would still be drawn and cover that
        // case's background probes.
        GameObject::DestroyImmediate(r->GetGameObject());
    }
}

TEST_F(SpriteRendererTest, ColorTintsAndAlphaBlendsOverBackground) {
    MakeCamera("camera");
    SpriteRenderer* tinted = MakeSprite("tinted", SolidSprite(kWhite), {-1, 0, 0});
    tinted->color = Color(1, 0, 0);
    SpriteRenderer* half = MakeSprite("half", SolidSprite(kWhite), {1, 0, 0});
    half->color = Color(1, 1, 1, 0.5f);
    SpriteRenderer* hidden = MakeSprite("hidden", SolidSprite(kWhite), {0, 2, 0});
    hidden->color = Color(1, 1, 1, 0);
    Step();
    Bitmap frame = Frame();
    EXPECT_EQ(At(frame, 170, 480), Hex(kRed));
    // GetPixel counts rows from the top, so the row from the bottom is turned round first. Half of
    // white over a background whose red is 40 gives about 147.
    Color32 mixed = frame.GetPixel(370, frame.Height() - 1 - 480);
    EXPECT_NEAR(mixed.r, (255 + 40) / 2, 2);
    EXPECT_EQ(At(frame, 270, 680), Hex(kGrey));
}

// Scene order is a walk of the hierarchy, so b takes its place from its holder, which was created
// between a and c. Equal orders fall back on that walk, and the sprites overlap fully, so the
// centre pixel shows whichever was drawn last.
TEST_F(SpriteRendererTest, SortsBySortingOrderThenSceneOrder) {
    MakeCamera("camera");
    SpriteRenderer* a = MakeSprite("a", SolidSprite(kRed), {}, 1);
    GameObject* holder = GameObject::Create("holder");
    SpriteRenderer* b = MakeSprite("b", SolidSprite(kGreen), {}, 0, holder);
    SpriteRenderer* c = MakeSprite("c", SolidSprite(kBlue), {}, 1);
    EXPECT_EQ(SpriteRenderer::CollectInDrawOrder(), (std::vector<SpriteRenderer*>{b, a, c}));
    Step();
    EXPECT_EQ(ScreenPixel(270, 480), Hex(kBlue));  // last of the highest order

    c->sortingOrder = 0;  // joins b; scene order puts b's holder first
    EXPECT_EQ(SpriteRenderer::CollectInDrawOrder(), (std::vector<SpriteRenderer*>{b, c, a}));
    Step();
    EXPECT_EQ(ScreenPixel(270, 480), Hex(kRed));

    a->sortingOrder = -5;
    Step();
    EXPECT_EQ(ScreenPixel(270, 480), Hex(kBlue));  // b then c, both after a

    // A disabled component and an inactive object both drop out of drawing, which leaves a visible
    // despite its order of -5.
    c->SetEnabled(false);
    b->GetGameObject()->SetActive(false);
    Step();
    EXPECT_EQ(ScreenPixel(270, 480), Hex(kRed));
}

// The orders run 0, 1, 2, 0, 1, 2 and so on, so 20 sprites share each order and are spread over
// the scene. The sort must be stable: an unstable one can pass with a handful of sprites and still
// shuffle a longer list.
TEST_F(SpriteRendererTest, ManyEqualOrdersKeepSceneOrder) {
    std::vector<SpriteRenderer*> expected[3];
    for (int i = 0; i < 60; ++i) {
        int order = (i * 7) % 3;
        expected[order].push_back(MakeSprite("s", SolidSprite(kRed), {}, order));
    }
    std::vector<SpriteRenderer*> all;
    for (auto& group : expected) all.insert(all.end(), group.begin(), group.end());
    EXPECT_EQ(SpriteRenderer::CollectInDrawOrder(), all);
}

TEST_F(SpriteRendererTest, SpritesDrawBeneathTheCamerasCanvasesAndTheOverlays) {
    Camera* cam = MakeCamera("camera");
    // Even a sorting order of 1000 does not lift a sprite above a canvas, since that order ranks
    // sprites among themselves.
    MakeSprite("sprite", SolidSprite(kRed), {}, 1000);
    GameObject* canvasGo = CreateUIObject("camera canvas");
    auto* canvas = canvasGo->AddComponent<Canvas>();
    canvas->renderMode = RenderMode::ScreenSpaceCamera;
    canvas->worldCamera = cam;
    GameObject* panel = CreateUIObject("panel", canvasGo);
    RectOf(panel)->SetSizeDelta({40, 40});
    panel->AddComponent<Solid>()->SetColor(kGreen);
    GameObject* overlayGo = CreateUIObject("overlay");
    overlayGo->AddComponent<Canvas>();
    GameObject* badge = CreateUIObject("badge", overlayGo);
    RectOf(badge)->SetSizeDelta({10, 10});
    badge->AddComponent<Solid>()->SetColor(kBlue);
    Step();
    SaveScreenshot("sprite_under_canvases");
    Bitmap frame = Frame();
    // The probes step inwards through the layers: the panel reaches 20 pixels from the centre and
    // the badge 5, so 40 away shows the sprite, 15 the panel and 0 the badge.
    EXPECT_EQ(At(frame, 270 + 40, 480), Hex(kRed));
    EXPECT_EQ(At(frame, 270 + 15, 480), Hex(kGreen));
    EXPECT_EQ(At(frame, 270, 480), Hex(kBlue));
}

TEST_F(SpriteRendererTest, CamerasDrawInDepthOrderAndOnlyClearingOnesWipe) {
    // Two units to the right, this camera sees the sprite at column 270 - 200 = 70, while the low
    // one sees it at 270. Each column thus tells which camera's drawing survived.
    Camera* high = MakeCamera("high", {2, 0, -10}, 5);  // sees the sprite 200 pixels left
    high->clearColor = false;
    Camera* low = MakeCamera("low", {0, 0, -10}, -1);
    low->backgroundColor = kYellow;
    MakeSprite("sprite", SolidSprite(kRed));
    Step();
    Bitmap frame = Frame();
    EXPECT_EQ(At(frame, 270, 480), Hex(kRed));        // through low
    EXPECT_EQ(At(frame, 70, 480), Hex(kRed));         // through high, drawn after without a clear
    EXPECT_EQ(At(frame, 470, 480), Hex(kYellow));

    high->clearColor = true;  // now high's clear hides what low drew
    Step();
    frame = Frame();
    EXPECT_EQ(At(frame, 270, 480), Hex(kGrey));
    EXPECT_EQ(At(frame, 70, 480), Hex(kRed));

    high->depth = -2;  // high first, low clears over it
    Step();
    frame = Frame();
    EXPECT_EQ(At(frame, 270, 480), Hex(kRed));
    EXPECT_EQ(At(frame, 70, 480), Hex(kYellow));
}

TEST_F(SpriteRendererTest, SpritesOffTheViewSendNothing) {
    MakeCamera("camera");
    // The view is 5.4 units wide, so sprites from x = 100 on are far outside and must be culled
    // before any triangle is counted. The sprite in view then adds one quad, which is two
    // triangles.
    for (int i = 0; i < 10; ++i) MakeSprite("far", SolidSprite(kRed), {100.0f + i, 0, 0});
    Step();
    EXPECT_EQ(FrameRenderer::LastTriangles(), 0u);
    MakeSprite("near", SolidSprite(kRed));
    Step();
    EXPECT_EQ(FrameRenderer::LastTriangles(), 2u);
}

// Three frames run, so a count of 1 shows that each warning is given once per sprite and not once
// per frame. The good sprite comes last, which shows that the bad ones do not stop the drawing of
// those after them.
TEST_F(SpriteRendererTest, UndrawableSpritesAreSkippedWithOneWarningEach) {
    MakeCamera("camera");
    MakeSprite("empty", nullptr);
    SpriteRenderer* nan = MakeSprite("nan", SolidSprite(kBlue));
    nan->GetTransform()->SetLocalPosition({std::nanf(""), 0, 0});
    auto flat = SolidSprite(kBlue);
    flat->rect.width = 0;
    MakeSprite("flat", flat);
    auto noPpu = SolidSprite(kGreen, 20);
    noPpu->pixelsPerUnit = 0;  // falls back to 100: 20 pixels are a fifth of a unit
    MakeSprite("no ppu", noPpu, {-1, 0, 0});
    MakeSprite("good", SolidSprite(kRed), {1, 0, 0});
    Step(3);
    EXPECT_EQ(log_.Count(LogLevel::Warning, "SpriteRenderer \"empty\" has no sprite"), 1);
    EXPECT_EQ(log_.Count(LogLevel::Warning, "SpriteRenderer \"nan\" has a position that is not a number"), 1);
    EXPECT_EQ(log_.Count(LogLevel::Warning, "SpriteRenderer \"flat\" has a sprite with an empty"), 1);
    EXPECT_EQ(log_.Count(LogLevel::Warning, "SpriteRenderer \"no ppu\" has a sprite with no pixels per unit"), 1);
    Bitmap frame = Frame();
    EXPECT_EQ(At(frame, 370, 480), Hex(kRed));
    // At 100 pixels a unit the 20 pixel sprite covers columns 160 to 180, so 170 is inside it and
    // 185 is background.
    EXPECT_EQ(At(frame, 170, 480), Hex(kGreen));
    EXPECT_EQ(At(frame, 185, 480), Hex(kGrey));
    EXPECT_EQ(At(frame, 270, 480), Hex(kGrey));
}

TEST_F(SpriteRendererTest, SpriteWithoutTextureDrawsAsTintedRectangle) {
    MakeCamera("camera");
    // The rectangle's size still comes from the sprite's rect: 50 x 100 pixels centred on the
    // origin cover columns 245 to 295 and rows 430 to 530.
    SpriteRenderer* r = MakeSprite("plain", Sprite::Create(nullptr, {0, 0, 50, 100}, {0.5f, 0.5f}, 100));
    r->color = kBlue;
    Step(2);
    EXPECT_EQ(log_.Count(LogLevel::Warning, "has a sprite without a texture"), 1);
    Bitmap frame = Frame();
    EXPECT_EQ(At(frame, 270 + 20, 480 + 45), Hex(kBlue));
    EXPECT_EQ(At(frame, 270 + 30, 480), Hex(kGrey));
}

TEST_F(SpriteRendererTest, InstantiatedCopyKeepsSettingsAndDraws) {
    MakeCamera("camera");
    SpriteRenderer* r = MakeSprite("original", SolidSprite(kGreen), {-1, 0, 0}, 3);
    r->flipX = true;
    GameObject* copy = GameObject::Instantiate(r->GetGameObject());
    // Moved away from the original, so green at column 370 can come only from the copy. The sprite
    // is one plain colour, so the flip is checked on the field and not in the pixels.
    copy->GetTransform()->SetLocalPosition({1, 0, 0});
    auto* cr = copy->GetComponent<SpriteRenderer>();
    ASSERT_NE(cr, nullptr);
    EXPECT_EQ(cr->sortingOrder, 3);
    EXPECT_TRUE(cr->flipX);
    Step();
    EXPECT_EQ(ScreenPixel(370, 480), Hex(kGreen));
}

}  // namespace
