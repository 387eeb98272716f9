// Images: the meshes of every kind (positions in local space, texture
// coordinates from the sprite's place in its texture), fills and their hit
// test, aspect, native size, bad input, and what reaches the screen.

#include <SDL.h>

#include <cmath>
#include <set>

#include "engine/app/backend.h"
#include "engine/ui/canvas.h"
#include "engine/ui/image.h"
#include "engine/ui/ui_object.h"
#include "support/ui_fixture.h"

using namespace engine;

namespace {

// Full-strength channels, since the screen tests compare colours exactly and without tolerance.
const Color32 kRed{255, 0, 0, 255}, kBlue{0, 0, 255, 255}, kGreen{0, 255, 0, 255};
const Color32 kBackground{51, 51, 51, 255};

// 32 x 32: a 4-pixel red frame around a blue centre whose bottom-left 8 x 8
// pixels are green, so tiles and stretching show on screen.
std::shared_ptr<Texture> FramedTexture() {
    std::vector<uint8_t> px(32 * 32 * 4);
    for (int y = 0; y < 32; ++y) {
        for (int x = 0; x < 32; ++x) {
            // Leaves a centre of 24 x 24 pixels, from 4 to 27 each way; that 24 is the tile size
            // in the tiled tests.
            bool frame = x < 4 || y < 4 || x >= 28 || y >= 28;
            bool green = !frame && x < 12 && y < 12;
            Color32 c = frame ? kRed : green ? kGreen : kBlue;
            // Here y counts from the bottom, so pixel (0, 0) goes into the last stored row, at
            // byte 31 * 32 * 4 = 3968.
            size_t i = (size_t(31 - y) * 32 + size_t(x)) * 4;  // rows are stored top first
            px[i] = c.r, px[i + 1] = c.g, px[i + 2] = c.b, px[i + 3] = c.a;
        }
    }
    auto t = Texture::FromPixels(32, 32, std::move(px), "framed");
    // Without blending between pixels the colour edges stay sharp when stretched, and the screen
    // tests can expect pure colours close to them.
    t->SetFilter(Texture::Filter::Nearest);
    return t;
}

// The borders match the 4-pixel red frame, so slicing cuts exactly where the colour changes.
std::shared_ptr<Sprite> FramedSprite() { return Sprite::FromTexture(FramedTexture(), {4, 4, 4, 4}); }

// A 32 x 32 sprite at (16, 8) of a 64 x 64 atlas.
std::shared_ptr<Sprite> AtlasSprite() {
    auto atlas = Texture::FromPixels(64, 64, std::vector<uint8_t>(64 * 64 * 4, 255), "atlas");
    // The place differs in x and y and does not start at zero, so swapped axes or a forgotten
    // offset give wrong texture coordinates: u runs from 16/64 to 48/64, v from 8/64 to 40/64.
    return Sprite::Create(atlas, Rect(16, 8, 32, 32), {0.5f, 0.5f}, 100, {4, 4, 4, 4});
}

// The grid lines of a mesh along one axis, sorted and without repeats, as the set keeps them.
// Floats are compared exactly, so quads that share a line must place it at the very same value or
// it appears twice.
std::vector<float> Distinct(const VertexHelper& mesh, bool xs) {
    std::set<float> out;
    for (const UIVertex& v : mesh.Vertices()) out.insert(xs ? v.position.x : v.position.y);
    return {out.begin(), out.end()};
}

// The quads of a grid mesh as (bottom-left, top-right) vertex pairs.
std::vector<std::pair<UIVertex, UIVertex>> Quads(const VertexHelper& mesh) {
    std::vector<std::pair<UIVertex, UIVertex>> out;
    const auto& v = mesh.Vertices();
    // Relies on quads being added as four vertices of their own, bottom-left first and the
    // opposite corner third. The fan of a radial fill does not have this layout.
    for (size_t i = 0; i + 3 < v.size(); i += 4) out.push_back({v[i], v[i + 2]});
    return out;
}

// Finds the first vertex within 0.001 of the point, or null. The pointer leads into the mesh's own
// list, so it is good only until the mesh is built again.
const UIVertex* VertexAt(const VertexHelper& mesh, Vec2 p) {
    for (const UIVertex& v : mesh.Vertices())
        if (std::abs(v.position.x - p.x) < 1e-3f && std::abs(v.position.y - p.y) < 1e-3f) return &v;
    return nullptr;
}

// Gives the tests images under one canvas. Mesh positions are in the image's local space, measured
// from its pivot, so a centred 100 x 60 image runs from (-50, -30) to (50, 30).
class ImageTest : public testsupport::UITest {
protected:
    void SetUp() override {
        UITest::SetUp();
        canvas_ = CreateUIObject("canvas");
        canvas_->AddComponent<Canvas>();
    }
    // Without a sprite this makes a plain image, which the native size and background tests use.
    Image* MakeImage(Vec2 size, std::shared_ptr<Sprite> sprite = nullptr, Image::Type type = Image::Type::Simple) {
        GameObject* go = CreateUIObject("image", canvas_);
        RectOf(go)->SetSizeDelta(size);
        auto* image = go->AddComponent<Image>();
        image->SetSprite(std::move(sprite));
        image->SetType(type);
        return image;
    }
    // The framed sprite has borders, but a filled image draws it as one stretched picture, so they
    // play no part in the expected meshes.
    Image* MakeFilled(Vec2 size, Image::FillMethod method, int origin, bool clockwise, float amount) {
        Image* image = MakeImage(size, FramedSprite(), Image::Type::Filled);
        image->SetFillMethod(method);
        image->SetFillOrigin(origin);
        image->SetFillClockwise(clockwise);
        image->SetFillAmount(amount);
        return image;
    }
    GameObject* canvas_ = nullptr;
};

// An image setting with the vertex count and the exact grid lines it must give, in ascending
// order.
struct GridCase {
    const char* name;
    Image::Type type;
    Vec2 size;
    bool fillCenter;
    float multiplier;
    int vertices;
    std::vector<float> xs, ys;
};

TEST_F(ImageTest, BorderedKindsPlaceGridLinesAtNativeBorderSize) {
    // Vertices are four per quad. Sliced has 9 quads, so 36, and 32 when hollow. A multiplier of
    // 0.5 makes the 4-pixel border 4 / 0.5 = 8 units wide, so a line moves from 46 to 42. At 6 x 4
    // the borders need 8 units each way and shrink to 3 and 2, leaving four corners. Tiled has 4 x
    // 3 centre tiles plus a border on each side: 6 x 5 = 30 quads, 120 vertices.
    const GridCase cases[] = {
        {"sliced", Image::Type::Sliced, {100, 60}, true, 1, 36, {-50, -46, 46, 50}, {-30, -26, 26, 30}},
        {"sliced hollow", Image::Type::Sliced, {100, 60}, false, 1, 32, {-50, -46, 46, 50}, {-30, -26, 26, 30}},
        {"sliced half multiplier", Image::Type::Sliced, {100, 60}, true, 0.5f, 36, {-50, -42, 42, 50},
         {-30, -22, 22, 30}},
        // Smaller than its borders: they shrink in proportion, the centre goes.
        {"sliced shrunk", Image::Type::Sliced, {6, 4}, true, 1, 16, {-3, 0, 3}, {-2, 0, 2}},
        // A 92 x 52 centre in 24-unit tiles: 4 columns (the last cut), 3 rows.
        {"tiled", Image::Type::Tiled, {100, 60}, true, 1, 120, {-50, -46, -22, 2, 26, 46, 50},
         {-30, -26, -2, 22, 26, 30}},
        // Exactly two tiles each way: no sliver tile.
        {"tiled exact", Image::Type::Tiled, {56, 56}, true, 1, 64, {-28, -24, 0, 24, 28}, {-28, -24, 0, 24, 28}},
        {"tiled hollow", Image::Type::Tiled, {56, 56}, false, 1, 48, {-28, -24, 0, 24, 28}, {-28, -24, 0, 24, 28}},
    };
    for (const GridCase& c : cases) {
        SCOPED_TRACE(c.name);
        Image* image = MakeImage(c.size, FramedSprite(), c.type);
        image->SetFillCenter(c.fillCenter);
        // Set before the mesh is asked for, so that the mesh is built with it.
        image->pixelsPerUnitMultiplier = c.multiplier;
        const VertexHelper& mesh = image->GetMesh();
        EXPECT_EQ(mesh.CurrentVertCount(), c.vertices);
        // Two triangles for each quad: 36 vertices are 9 quads and 54 indices.
        EXPECT_EQ(mesh.CurrentIndexCount(), c.vertices / 4 * 6);
        EXPECT_EQ(Distinct(mesh, true), c.xs);
        EXPECT_EQ(Distinct(mesh, false), c.ys);
    }
}

TEST_F(ImageTest, UVsComeFromTheSpriteRectInsideItsTexture) {
    Image* simple = MakeImage({100, 100}, AtlasSprite());
    const VertexHelper& quad = simple->GetMesh();
    ASSERT_EQ(quad.CurrentVertCount(), 4);
    // Vertices 0 and 2 are opposite corners, so together they fix the whole texture area: from
    // (16, 8) to (48, 40) in an atlas of 64.
    EXPECT_EQ(quad.Vertices()[0].uv0, (Vec4{16 / 64.f, 8 / 64.f}));
    EXPECT_EQ(quad.Vertices()[2].uv0, (Vec4{48 / 64.f, 40 / 64.f}));

    Image* sliced = MakeImage({100, 100}, AtlasSprite(), Image::Type::Sliced);
    const VertexHelper& mesh = sliced->GetMesh();
    const UIVertex* corner = VertexAt(mesh, {-50, -50});
    const UIVertex* inner = VertexAt(mesh, {-46, -46});
    const UIVertex* top = VertexAt(mesh, {50, 50});
    // Stops here if a corner is missing, since the pointers are followed next.
    ASSERT_TRUE(corner && inner && top);
    EXPECT_EQ(corner->uv0, (Vec4{16 / 64.f, 8 / 64.f}));
    // The inner corner lies one border further in: 16 + 4 = 20 and 8 + 4 = 12 atlas pixels.
    EXPECT_EQ(inner->uv0, (Vec4{20 / 64.f, 12 / 64.f}));
    EXPECT_EQ(top->uv0, (Vec4{48 / 64.f, 40 / 64.f}));
}

TEST_F(ImageTest, TiledCutsTheLastTileAndItsUVs) {
    Image* image = MakeImage({100, 60}, FramedSprite(), Image::Type::Tiled);
    int full = 0, cut = 0;
    for (auto [bl, tr] : Quads(image->GetMesh())) {
        if (bl.position.y != -26) continue;  // the first centre row
        // Picks the whole centre tiles, starting at -46, -22 and 2. The border quads of this row
        // start at -50 and 46 and match neither branch.
        if (bl.position.x >= -46 && tr.position.x <= 26) {
            ++full;
            EXPECT_FLOAT_EQ(tr.position.x - bl.position.x, 24);
            EXPECT_FLOAT_EQ(bl.uv0.x, 4 / 32.f);
            EXPECT_FLOAT_EQ(tr.uv0.x, 28 / 32.f);
        } else if (bl.position.x == 26) {
            // The last column has 20 units left, from 26 to 46, so both its width and its texture
            // range stop there; the tile is cut, not squeezed.
            ++cut;
            EXPECT_FLOAT_EQ(tr.position.x, 46);
            EXPECT_FLOAT_EQ(bl.uv0.x, 4 / 32.f);
            EXPECT_FLOAT_EQ(tr.uv0.x, 24 / 32.f);  // 20 of the tile's 24 pixels
        }
    }
    EXPECT_EQ(full, 3);
    EXPECT_EQ(cut, 1);
}

TEST_F(ImageTest, SlicedWithoutBordersDrawsOneQuad) {
    Image* image = MakeImage({100, 60}, Sprite::FromTexture(FramedTexture()), Image::Type::Sliced);
    // A sprite without borders has nothing but a centre, so leaving the centre out is ignored
    // here; otherwise the image would vanish.
    image->SetFillCenter(false);
    const VertexHelper& mesh = image->GetMesh();
    ASSERT_EQ(mesh.CurrentVertCount(), 4);
    EXPECT_EQ(mesh.Vertices()[2].position, (Vec3{50, 30, 0}));
}

// A linear fill with the part that must be drawn, its texture range as (left, bottom, right, top),
// and a point on either side of the cut.
struct LinearCase {
    Image::FillMethod method;
    int origin;
    Rect shown;       // of the 100 x 50 rect, centred at 0
    Vec4 uv;
    Vec2 in, out;
};

TEST_F(ImageTest, LinearFillShowsTheFilledPartOnly) {
    using M = Image::FillMethod;
    // The texture is cut along with the shape. A horizontal half from origin 1 covers x from 0 to
    // 50 and shows u from 0.5 to 1, the same picture part as in a full image.
    const LinearCase cases[] = {
        {M::Horizontal, 0, Rect::MinMax(-50, -25, 0, 25), {0, 0, 0.5f, 1}, {-10, 0}, {10, 0}},
        {M::Horizontal, 1, Rect::MinMax(0, -25, 50, 25), {0.5f, 0, 1, 1}, {10, 0}, {-10, 0}},
        {M::Vertical, 0, Rect::MinMax(-50, -25, 50, 0), {0, 0, 1, 0.5f}, {0, -10}, {0, 10}},
        {M::Vertical, 1, Rect::MinMax(-50, 0, 50, 25), {0, 0.5f, 1, 1}, {0, 10}, {0, -10}},
    };
    for (const LinearCase& c : cases) {
        SCOPED_TRACE(testing::Message() << "method " << int(c.method) << " origin " << c.origin);
        Image* image = MakeFilled({100, 50}, c.method, c.origin, true, 0.5f);
        const VertexHelper& mesh = image->GetMesh();
        ASSERT_EQ(mesh.CurrentVertCount(), 4);
        EXPECT_EQ(mesh.Vertices()[0].position.XY(), c.shown.Min());
        EXPECT_EQ(mesh.Vertices()[2].position.XY(), c.shown.Max());
        EXPECT_EQ(mesh.Vertices()[0].uv0, (Vec4{c.uv.x, c.uv.y}));
        EXPECT_EQ(mesh.Vertices()[2].uv0, (Vec4{c.uv.z, c.uv.w}));
        // The hit test takes local points, the same space as the mesh, and must refuse the half
        // that is not drawn.
        EXPECT_TRUE(image->IsRaycastLocationValid(c.in));
        EXPECT_FALSE(image->IsRaycastLocationValid(c.out));
    }
}

// A sweep with the vertices its mesh must have, in order, and points it must catch and let
// through.
struct RadialCase {
    float amount;
    std::vector<Vec2> outline;  // in order, the centre first
    std::vector<Vec2> in, out;
};

TEST_F(ImageTest, Radial360SweepsClockwiseFromTheBottom) {
    // An eighth of a turn is 45 degrees, which on a square leads from the bottom middle straight
    // to the corner (-50, -50). Corners the sweep has passed become vertices: three quarters pass
    // three of them and end at (50, 0), six vertices with the centre.
    const RadialCase cases[] = {
        {0.125f, {{0, 0}, {0, -50}, {-50, -50}}, {{-10, -40}}, {{-40, -10}, {10, -40}}},
        {0.25f, {{0, 0}, {0, -50}, {-50, -50}, {-50, 0}}, {{-25, -40}, {-40, -25}}, {{25, -25}, {-25, 25}}},
        {0.5f, {{0, 0}, {0, -50}, {-50, -50}, {-50, 50}, {0, 50}}, {{-25, 25}, {-1, 45}}, {{25, 25}, {25, -25}}},
        {0.75f,
         {{0, 0}, {0, -50}, {-50, -50}, {-50, 50}, {50, 50}, {50, 0}},
         {{25, 25}, {45, 1}},
         {{25, -25}, {1, -45}}},
    };
    for (const RadialCase& c : cases) {
        SCOPED_TRACE(testing::Message() << "amount " << c.amount);
        Image* image = MakeFilled({100, 100}, Image::FillMethod::Radial360, 0, true, c.amount);
        // Replaces the framed sprite, which fills its texture, with one inside an atlas, so the
        // texture coordinates below also prove the offset.
        image->SetSprite(AtlasSprite());
        const VertexHelper& mesh = image->GetMesh();
        ASSERT_EQ(size_t(mesh.CurrentVertCount()), c.outline.size());
        // All triangles share the centre vertex, so n vertices make n - 2 triangles: six give 4
        // triangles and 12 indices.
        EXPECT_EQ(mesh.CurrentIndexCount(), (mesh.CurrentVertCount() - 2) * 3);
        for (size_t i = 0; i < c.outline.size(); ++i) {
            EXPECT_NEAR(mesh.Vertices()[i].position.x, c.outline[i].x, 1e-3) << "vertex " << i;
            EXPECT_NEAR(mesh.Vertices()[i].position.y, c.outline[i].y, 1e-3) << "vertex " << i;
        }
        // The tip samples the sprite's middle; (-50, -50) its first pixel.
        EXPECT_NEAR(mesh.Vertices()[0].uv0.x, 32 / 64.f, 1e-6);
        EXPECT_NEAR(mesh.Vertices()[0].uv0.y, 24 / 64.f, 1e-6);
        // In all four outlines vertex 2 is the corner (-50, -50), so one expected value serves
        // every case.
        EXPECT_NEAR(mesh.Vertices()[2].uv0.x, 16 / 64.f, 1e-6);
        EXPECT_NEAR(mesh.Vertices()[2].uv0.y, 8 / 64.f, 1e-6);
        for (Vec2 p : c.in) EXPECT_TRUE(image->IsRaycastLocationValid(p)) << p.x << ", " << p.y;
        for (Vec2 p : c.out) EXPECT_FALSE(image->IsRaycastLocationValid(p)) << p.x << ", " << p.y;
    }
}

TEST_F(ImageTest, EmptyFillDrawsNothingAndCatchesNothing) {
    Image* image = MakeFilled({100, 100}, Image::FillMethod::Radial360, 0, true, 0);
    EXPECT_EQ(image->GetMesh().CurrentVertCount(), 0);
    // The centre is the tip of every sweep, yet at amount 0 it is not hit either.
    EXPECT_FALSE(image->IsRaycastLocationValid({0, 0}));
    image->SetFillAmount(1);
    // A full turn reaches into the corners of the square, but not past its sides.
    EXPECT_TRUE(image->IsRaycastLocationValid({49, -49}));
    EXPECT_FALSE(image->IsRaycastLocationValid({51, 0}));
}

// Sprite size, image size and pivot with the rect that must be drawn, in local space, where the
// pivot is at zero.
struct AspectCase {
    Vec2 sprite, size, pivot;
    Rect drawn;
};

TEST_F(ImageTest, PreserveAspectFitsTheSpriteAroundThePivot) {
    // The smaller of the two scales wins. A 32 x 16 sprite in 100 x 100 grows by 100 / 32 = 3.125
    // to 100 x 50; in 100 x 40 the height decides and it becomes 80 x 40. The pivot says where the
    // spare room goes: at (0, 0) the picture sits at the bottom left, at (1, 1) it ends at the top
    // right.
    const AspectCase cases[] = {
        {{32, 16}, {100, 100}, {0.5f, 0.5f}, Rect::MinMax(-50, -25, 50, 25)},
        {{32, 16}, {100, 100}, {0, 0}, Rect::MinMax(0, 0, 100, 50)},
        {{16, 32}, {100, 100}, {1, 1}, Rect::MinMax(-50, -100, 0, 0)},
        {{32, 16}, {100, 40}, {0.5f, 0.5f}, Rect::MinMax(-40, -20, 40, 20)},
    };
    for (const AspectCase& c : cases) {
        SCOPED_TRACE(testing::Message() << "pivot " << c.pivot.x << ", " << c.pivot.y);
        auto texture = Texture::FromPixels(int(c.sprite.x), int(c.sprite.y),
                                           std::vector<uint8_t>(size_t(c.sprite.x * c.sprite.y * 4), 255));
        Image* image = MakeImage(c.size, Sprite::FromTexture(texture));
        image->GetRectTransform()->SetPivot(c.pivot);
        image->SetPreserveAspect(true);
        const VertexHelper& mesh = image->GetMesh();
        ASSERT_EQ(mesh.CurrentVertCount(), 4);
        EXPECT_EQ(mesh.Vertices()[0].position.XY(), c.drawn.Min());
        EXPECT_EQ(mesh.Vertices()[2].position.XY(), c.drawn.Max());
        // The picture is made smaller, not cropped: the far corner still shows the texture's end.
        EXPECT_EQ(mesh.Vertices()[2].uv0, (Vec4{1, 1}));
    }
    // A filled image fits the same way and catches nothing in the margins.
    auto wide = Sprite::FromTexture(Texture::FromPixels(2, 1, std::vector<uint8_t>(8, 255)));
    Image* filled = MakeImage({100, 100}, wide, Image::Type::Filled);
    filled->SetPreserveAspect(true);
    // A 2 x 1 sprite in a 100 x 100 box is drawn 50 high, from -25 to 25, so y = 20 hits and y =
    // 30 falls in the margin.
    EXPECT_TRUE(filled->IsRaycastLocationValid({0, 20}));
    EXPECT_FALSE(filled->IsRaycastLocationValid({0, 30}));
}

TEST_F(ImageTest, NativeSizeIsTheSpritePixelsOverTheMultiplier) {
    auto sprite = Sprite::Create(FramedTexture(), Rect(0, 0, 20, 12));
    Image* image = MakeImage({100, 100}, sprite);
    image->SetNativeSize();
    EXPECT_EQ(image->GetRectTransform()->Size(), (Vec2{20, 12}));
    // A larger multiplier makes the image smaller: 20 x 12 pixels over 2 give 10 x 6 units. The
    // preferred size must follow the same rule.
    image->pixelsPerUnitMultiplier = 2;
    image->SetNativeSize();
    EXPECT_EQ(image->GetRectTransform()->Size(), (Vec2{10, 6}));
    EXPECT_FLOAT_EQ(image->PreferredWidth(), 10);
    EXPECT_FLOAT_EQ(image->PreferredHeight(), 6);

    Image* plain = MakeImage({70, 30});
    // With no sprite there is no native size to take, so the rect keeps its own.
    plain->SetNativeSize();
    EXPECT_EQ(plain->GetRectTransform()->Size(), (Vec2{70, 30}));
}

TEST_F(ImageTest, SpriteWithoutTextureDrawsAPlainQuadWithOneWarning) {
    // The sprite has borders, but without a texture they are not used: even the sliced kind
    // becomes one quad with coordinates from 0 to 1.
    auto sprite = Sprite::Create(nullptr, Rect(0, 0, 32, 32), {0.5f, 0.5f}, 100, {4, 4, 4, 4});
    sprite->name = "lost";
    Image* image = MakeImage({100, 60}, sprite, Image::Type::Sliced);
    // Repeated builds, and the frames stepped below, must not repeat the warning, or a lost
    // texture would flood the log.
    for (int i = 0; i < 3; ++i) image->Rebuild();
    const VertexHelper& mesh = image->GetMesh();
    ASSERT_EQ(mesh.CurrentVertCount(), 4);
    EXPECT_EQ(mesh.Vertices()[0].uv0, (Vec4{0, 0}));
    EXPECT_EQ(mesh.Vertices()[2].uv0, (Vec4{1, 1}));
    EXPECT_EQ(image->MainTexture(), nullptr);
    Step(2);
    EXPECT_EQ(log_.Count(LogLevel::Warning, "sprite \"lost\" without a texture"), 1);
}

TEST_F(ImageTest, BadRectanglesAreSkippedAndEmptyOnesQuietly) {
    Image* negative = MakeImage({-10, 20}, FramedSprite(), Image::Type::Sliced);
    Image* empty = MakeImage({0, 20}, FramedSprite(), Image::Type::Tiled);
    Image* nan = MakeImage({std::nanf(""), 20}, FramedSprite(), Image::Type::Filled);
    for (Image* image : {negative, empty, nan}) {
        image->Rebuild();
        EXPECT_EQ(image->GetMesh().CurrentVertCount(), 0);
    }
    Step(2);
    // The negative and the NaN rectangle give one warning each, however often they are rebuilt;
    // the empty one gives none, since a size of zero is an ordinary state.
    EXPECT_EQ(log_.Count(LogLevel::Warning, "has a rectangle of"), 2);
}

TEST_F(ImageTest, BadSettingsFallBackWithAWarning) {
    Image* image = MakeImage({100, 60}, FramedSprite(), Image::Type::Sliced);
    // Borders and preferred size are divided by the multiplier, so zero cannot be used. It counts
    // as 1: the border stays 4 units and the width 32, with one warning for both uses.
    image->pixelsPerUnitMultiplier = 0;
    image->Rebuild();
    EXPECT_EQ(Distinct(image->GetMesh(), true), (std::vector<float>{-50, -46, 46, 50}));
    EXPECT_FLOAT_EQ(image->PreferredWidth(), 32);
    EXPECT_EQ(log_.Count(LogLevel::Warning, "pixelsPerUnitMultiplier"), 1);

    image->SetFillAmount(0.4f);
    // NaN cannot be brought into range, so the old 0.4 stays; a number out of range, such as 7,
    // goes to the nearest end.
    image->SetFillAmount(std::nanf(""));
    EXPECT_FLOAT_EQ(image->GetFillAmount(), 0.4f);
    image->SetFillAmount(7);
    EXPECT_FLOAT_EQ(image->GetFillAmount(), 1);
    // An origin past the last one becomes the last, 3.
    image->SetFillOrigin(9);
    EXPECT_EQ(image->GetFillOrigin(), 3);
    EXPECT_TRUE(log_.Has(LogLevel::Warning, "fill amount was not a number"));
    EXPECT_TRUE(log_.Has(LogLevel::Warning, "fill origin 9"));
}

TEST_F(ImageTest, TinyTilesOverAHugeRectAreCapped) {
    // A 2-pixel centre over 4000 units would be 4 million tiles.
    auto texture = Texture::FromPixels(6, 6, std::vector<uint8_t>(6 * 6 * 4, 255));
    Image* image = MakeImage({4000, 4000}, Sprite::FromTexture(texture, {2, 2, 2, 2}), Image::Type::Tiled);
    image->Rebuild();
    const VertexHelper& mesh = image->GetMesh();
    int quads = mesh.CurrentVertCount() / 4;
    // The count takes in the border quads around the centre, hence the room above the cap.
    EXPECT_LE(quads, Image::kMaxTiles + 1000);
    // The tiles grow just enough to meet the limit; falling far below it would coarsen the pattern
    // for nothing.
    EXPECT_GT(quads, Image::kMaxTiles / 2);
    // Larger tiles must still cover the rect from edge to edge.
    EXPECT_EQ(Distinct(mesh, true).front(), -2000);
    EXPECT_EQ(Distinct(mesh, true).back(), 2000);
    EXPECT_EQ(log_.Count(LogLevel::Warning, "tiles; they are drawn larger"), 1);
}

// Screen pixels, y from the bottom.
Color32 ScreenPixel(int x, int y) {
    // Reads one pixel back from the renderer. SDL counts rows from the top, so y is turned round:
    // y = 0 is row h - 1. If the read fails the bytes stay zero and give black, which matches none
    // of the colours the tests expect. Alpha is set to 255, so the target's own alpha does not
    // affect the comparison.
    SDL_Renderer* renderer = Backend::Current()->Renderer();
    int w = 0, h = 0;
    SDL_GetRendererOutputSize(renderer, &w, &h);
    SDL_Rect one{x, h - 1 - y, 1, 1};
    uint8_t px[4] = {};
    SDL_RenderReadPixels(renderer, &one, SDL_PIXELFORMAT_RGBA32, px, 4);
    return {px[0], px[1], px[2], 255};
}

// Lays images out in a grid of cells and checks single pixels of the drawn frame, given as offsets
// from a cell's bottom-left corner.
class ImageDrawing : public ImageTest {
protected:
    // Cells of 160 x 160 pixels from the bottom-left screen corner.
    Image* Cell(int column, int row, Image::Type type, Vec2 size = {160, 160}) {
        Image* image = MakeImage(size, FramedSprite(), type);
        // With both anchors in the parent's bottom-left corner the position counts from there, and
        // adding 80 puts the image's middle in the middle of its cell. A smaller image is thus
        // centred: 160 x 100 leaves 30 pixels free below and above.
        RectOf(image->GetGameObject())->SetAnchors({0, 0}, {0, 0});
        RectOf(image->GetGameObject())->SetAnchoredPosition(Origin(column, row) + Vec2{80, 80});
        return image;
    }
    // The steps are wider than a cell, so neighbours are 10 pixels apart across and 20 apart in
    // height. Cell (1, 4) starts at (190, 760).
    static Vec2 Origin(int column, int row) { return {20.f + 170.f * float(column), 40.f + 180.f * float(row)}; }
    // The offset counts from the cell, not from the image, which matters for images smaller than
    // their cell.
    void ExpectPixel(int column, int row, Vec2 offset, Color32 want) {
        Vec2 p = Origin(column, row) + offset;
        Color32 got = ScreenPixel(int(p.x), int(p.y));
        EXPECT_EQ(got, want) << "cell " << column << ", " << row << " at +" << offset.x << ", +" << offset.y << ": got "
                             << int(got.r) << " " << int(got.g) << " " << int(got.b);
    }
};

TEST_F(ImageDrawing, ImageKinds) {
    using T = Image::Type;
    using M = Image::FillMethod;
    // Made first so that the cells are drawn over it. Its size of zero is then stretched to the
    // canvas, and unfilled parts show its grey.
    Image* background = MakeImage({0, 0});
    StretchToParent(background->GetRectTransform());
    background->SetColor(kBackground.ToColor());

    Cell(0, 4, T::Simple);
    Cell(1, 4, T::Simple, {160, 100})->SetPreserveAspect(true);
    Cell(2, 4, T::Sliced);
    Cell(0, 3, T::Sliced)->SetFillCenter(false);
    Cell(1, 3, T::Tiled);
    Image* scaled = Cell(2, 3, T::Sliced);
    scaled->pixelsPerUnitMultiplier = 0.25f;  // 16-pixel borders
    struct Fill {
        int column, row;
        M method;
        int origin;
        bool clockwise;
        float amount;
    };
    for (Fill f : {Fill{0, 2, M::Horizontal, 0, true, 0.5f}, Fill{1, 2, M::Vertical, 1, true, 0.5f},
                   Fill{2, 2, M::Radial90, 0, true, 0.5f}, Fill{0, 1, M::Radial180, 0, true, 0.5f},
                   Fill{1, 1, M::Radial360, 0, true, 0.75f}, Fill{2, 1, M::Radial360, 2, false, 0.3f}}) {
        Image* image = Cell(f.column, f.row, T::Filled);
        image->SetFillMethod(f.method);
        image->SetFillOrigin(f.origin);
        image->SetFillClockwise(f.clockwise);
        image->SetFillAmount(f.amount);
    }
    // The frame has to be drawn before pixels can be read; the settings above take effect in it.
    Step();
    SaveScreenshot("image_kinds");

    // Simple: the texture stretched five times, a 20-pixel frame.
    ExpectPixel(0, 4, {15, 80}, kRed);
    // The green square covers texture pixels 4 to 11, which at five times the size is 20 to 59 on
    // screen.
    ExpectPixel(0, 4, {40, 40}, kGreen);
    ExpectPixel(0, 4, {100, 100}, kBlue);
    // Preserved aspect: a 100 x 100 square in the middle of 160 x 100.
    ExpectPixel(1, 4, {20, 80}, kBackground);
    // The 4-pixel frame is 4 * 100 / 32 = 12.5 wide here and starts at x = 30, so 32 lies in it
    // while 20 is still in the margin.
    ExpectPixel(1, 4, {32, 80}, kRed);
    // Sliced: the frame stays 4 pixels, the centre stretches.
    ExpectPixel(2, 4, {2, 80}, kRed);
    ExpectPixel(2, 4, {6, 80}, kBlue);
    // Green takes 8 of the centre's 24 pixels, a third of the stretched 152, and so reaches from 4
    // to about 54.
    ExpectPixel(2, 4, {10, 10}, kGreen);
    // Hollow: the frame without its middle.
    ExpectPixel(0, 3, {2, 80}, kRed);
    ExpectPixel(0, 3, {80, 80}, kBackground);
    // Tiled: the green corner repeats every 24 pixels at native size.
    ExpectPixel(1, 3, {4 + 24 + 4, 8}, kGreen);
    // The second tile starts at 4 + 24 = 28. Its first 8 pixels are green, so 4 in is green and 12
    // in is blue.
    ExpectPixel(1, 3, {4 + 24 + 12, 8}, kBlue);
    ExpectPixel(1, 3, {4 + 48 + 4, 4 + 24 + 4}, kGreen);
    // Borders of 4 pixels at a quarter multiplier are 16 wide.
    ExpectPixel(2, 3, {14, 80}, kRed);
    // Just past the 16-pixel border the centre begins; with the 4-pixel border of the plain sliced
    // cell, 14 would already be blue.
    ExpectPixel(2, 3, {18, 80}, kBlue);
    // Horizontal half from the left, vertical half from the top.
    ExpectPixel(0, 2, {40, 80}, kBlue);
    ExpectPixel(0, 2, {120, 80}, kBackground);
    ExpectPixel(1, 2, {80, 120}, kBlue);
    ExpectPixel(1, 2, {80, 40}, kBackground);
    // Radial 90 from the bottom-left corner, the left-edge half.
    ExpectPixel(2, 2, {30, 120}, kBlue);
    // The mirrored point across the diagonal from the one above: swapping the direction of the
    // sweep would swap the two colours.
    ExpectPixel(2, 2, {120, 30}, kBackground);
    // Radial 180 from the bottom edge, the left half.
    ExpectPixel(0, 1, {40, 80}, kBlue);
    ExpectPixel(0, 1, {120, 80}, kBackground);
    // Radial 360 from the bottom, three quarters clockwise: bottom-right empty.
    ExpectPixel(1, 1, {120, 120}, kBlue);
    // Near the bottom left the stretched green square shows, as in the simple image: a fill hides
    // parts of the picture but does not move it.
    ExpectPixel(1, 1, {40, 40}, kGreen);
    ExpectPixel(1, 1, {120, 40}, kBackground);
    // From the top, counter-clockwise: the top-left corner first.
    ExpectPixel(2, 1, {40, 120}, kBlue);
    // 0.3 of a turn is 108 degrees, which takes in the whole top-left quarter and a little below
    // it, and leaves the top right for last.
    ExpectPixel(2, 1, {120, 120}, kBackground);
}

}  // namespace
