// A screen-filling quad of a big texture: the rasteriser used to smear it
// along the diagonal (and read past the texture); every region must show
// its own colour.

#include <gtest/gtest.h>

#include "engine/ui/canvas.h"
#include "engine/ui/ui_object.h"
#include "render_fixture.h"

namespace {

using namespace engine;
using rendertest::Hex;

class DrawListTest : public rendertest::RenderTest {};

TEST_F(DrawListTest, ScreenFillingQuadOfALargeTextureShowsEachRegionInPlace) {
    // 1080 x 1920 in four flat quarters: red, green (bottom), blue, white (top).
    const int w = 1080, h = 1920;
    std::vector<uint8_t> px;
    px.reserve(size_t(w) * h * 4);
    for (int y = 0; y < h; ++y)  // top row first
        for (int x = 0; x < w; ++x) {
            bool right = x >= w / 2, top = y < h / 2;
            Color32 c = Color32::From(top ? (right ? rendertest::kWhite : rendertest::kBlue)
                                          : (right ? rendertest::kGreen : rendertest::kRed));
            px.insert(px.end(), {c.r, c.g, c.b, c.a});
        }
    GameObject* canvas = CreateUIObject("canvas");
    canvas->AddComponent<Canvas>();
    GameObject* quad = CreateUIObject("quad", canvas);
    StretchToParent(RectOf(quad));
    quad->AddComponent<rendertest::TextureQuad>()->texture = Texture::FromPixels(w, h, std::move(px), "big");
    Step(2);
    Bitmap frame = Frame();
    ASSERT_FALSE(frame.Empty());
    const struct {
        int x, y;
        Color expected;
    } probes[] = {
        {20, 20, rendertest::kRed},     {520, 20, rendertest::kGreen},  {20, 940, rendertest::kBlue},
        {520, 940, rendertest::kWhite}, {260, 470, rendertest::kRed},   {280, 490, rendertest::kWhite},
        {500, 100, rendertest::kGreen}, {40, 860, rendertest::kBlue},   {420, 300, rendertest::kGreen},
    };
    for (const auto& p : probes) EXPECT_EQ(At(frame, p.x, p.y), Hex(p.expected)) << p.x << ", " << p.y;
}

}  // namespace
