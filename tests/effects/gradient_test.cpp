// Gradient: vertex colours per direction and scope, the groups of the Every
// scope and what lies past them, meshes it must leave alone, bounds with no
// extent, and pictures of it on a text and an image.

#include "effects/gradient.h"

#include <cstdio>
#include <string>
#include <vector>

#include "engine/core/game_object.h"
#include "engine/render/font.h"
#include "engine/render/screenshot.h"
#include "engine/render/texture.h"
#include "engine/ui/canvas.h"
#include "engine/ui/image.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/text.h"
#include "engine/ui/ui_object.h"
#include "support/ui_fixture.h"

using namespace engine;
using veltra::Gradient;
using veltra::GradientBounds;
using veltra::GradientScope;
using veltra::GradientType;

namespace {

const Color32 kGrey{90, 90, 90, 200};

std::string Hex(Color32 c) {
    char text[9];
    std::snprintf(text, sizeof text, "%02x%02x%02x%02x", c.r, c.g, c.b, c.a);
    return text;
}

// A quad as the toolkit builds it: bottom-left, top-left, top-right,
// bottom-right, two triangles sharing a diagonal.
void AddQuad(VertexHelper& vh, Rect r, Color32 c = kGrey) {
    UIVertex q[4] = {
        {{r.XMin(), r.YMin(), 0}, c, {0, 0}},
        {{r.XMin(), r.YMax(), 0}, c, {0, 1}},
        {{r.XMax(), r.YMax(), 0}, c, {1, 1}},
        {{r.XMax(), r.YMin(), 0}, c, {1, 0}},
    };
    vh.AddUIVertexQuad(q);
}

// The colour of the mesh's vertex at (x, y); every vertex there must agree.
std::string ColorAt(const VertexHelper& vh, float x, float y) {
    std::string found;
    for (const UIVertex& v : vh.Vertices()) {
        if (v.position.x != x || v.position.y != y) continue;
        std::string c = Hex(v.color);
        if (!found.empty() && found != c) return "disagree:" + found + "/" + c;
        found = c;
    }
    return found.empty() ? "none" : found;
}

std::string Grey(uint8_t v) { return Hex({v, v, v, 255}); }

class GradientTest : public testsupport::EngineTest {
protected:
    Gradient* MakeGradient(GradientScope scope, GradientType type, Color32 one, Color32 two) {
        GameObject* go = GameObject::Create("gradient");
        auto* g = go->AddComponent<Gradient>();
        g->m_Whole = scope;
        g->m_GradientType = type;
        g->OneColor = one;
        g->TwoColor = two;
        return g;
    }
    Gradient* WhiteToBlack(GradientScope scope) {
        return MakeGradient(scope, GradientType::TopToDown, {255, 255, 255, 255}, {0, 0, 0, 255});
    }
    // Three "characters" of different heights side by side: 0..8, -16..16, 4..12.
    static VertexHelper ThreeCharacters() {
        VertexHelper vh;
        AddQuad(vh, Rect::MinMax(0, 0, 4, 8));
        AddQuad(vh, Rect::MinMax(5, -16, 9, 16));
        AddQuad(vh, Rect::MinMax(10, 4, 14, 12));
        return vh;
    }
};

TEST_F(GradientTest, EveryScopeRunsEachCharacterFromItsOwnTopToItsOwnBottom) {
    VertexHelper vh = ThreeCharacters();
    WhiteToBlack(GradientScope::Every)->ModifyMesh(vh);
    const struct { float left, right, top, bottom; } chars[] = {{0, 4, 8, 0}, {5, 9, 16, -16}, {10, 14, 12, 4}};
    for (const auto& c : chars) {
        SCOPED_TRACE(c.left);
        for (float x : {c.left, c.right}) {
            EXPECT_EQ(ColorAt(vh, x, c.top), Grey(255));
            EXPECT_EQ(ColorAt(vh, x, c.bottom), Grey(0));
        }
    }
}

TEST_F(GradientTest, WholeScopeRunsOnceFromTheTallestTopToTheLowestBottom) {
    VertexHelper vh = ThreeCharacters();
    WhiteToBlack(GradientScope::Whole)->ModifyMesh(vh);
    // Over 16 .. -16, 255 at the top to 0 at the bottom, truncated.
    const struct { float x, y; uint8_t grey; } corners[] = {
        {5, 16, 255}, {9, -16, 0},      // the tall middle one spans it all
        {0, 8, 191}, {0, 0, 127},       // t = 0.25, 0.5
        {14, 12, 223}, {14, 4, 159},    // t = 0.125, 0.375
    };
    for (const auto& c : corners) EXPECT_EQ(ColorAt(vh, c.x, c.y), Grey(c.grey)) << c.x << ", " << c.y;
}

TEST_F(GradientTest, EachDirectionPutsTheFirstColourAtItsStartingEdge) {
    // A quad 2 wide and 1 tall from black to white: the byte is 255 t.
    struct Case {
        GradientType type;
        uint8_t bottomLeft, topLeft, topRight, bottomRight;
    } cases[] = {
        {GradientType::TopToDown, 255, 0, 0, 255},
        {GradientType::DownToTop, 0, 255, 255, 0},
        {GradientType::LeftToRight, 0, 0, 255, 255},
        {GradientType::RightToLeft, 255, 255, 0, 0},
        {GradientType::LeftSlope, 85, 0, 170, 255},    // t = 1/3, 0, 2/3, 1
        {GradientType::RightSlope, 255, 170, 0, 85},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(int(c.type));
        VertexHelper vh;
        AddQuad(vh, Rect::MinMax(0, 0, 2, 1));
        MakeGradient(GradientScope::Every, c.type, {0, 0, 0, 255}, {255, 255, 255, 255})->ModifyMesh(vh);
        EXPECT_EQ(ColorAt(vh, 0, 0), Grey(c.bottomLeft));
        EXPECT_EQ(ColorAt(vh, 0, 1), Grey(c.topLeft));
        EXPECT_EQ(ColorAt(vh, 2, 1), Grey(c.topRight));
        EXPECT_EQ(ColorAt(vh, 2, 0), Grey(c.bottomRight));
    }
}

TEST_F(GradientTest, EveryScopeLeavesVerticesPastTheLastCompleteGroupAlone) {
    // Five loose triangles, fifteen vertices. Within each group of six the
    // heights give t = 1, 0.75, 0.5, 0.25, 0, 0 from the group's own top.
    const float heights[6] = {0, 2, 4, 6, 8, 8};
    const uint8_t greys[6] = {0, 63, 127, 191, 255, 255};
    VertexHelper vh;
    for (int i = 0; i < 15; ++i) {
        vh.AddVert({float(i % 3), heights[i % 6] + float(i / 6) * 20, 0}, kGrey, {0, 0});
        if (i % 3 == 2) vh.AddTriangle(i - 2, i - 1, i);
    }
    WhiteToBlack(GradientScope::Every)->ModifyMesh(vh);
    std::vector<UIVertex> stream;
    vh.GetUIVertexStream(stream);
    ASSERT_EQ(stream.size(), 15u);
    for (int i = 0; i < 12; ++i) EXPECT_EQ(Hex(stream[size_t(i)].color), Grey(greys[i % 6])) << i;
    for (int i = 12; i < 15; ++i) EXPECT_EQ(Hex(stream[size_t(i)].color), Hex(kGrey)) << i;
}

TEST_F(GradientTest, LeavesTheMeshAsBuiltWhenOffOrEmpty) {
    enum class Off { Disabled, InactiveObject, EmptyMesh, UnknownScope };
    for (Off off : {Off::Disabled, Off::InactiveObject, Off::EmptyMesh, Off::UnknownScope}) {
        SCOPED_TRACE(int(off));
        Gradient* g = WhiteToBlack(GradientScope::Whole);
        VertexHelper vh;
        if (off != Off::EmptyMesh) AddQuad(vh, Rect::MinMax(0, 0, 10, 10));
        if (off == Off::Disabled) g->SetEnabled(false);
        if (off == Off::InactiveObject) g->GetGameObject()->SetActive(false);
        if (off == Off::UnknownScope) g->m_Whole = GradientScope(7);
        const std::vector<UIVertex> vertices = vh.Vertices();
        const std::vector<int> indices = vh.Indices();
        g->ModifyMesh(vh);
        EXPECT_EQ(vh.Vertices(), vertices);
        EXPECT_EQ(vh.Indices(), indices);
    }
}

TEST_F(GradientTest, RewrittenQuadsKeepTheirSharedCorners) {
    // The stream is written back as the same indexed quads, so the renderer
    // draws the same triangles (and still copies plain rectangles whole).
    VertexHelper vh = ThreeCharacters();
    Gradient* g = MakeGradient(GradientScope::Every, GradientType::LeftSlope, kGrey, kGrey);
    const std::vector<UIVertex> vertices = vh.Vertices();
    const std::vector<int> indices = vh.Indices();
    g->ModifyMesh(vh);
    EXPECT_EQ(vh.Vertices(), vertices);
    EXPECT_EQ(vh.Indices(), indices);
}

TEST_F(GradientTest, BoundsWithNoExtentGiveTheFirstColour) {
    const Color32 one{10, 200, 30, 255}, two{250, 0, 120, 128};
    struct Case {
        GradientType type;
        Rect quad;
    } cases[] = {
        {GradientType::TopToDown, Rect::MinMax(0, 3, 5, 3)},    // no height
        {GradientType::DownToTop, Rect::MinMax(0, 3, 5, 3)},
        {GradientType::LeftToRight, Rect::MinMax(2, 0, 2, 5)},  // no width
        {GradientType::RightToLeft, Rect::MinMax(2, 0, 2, 5)},
        {GradientType::LeftSlope, Rect::MinMax(1, 1, 1, 1)},    // a point
        {GradientType::RightSlope, Rect::MinMax(1, 1, 1, 1)},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(int(c.type));
        VertexHelper vh;
        AddQuad(vh, c.quad);
        MakeGradient(GradientScope::Every, c.type, one, two)->ModifyMesh(vh);
        for (const UIVertex& v : vh.Vertices()) EXPECT_EQ(Hex(v.color), Hex(one));
    }
}

TEST_F(GradientTest, BoundsStartAtTheFirstVertexOfTheList) {
    // Vertex 0 sits above the range coloured and still sets its top; the
    // vertices before the range, far below, do not reach its bottom.
    std::vector<UIVertex> verts(6, UIVertex{{0, -100, 0}, kGrey, {}});
    const float heights[6] = {16, -100, -100, 4, 10, 13};
    for (int i = 0; i < 6; ++i) verts[size_t(i)].position.y = heights[i];
    WhiteToBlack(GradientScope::Whole)->ApplyGradient(verts, 3, 6);
    for (int i = 0; i < 3; ++i) EXPECT_EQ(Hex(verts[size_t(i)].color), Hex(kGrey)) << i;
    // Over 16 .. 4: t = 1, 0.5, 0.25.
    EXPECT_EQ(Hex(verts[3].color), Grey(0));
    EXPECT_EQ(Hex(verts[4].color), Grey(127));
    EXPECT_EQ(Hex(verts[5].color), Grey(191));
}

TEST_F(GradientTest, ColourPastTheBoundsSaturatesInsteadOfWrapping) {
    // t is not clamped: a vertex outside the bounds runs past TwoColor,
    // which holds at the byte's end rather than wrapping round.
    Gradient* g = MakeGradient(GradientScope::Whole, GradientType::TopToDown, {0, 100, 255, 255}, {200, 0, 255, 0});
    const GradientBounds bounds{1, 0, 0, 1};
    UIVertex below{{0, -1, 0}, kGrey, {}};  // t = 2
    EXPECT_EQ(Hex(g->ComputeVertexColor(below, bounds).color), Hex({255, 0, 255, 0}));
    UIVertex inside{{0, 0.5f, 0}, kGrey, {0.25f, 0.75f}};  // t = 0.5; only the colour changes
    UIVertex out = g->ComputeVertexColor(inside, bounds);
    EXPECT_EQ(Hex(out.color), Hex({100, 50, 255, 127}));
    EXPECT_EQ(out.position, inside.position);
    EXPECT_EQ(out.uv0, inside.uv0);
}

// Pictures: the gradient through the real rebuild and draw path.
class GradientPictureTest : public testsupport::UITest {
protected:
    void SetUp() override {
        UITest::SetUp();
        font_ = Font::Load(DOVIK_ASSETS_DIR "/fonts/DejaVuSans.ttf").ValueOr(nullptr);
        ASSERT_NE(font_, nullptr);
        Font::SetDefault(font_);
        canvas_ = CreateUIObject("canvas");
        canvas_->AddComponent<Canvas>();
        GameObject* bg = CreateUIObject("background", canvas_);
        RectOf(bg)->SetSizeDelta({540, 960});
        bg->AddComponent<Image>()->SetColor(Color::Rgba8(34, 40, 58));
    }
    void TearDown() override {
        Font::SetDefault(nullptr);
        UITest::TearDown();
    }
    Gradient* AddGradient(GameObject* go, GradientScope scope, GradientType type, Color32 one, Color32 two) {
        auto* g = go->AddComponent<Gradient>();
        g->m_Whole = scope, g->m_GradientType = type, g->OneColor = one, g->TwoColor = two;
        return g;
    }
    GameObject* MakeText(const std::string& s, int size, float y) {
        GameObject* go = CreateUIObject("text", canvas_);
        RectOf(go)->SetSizeDelta({520, float(size) * 1.4f});
        RectOf(go)->SetAnchoredPosition({0, y});
        auto* t = go->AddComponent<Text>();
        t->SetText(s);
        t->SetFontSize(size);
        t->SetFontStyle(FontStyle::Bold);
        t->SetAlignment(TextAnchor::MiddleCenter);
        t->SetHorizontalOverflow(HorizontalWrapMode::Overflow);
        t->SetColor(Color{0.2f, 0.9f, 0.2f});  // replaced by the gradient, never seen
        return go;
    }
    static Color32 PixelAt(const Bitmap& b, int x, int yFromTop) { return b.GetPixel(x, yFromTop); }

    std::shared_ptr<Font> font_;
    GameObject* canvas_ = nullptr;
};

TEST_F(GradientPictureTest, TextShowsEachGradient) {
    AddGradient(MakeText("Every letter", 60, 300), GradientScope::Every, GradientType::TopToDown,
                {255, 236, 120, 255}, {230, 60, 30, 255});
    AddGradient(MakeText("Whole phrase", 60, 150), GradientScope::Whole, GradientType::TopToDown,
                {255, 236, 120, 255}, {230, 60, 30, 255});
    AddGradient(MakeText("LEFT TO RIGHT", 56, 0), GradientScope::Whole, GradientType::LeftToRight,
                {90, 200, 255, 255}, {240, 90, 220, 255});
    AddGradient(MakeText("LEFT SLOPE", 64, -150), GradientScope::Every, GradientType::LeftSlope,
                {255, 255, 255, 255}, {40, 120, 255, 255});
    AddGradient(MakeText("fading out", 64, -300), GradientScope::Whole, GradientType::DownToTop,
                {255, 255, 255, 255}, {255, 255, 255, 0});
    Step();
    SaveScreenshot("gradient_text");
    auto shot = Screenshot::Capture();
    ASSERT_TRUE(shot.Ok());
    // No pixel of the text's own green survives anywhere.
    for (int y = 0; y < shot->Height(); y += 2)
        for (int x = 0; x < shot->Width(); x += 2) {
            Color32 c = PixelAt(*shot, x, y);
            ASSERT_FALSE(c.g > 200 && c.r < 100 && c.b < 100) << x << ", " << y;
        }
}

TEST_F(GradientPictureTest, ImageRunsFromCornerToCorner) {
    GameObject* go = CreateUIObject("image", canvas_);
    RectOf(go)->SetSizeDelta({400, 400});
    go->AddComponent<Image>()->SetColor(Color{0.2f, 0.9f, 0.2f});
    AddGradient(go, GradientScope::Whole, GradientType::LeftSlope, {255, 220, 80, 255}, {60, 40, 200, 255});
    Step();
    SaveScreenshot("gradient_image");
    auto shot = Screenshot::Capture();
    ASSERT_TRUE(shot.Ok());
    // The square spans x 70..470 and y 280..680 from the top.
    const Color32 topLeft = PixelAt(*shot, 74, 284), bottomRight = PixelAt(*shot, 466, 676);
    const Color32 middle = PixelAt(*shot, 270, 480);
    EXPECT_GT(topLeft.r, 240);
    EXPECT_LT(topLeft.b, 100);
    EXPECT_LT(bottomRight.r, 80);
    EXPECT_GT(bottomRight.b, 180);
    // Halfway along the diagonal, halfway between the colours.
    EXPECT_NEAR(middle.r, (255 + 60) / 2, 12);
    EXPECT_NEAR(middle.b, (80 + 200) / 2, 12);
}

}  // namespace
