// TextMesh: where the anchor puts the block and the alignment its lines,
// sizes in world units, tabs, what draws and in which order, and text that
// cannot be drawn.

#include "engine/render/text_mesh.h"

#include <algorithm>
#include <cmath>

#include "engine/render/mesh_renderer.h"
#include "render_fixture.h"

using namespace engine;
using namespace rendertest;

namespace {

struct Box {
    float x0 = 1e9f, y0 = 1e9f, x1 = -1e9f, y1 = -1e9f;
    float Cx() const { return (x0 + x1) / 2; }
    float Cy() const { return (y0 + y1) / 2; }
};

Box BoxOf(const std::vector<UIVertex>& verts, size_t first = 0, size_t end = SIZE_MAX) {
    Box b;
    for (size_t i = first; i < std::min(end, verts.size()); ++i) {
        const Vec3& p = verts[i].position;
        b.x0 = std::min(b.x0, p.x), b.x1 = std::max(b.x1, p.x);
        b.y0 = std::min(b.y0, p.y), b.y1 = std::max(b.y1, p.y);
    }
    return b;
}

class TextMeshTest : public RenderTest {
protected:
    void SetUp() override {
        RenderTest::SetUp();
        font_ = Font::Load(DOVIK_ASSETS_DIR "/fonts/DejaVuSans.ttf").ValueOr(nullptr);
        ASSERT_NE(font_, nullptr);
    }
    TextMesh* MakeText(const char* name, const std::string& s, Vec3 position = {}, bool renderer = true) {
        GameObject* go = GameObject::Create(name);
        go->GetTransform()->SetLocalPosition(position);
        auto* t = go->AddComponent<TextMesh>();
        t->font = font_;
        t->text = s;
        t->fontSize = 20;
        if (renderer) go->AddComponent<MeshRenderer>();
        return t;
    }
    std::vector<UIVertex> Mesh(TextMesh* t, float pixelsPerUnit = 100) {
        std::vector<UIVertex> out;
        EXPECT_TRUE(t->BuildLocalMesh(pixelsPerUnit, out));
        return out;
    }
    std::shared_ptr<Font> font_;
};

TEST_F(TextMeshTest, AnchorPlacesTheBlockAgainstTheOrigin) {
    TextMesh* t = MakeText("text", "HH");
    // At font size 20 a line is about two units; the ink of "HH" sits inside it.
    struct Case {
        TextAnchor anchor;
        int column, row;  // 0: starts at the origin, 1: centred on it, 2: ends at it
    } cases[] = {
        {TextAnchor::UpperLeft, 0, 0},   {TextAnchor::UpperCenter, 1, 0},  {TextAnchor::UpperRight, 2, 0},
        {TextAnchor::MiddleLeft, 0, 1},  {TextAnchor::MiddleCenter, 1, 1}, {TextAnchor::MiddleRight, 2, 1},
        {TextAnchor::LowerLeft, 0, 2},   {TextAnchor::LowerCenter, 1, 2},  {TextAnchor::LowerRight, 2, 2},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(int(c.anchor));
        t->anchor = c.anchor;
        Box b = BoxOf(Mesh(t));
        ASSERT_GT(b.x1 - b.x0, 1.0f);
        const float x[3] = {b.x0, b.Cx(), b.x1};
        EXPECT_NEAR(x[c.column], 0, c.column == 1 ? 0.1f : 0.25f);
        // The top of the ink just under the origin, its middle on it, its bottom just over it.
        const float y[3] = {-b.y1, std::fabs(b.Cy()) * 2, b.y0};
        EXPECT_GT(y[c.row], c.row == 1 ? -1.0f : 0.0f);
        EXPECT_LT(y[c.row], 0.6f);
    }
}

TEST_F(TextMeshTest, AlignmentLinesUpTheLinesInsideTheBlock) {
    TextMesh* t = MakeText("text", "H\nHHHHH");
    t->anchor = TextAnchor::MiddleCenter;
    for (TextAlignment a : {TextAlignment::Left, TextAlignment::Center, TextAlignment::Right}) {
        SCOPED_TRACE(int(a));
        t->alignment = a;
        std::vector<UIVertex> m = Mesh(t);
        ASSERT_EQ(m.size(), 24u);
        Box shortLine = BoxOf(m, 0, 4), longLine = BoxOf(m, 4);
        // The block stays centred on the origin whatever the alignment.
        EXPECT_NEAR(longLine.Cx(), 0, 0.1f);
        const float gap[3] = {shortLine.x0 - longLine.x0, shortLine.Cx() - longLine.Cx(), shortLine.x1 - longLine.x1};
        EXPECT_NEAR(gap[int(a)], 0, 0.1f);
        // And not by accident: the short line is well away from the others.
        EXPECT_GT(std::fabs(gap[(int(a) + 1) % 3]), 0.3f);
    }
}

TEST_F(TextMeshTest, CharacterSizeScalesTheWorldSizeAndDepthOffsetSetsZ) {
    TextMesh* t = MakeText("text", "Hello");
    std::vector<UIVertex> one = Mesh(t, 100);
    t->characterSize = 2;
    t->offsetZ = -0.5f;
    // Half the pixels per unit at twice the size: the same glyphs, twice as far apart.
    std::vector<UIVertex> two = Mesh(t, 50);
    ASSERT_EQ(one.size(), two.size());
    for (size_t i = 0; i < one.size(); ++i) {
        EXPECT_FLOAT_EQ(two[i].position.x, one[i].position.x * 2) << i;
        EXPECT_FLOAT_EQ(two[i].position.y, one[i].position.y * 2) << i;
        EXPECT_EQ(two[i].position.z, -0.5f);
        EXPECT_EQ(two[i].uv0, one[i].uv0);
    }
    // Font size 10 at character size 1 is about one unit per line.
    t->characterSize = 1, t->fontSize = 10, t->text = "H";
    Box h = BoxOf(Mesh(t));
    EXPECT_GT(h.y1 - h.y0, 0.6f);
    EXPECT_LT(h.y1 - h.y0, 1.0f);
}

TEST_F(TextMeshTest, TabStandsForTabSizeSpaces) {
    TextMesh* t = MakeText("text", "");
    for (int size : {0, 2, 8}) {
        SCOPED_TRACE(size);
        t->tabSize = size;
        t->text = "a\tb";
        std::vector<UIVertex> tabbed = Mesh(t);
        t->text = "a" + std::string(size_t(size), ' ') + "b";
        std::vector<UIVertex> spaced = Mesh(t);
        ASSERT_EQ(tabbed.size(), 8u);
        EXPECT_EQ(tabbed[4].position, spaced[4].position);
    }
}

TEST_F(TextMeshTest, DrawsInSortingLayerThenOrderThenSceneOrder) {
    MakeCamera("camera");
    // Two bars of "I" on top of each other; the one drawn last shows.
    struct Case {
        const char* name;
        int layerA, orderA, layerB, orderB;
        bool aOnTop;
    } cases[] = {
        {"later_in_scene_wins_a_tie", 0, 0, 0, 0, false},
        {"higher_order", 0, 5, 0, 1, true},
        {"layer_before_order", 1, -5, 0, 9, true},
        {"lower_layer_under", 0, 9, 2, 0, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        TextMesh* a = MakeText("a", "I");
        TextMesh* b = MakeText("b", "I");
        for (TextMesh* t : {a, b}) t->anchor = TextAnchor::MiddleCenter, t->fontStyle = FontStyle::Bold;
        a->color = kRed, b->color = kBlue;
        auto* ra = a->GetComponent<MeshRenderer>();
        auto* rb = b->GetComponent<MeshRenderer>();
        ra->sortingLayerID = c.layerA, ra->sortingOrder = c.orderA;
        rb->sortingLayerID = c.layerB, rb->sortingOrder = c.orderB;
        Step();
        Box bar = BoxOf(Mesh(a));
        // World to pixels: 100 a unit from (270, 480).
        const int x = int(270 + bar.Cx() * 100), y = int(480 + bar.Cy() * 100);
        EXPECT_EQ(ScreenPixel(x, y), Hex(c.aOnTop ? kRed : kBlue));
        EXPECT_EQ(ScreenPixel(x + 60, y), Hex(kGrey));
        GameObject::DestroyImmediate(a->GetGameObject());
        GameObject::DestroyImmediate(b->GetGameObject());
    }
}

TEST_F(TextMeshTest, DrawsOnlyWithAnEnabledRendererAndSomeAlpha) {
    MakeCamera("camera");
    enum class Hidden { NoRenderer, RendererOff, TextOff, Transparent, Empty, ZeroCharacterSize, ZeroFontSize };
    for (Hidden h : {Hidden::NoRenderer, Hidden::RendererOff, Hidden::TextOff, Hidden::Transparent, Hidden::Empty,
                     Hidden::ZeroCharacterSize, Hidden::ZeroFontSize}) {
        SCOPED_TRACE(int(h));
        TextMesh* t = MakeText("text", "I", {}, h != Hidden::NoRenderer);
        t->anchor = TextAnchor::MiddleCenter, t->fontStyle = FontStyle::Bold;
        Box bar = BoxOf(Mesh(t));
        if (h == Hidden::RendererOff) t->GetComponent<MeshRenderer>()->SetEnabled(false);
        if (h == Hidden::TextOff) t->SetEnabled(false);
        if (h == Hidden::Transparent) t->color.a = 0;
        if (h == Hidden::Empty) t->text.clear();
        if (h == Hidden::ZeroCharacterSize) t->characterSize = 0;
        if (h == Hidden::ZeroFontSize) t->fontSize = 0;
        Step();
        EXPECT_EQ(ScreenPixel(int(270 + bar.Cx() * 100), int(480 + bar.Cy() * 100)), Hex(kGrey));
        GameObject::DestroyImmediate(t->GetGameObject());
    }
    // The same bar with nothing hidden does show.
    TextMesh* shown = MakeText("text", "I");
    shown->anchor = TextAnchor::MiddleCenter, shown->fontStyle = FontStyle::Bold;
    Box bar = BoxOf(Mesh(shown));
    Step();
    EXPECT_EQ(ScreenPixel(int(270 + bar.Cx() * 100), int(480 + bar.Cy() * 100)), Hex(kWhite));
    EXPECT_EQ(log_.Count(LogLevel::Warning, {"TextMesh \"text\"", "character size"}), 1);
    EXPECT_EQ(log_.Count(LogLevel::Warning, {"TextMesh \"text\"", "font size 0"}), 1);
}

}  // namespace
