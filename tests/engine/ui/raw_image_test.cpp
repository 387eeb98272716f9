// Raw images: the whole texture through a uv rectangle, native size, bad
// uv rectangles, and what reaches the screen.

#include "engine/render/screenshot.h"
#include "engine/ui/canvas.h"
#include "engine/ui/raw_image.h"
#include "engine/ui/ui_object.h"
#include "support/ui_fixture.h"

using namespace engine;

namespace {

// Left half red, right half green.
std::shared_ptr<Texture> HalvesTexture(int width = 2, int height = 1) {
    std::vector<uint8_t> px(size_t(width * height * 4));
    for (int y = 0; y < height; ++y)
        for (int x = 0; x < width; ++x) {
            // Rows are stored one after another at 4 bytes a pixel. In a 4 x 1 texture, x = 2
            // starts at byte 8 and is the first green pixel.
            size_t i = size_t(y * width + x) * 4;
            // Whole-number division: width 4 gives two red columns, but a width of 1 gives 1 / 2 =
            // 0 and so no red at all.
            bool left = x < width / 2;
            px[i] = left ? 255 : 0, px[i + 1] = left ? 0 : 255, px[i + 2] = 0, px[i + 3] = 255;
        }
    auto t = Texture::FromPixels(width, height, std::move(px), "halves");
    // Nearest filtering keeps the seam sharp. Blended red and green would break the exact colour
    // comparisons on the stretched quads.
    t->SetFilter(Texture::Filter::Nearest);
    return t;
}

class RawImageTest : public testsupport::UITest {
protected:
    void SetUp() override {
        UITest::SetUp();
        canvas_ = CreateUIObject("canvas");
        canvas_->AddComponent<Canvas>();
    }
    // Anchors and pivot stay at their defaults, so `position` runs from the canvas centre to the
    // quad's centre. `texture` may be null, which the tests use for the plain case.
    RawImage* MakeRaw(Vec2 position, Vec2 size, std::shared_ptr<Texture> texture) {
        GameObject* go = CreateUIObject("raw", canvas_);
        RectOf(go)->SetAnchoredPosition(position);
        RectOf(go)->SetSizeDelta(size);
        auto* raw = go->AddComponent<RawImage>();
        raw->SetTexture(std::move(texture));
        return raw;
    }
    // Screenshot rows count from the top, so y is flipped: 0 reads row Height() - 1. EXPECT_TRUE
    // does not stop the test, so a failed capture returns a default colour instead of being
    // dereferenced. Each call takes a new capture.
    Color32 PixelAt(int x, int yFromBottom) {
        auto shot = Screenshot::Capture();
        EXPECT_TRUE(shot.Ok());
        return shot ? shot->GetPixel(x, shot->Height() - 1 - yFromBottom) : Color32{};
    }
    GameObject* canvas_ = nullptr;
};

struct UVCase {
    const char* name;
    Rect uvRect;
    Vec4 bottomLeft, topRight;
};

TEST_F(RawImageTest, QuadSamplesTheUVRect) {
    // The far corner is the origin plus the size: "part" ends at 0.25 + 0.5 = 0.75 and 0.5 + 0.25
    // = 0.75. "flipped" starts at v = 1 and its height of -1 ends at 0, turning the texture upside
    // down.
    const UVCase cases[] = {
        {"whole", {0, 0, 1, 1}, {0, 0}, {1, 1}},
        {"part", {0.25f, 0.5f, 0.5f, 0.25f}, {0.25f, 0.5f}, {0.75f, 0.75f}},
        {"flipped", {0, 1, 1, -1}, {0, 1}, {1, 0}},
    };
    for (const UVCase& c : cases) {
        SCOPED_TRACE(c.name);
        RawImage* raw = MakeRaw({}, {80, 40}, HalvesTexture());
        raw->SetUVRect(c.uvRect);
        const VertexHelper& mesh = raw->GetMesh();
        ASSERT_EQ(mesh.CurrentVertCount(), 4);
        EXPECT_EQ(mesh.Vertices()[0].position, (Vec3{-40, -20, 0}));
        EXPECT_EQ(mesh.Vertices()[2].position, (Vec3{40, 20, 0}));
        EXPECT_EQ(mesh.Vertices()[0].uv0, c.bottomLeft);
        EXPECT_EQ(mesh.Vertices()[2].uv0, c.topRight);
    }
    // A negative height that stays within 0 to 1 is legal, so the flipped case must not log a
    // warning either.
    EXPECT_EQ(log_.Count(LogLevel::Warning, "uv rectangle"), 0);
}

TEST_F(RawImageTest, UVRectOutsideTheTextureIsClampedAndNaNRefused) {
    RawImage* raw = MakeRaw({}, {80, 40}, HalvesTexture());
    // Across, -0.5 to 0.5 is cut to 0 to 0.5. Up, 0.5 to 1.5 is cut to 0.5 to 1.
    raw->SetUVRect({-0.5f, 0.5f, 1, 1});
    EXPECT_EQ(raw->GetUVRect(), (Rect{0, 0.5f, 0.5f, 0.5f}));
    EXPECT_TRUE(log_.Has(LogLevel::Warning, "is clamped"));
    raw->SetUVRect({std::nanf(""), 0, 1, 1});
    // The refused rectangle leaves the earlier clamped one in place rather than resetting to the
    // whole texture.
    EXPECT_EQ(raw->GetUVRect(), (Rect{0, 0.5f, 0.5f, 0.5f}));
    EXPECT_TRUE(log_.Has(LogLevel::Warning, "not a number"));
}

TEST_F(RawImageTest, NativeSizeIsTheTexturePixelsShown) {
    RawImage* raw = MakeRaw({}, {10, 10}, HalvesTexture(64, 32));
    // Half of 64 pixels across and all 32 up gives 32 x 32.
    raw->SetUVRect({0, 0, 0.5f, 1});
    raw->SetNativeSize();
    EXPECT_EQ(raw->GetRectTransform()->Size(), (Vec2{32, 32}));

    RawImage* empty = MakeRaw({}, {10, 20}, nullptr);
    empty->SetNativeSize();
    EXPECT_EQ(empty->GetRectTransform()->Size(), (Vec2{10, 20}));
}

TEST_F(RawImageTest, DrawsTheTexturePartOnScreenAndPlainWithoutTexture) {
    MakeRaw({-150, 0}, {200, 100}, HalvesTexture(4, 1));
    // The uv rectangle selects the green half only, so the probes near both edges, at +60 and
    // +140, must be green.
    MakeRaw({100, 0}, {100, 100}, HalvesTexture())->SetUVRect({0.5f, 0, 0.5f, 1});
    RawImage* plain = MakeRaw({0, -200}, {100, 100}, nullptr);
    plain->SetColor(Color(0, 0, 1));
    MakeRaw({0, 200}, {-5, 100}, HalvesTexture());  // nothing to draw, no crash
    Step();
    SaveScreenshot("raw_image");
    // (270, 480) is the canvas centre in pixels. The first quad covers -250 to -50 from there and
    // changes colour at -150, so -200 is red and -100 is green.
    EXPECT_EQ(PixelAt(270 - 200, 480), (Color32{255, 0, 0, 255}));
    EXPECT_EQ(PixelAt(270 - 100, 480), (Color32{0, 255, 0, 255}));
    EXPECT_EQ(PixelAt(270 + 60, 480), (Color32{0, 255, 0, 255}));
    EXPECT_EQ(PixelAt(270 + 140, 480), (Color32{0, 255, 0, 255}));
    EXPECT_EQ(PixelAt(270, 480 - 200), (Color32{0, 0, 255, 255}));
}

}  // namespace
