// Textures made from a source: decoded only when first drawn or read, their
// pixels let go once the renderer holds them, decoded again when the
// renderer's copy goes, and large ones unseen for a while give that copy
// back.

#include <gtest/gtest.h>

#include <SDL.h>

#include "engine/app/backend.h"
#include "engine/assets/bitmap.h"
#include "engine/render/texture.h"
#include "engine/ui/canvas.h"
#include "engine/ui/ui_object.h"
#include "render_fixture.h"
#include "support/log_capture.h"

using namespace engine;

namespace rendertest {
namespace {

class TextureSourceTest : public RenderTest {
protected:
    // A source of `w` x `h` pixels of one colour that counts its calls.
    Texture::Source Counting(int w, int h, Color32 c = {10, 20, 30, 255}) {
        return [this, w, h, c]() -> Result<std::vector<uint8_t>> {
            ++decodes_;
            std::vector<uint8_t> px;
            for (int i = 0; i < w * h; ++i) px.insert(px.end(), {c.r, c.g, c.b, c.a});
            return px;
        };
    }
    SDL_Renderer* Renderer() { return Backend::Current()->Renderer(); }
    static void Frames(int n) {
        for (int i = 0; i < n; ++i) Texture::EndFrame();
    }
    int decodes_ = 0;
};

TEST_F(TextureSourceTest, DecodedWhenFirstDrawnThenOnlyTheRenderersCopyStays) {
    auto texture = Texture::FromSource(4, 2, Counting(4, 2), "lazy");
    EXPECT_EQ(texture->Width(), 4);
    EXPECT_EQ(texture->Height(), 2);
    EXPECT_EQ(decodes_, 0);
    EXPECT_FALSE(texture->HoldsPixels());
    EXPECT_EQ(texture->Upload(nullptr), nullptr);  // a frame only recorded decodes nothing
    EXPECT_EQ(decodes_, 0);

    ASSERT_NE(texture->Upload(Renderer()), nullptr);
    EXPECT_EQ(decodes_, 1);
    EXPECT_FALSE(texture->HoldsPixels());
    EXPECT_TRUE(texture->IsOpaque());
    texture->Upload(Renderer());
    EXPECT_EQ(decodes_, 1);

    // A read brings the pixels back.
    EXPECT_EQ(Hex(texture->GetPixel(3, 1)), "0a141eff");
    EXPECT_EQ(texture->Pixels().size(), 4u * 2 * 4);
    EXPECT_EQ(decodes_, 2);

    // Those read serve the next upload, then go.
    Texture::ReleaseAllUploads();
    texture->Upload(Renderer());
    EXPECT_EQ(decodes_, 2);
    EXPECT_FALSE(texture->HoldsPixels());

    // The renderer's copy gone, the next draw decodes again.
    Texture::ReleaseAllUploads();
    texture->Upload(Renderer());
    EXPECT_EQ(decodes_, 3);
    EXPECT_FALSE(texture->HoldsPixels());
}

TEST_F(TextureSourceTest, PixelsSetByHandReplaceTheSourceAndStay) {
    auto texture = Texture::FromSource(2, 2, Counting(2, 2), "lazy");
    texture->SetPixels(1, 1, {1, 2, 3, 4});
    texture->Upload(Renderer());
    EXPECT_EQ(decodes_, 0);
    EXPECT_TRUE(texture->HoldsPixels());
    EXPECT_EQ(texture->Width(), 1);

    // Pixels of another size after an upload get a renderer copy of their size.
    texture->SetPixels(3, 2, std::vector<uint8_t>(3 * 2 * 4, 9));
    SDL_Texture* uploaded = texture->Upload(Renderer());
    ASSERT_NE(uploaded, nullptr);
    int w = 0, h = 0;
    SDL_QueryTexture(uploaded, nullptr, nullptr, &w, &h);
    EXPECT_EQ(std::pair(w, h), std::pair(3, 2));
}

TEST_F(TextureSourceTest, ASourceThatFailsOrGivesTheWrongSizeLeavesOneBlankPixel) {
    struct Case {
        const char* name;
        Texture::Source source;
        const char* line;
    };
    const Case cases[] = {
        {"fails", [] { return Result<std::vector<uint8_t>>(Fail("cut short")); }, "cut short"},
        {"short", [] { return Result<std::vector<uint8_t>>(std::vector<uint8_t>(12, 255)); },
         "it gave 12 bytes for 64 x 64 pixels"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        testsupport::LogCapture log;
        auto texture = Texture::FromSource(64, 64, c.source, c.name);
        EXPECT_NE(texture->Upload(Renderer()), nullptr);
        EXPECT_TRUE(log.Has(LogLevel::Warning, std::string("Texture \"") + c.name + "\" could not be decoded"));
        EXPECT_TRUE(log.Has(LogLevel::Warning, c.line));
        EXPECT_EQ(texture->Width(), 1);
        EXPECT_EQ(Hex(texture->GetPixel(0, 0)), "00000000");
        // Tried once: the blank pixel is kept, not decoded at every draw.
        Texture::ReleaseAllUploads();
        texture->Upload(Renderer());
        EXPECT_EQ(log.Count(LogLevel::Warning, "could not be decoded"), 1);
    }
}

TEST_F(TextureSourceTest, LargePicturesUnseenForTenSecondsGiveTheirCopyBack) {
    auto large = Texture::FromSource(512, 512, Counting(512, 512), "background");
    auto shown = Texture::FromSource(512, 512, Counting(512, 512), "shown");
    auto small = Texture::FromSource(64, 64, Counting(64, 64), "icon");
    auto made = Texture::FromPixels(512, 512, std::vector<uint8_t>(512 * 512 * 4, 255), "made");
    for (auto* t : {large.get(), shown.get(), small.get(), made.get()}) t->Upload(Renderer());
    EXPECT_EQ(decodes_, 3);

    for (int second = 0; second < 12; ++second) {
        shown->Upload(Renderer());
        Frames(60);
    }
    EXPECT_EQ(decodes_, 3);
    // Only the large unseen one comes back from its source when drawn again.
    for (auto* t : {large.get(), shown.get(), small.get(), made.get()}) t->Upload(Renderer());
    EXPECT_EQ(decodes_, 4);
}

// A background shown only at the screen's size is drawn from its scaled
// copy; the full-size copy goes (no decode for it while it is shown so),
// and comes back from the source when the picture is drawn at another size.
TEST_F(TextureSourceTest, APictureShownOnlyScaledKeepsJustItsScaledCopy) {
    auto background = Texture::FromSource(1080, 1920, Counting(1080, 1920, {200, 100, 50, 255}), "background");
    GameObject* canvas = CreateUIObject("canvas");
    canvas->AddComponent<Canvas>();
    GameObject* quad = CreateUIObject("quad", canvas);
    StretchToParent(RectOf(quad));
    quad->AddComponent<TextureQuad>()->texture = background;
    Step(2);
    EXPECT_EQ(decodes_, 1);
    EXPECT_EQ(ScreenPixel(270, 480), "c86432ff");

    Step(60);
    EXPECT_EQ(ScreenPixel(270, 480), "c86432ff");
    EXPECT_EQ(decodes_, 1);

    RectOf(quad)->SetAnchorMin({0.5f, 0.5f});
    RectOf(quad)->SetAnchorMax({0.5f, 0.5f});
    RectOf(quad)->SetSizeDelta({300, 300});
    Step(1);
    EXPECT_EQ(ScreenPixel(270, 480), "c86432ff");
    EXPECT_EQ(decodes_, 2);
}

// A background drawn at half its size is halved from its pixels, never
// uploaded whole, and the screen shows what the renderer's own scaled copy
// of the same pixels shows, pixel for pixel.
TEST_F(TextureSourceTest, APictureHalvedFromItsPixelsDrawsWhatTheRenderersScalingDraws) {
    constexpr int kW = 1080, kH = 1920;
    std::vector<uint8_t> pattern(size_t(kW) * kH * 4);
    uint32_t seed = 12345;
    for (size_t i = 0; i < pattern.size(); ++i) {
        seed = seed * 1664525u + 1013904223u;
        pattern[i] = i % 4 == 3 ? 255 : uint8_t(seed >> 24);
    }
    int decodes = 0;
    auto sourced = Texture::FromSource(
        kW, kH,
        [&]() -> Result<std::vector<uint8_t>> {
            ++decodes;
            return pattern;
        },
        "sourced");
    auto held = Texture::FromPixels(kW, kH, pattern, "held");  // scaled by the renderer

    GameObject* canvas = CreateUIObject("canvas");
    canvas->AddComponent<Canvas>();
    GameObject* quad = CreateUIObject("quad", canvas);
    StretchToParent(RectOf(quad));
    auto* shown = quad->AddComponent<TextureQuad>();
    shown->texture = held;
    Step(2);
    const Bitmap expected = Frame();
    shown->texture = sourced;
    Step(2);
    const Bitmap drawn = Frame();
    EXPECT_EQ(decodes, 1);
    EXPECT_FALSE(sourced->HoldsPixels());
    ASSERT_EQ(drawn.Width(), expected.Width());
    ASSERT_EQ(drawn.Height(), expected.Height());
    size_t differing = 0;
    int worst = 0;
    for (size_t i = 0; i < drawn.Pixels().size(); ++i) {
        int d = std::abs(int(drawn.Pixels()[i]) - int(expected.Pixels()[i]));
        differing += d != 0;
        worst = std::max(worst, d);
    }
    EXPECT_EQ(differing, 0u) << "the worst channel is " << worst << " levels apart";

    // Nothing full-size was uploaded: drawn at another size it decodes again.
    RectOf(quad)->SetAnchorMin({0.5f, 0.5f});
    RectOf(quad)->SetAnchorMax({0.5f, 0.5f});
    RectOf(quad)->SetSizeDelta({300, 300});
    Step(1);
    EXPECT_EQ(decodes, 2);
}

// A JPEG's first segments: a JFIF header, then the frame with its size, then
// the end marker (nothing decodes it; only its header is read).
std::string JpegHeader(int width, int height, uint8_t frameMarker = 0xc0) {
    std::string out("\xff\xd8\xff\xe0\x00\x10JFIF\x00\x01\x01\x00\x00\x01\x00\x01\x00\x00", 20);
    out += std::string("\xff\xff", 2);  // a fill byte before the next marker
    out += char(frameMarker);
    out += std::string("\x00\x11\x08", 3);
    out += {char(height >> 8), char(height & 0xff), char(width >> 8), char(width & 0xff)};
    out += std::string(10, '\x01');
    return out + "\xff\xd9";
}

TEST(BitmapHeaderSize, ReadsTheSizeOfWholePngsAndJpegs) {
    auto png = Bitmap(7, 3).EncodePng();
    ASSERT_TRUE(png.Ok());
    std::string wide = *png;
    wide[16] = '\x7f';  // a width of about two thousand million
    std::string zero = *png;
    for (int i = 16; i < 20; ++i) zero[i] = 0;

    struct Case {
        const char* name;
        std::string bytes;
        std::optional<std::pair<int, int>> size;
    };
    const Case cases[] = {
        {"png", *png, std::pair{7, 3}},
        {"baseline jpeg", JpegHeader(1080, 1920), std::pair{1080, 1920}},
        {"progressive jpeg", JpegHeader(300, 200, 0xc2), std::pair{300, 200}},
        {"not a picture", "not a picture at all, but long enough", std::nullopt},
        {"png cut short", png->substr(0, png->size() - 3), std::nullopt},
        {"png header only", png->substr(0, 24), std::nullopt},
        {"png too wide", wide, std::nullopt},
        {"png without a width", zero, std::nullopt},
        {"jpeg cut short", JpegHeader(10, 10).substr(0, 30), std::nullopt},
        {"jpeg too tall", JpegHeader(10, 40000), std::nullopt},
        {"jpeg without a frame", std::string("\xff\xd8\xff\xda\x00\x02\xff\xd9", 8), std::nullopt},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        auto size = Bitmap::HeaderSize(c.bytes);
        ASSERT_EQ(size.has_value(), c.size.has_value());
        if (size) {
            EXPECT_EQ(std::pair(size->width, size->height), *c.size);
        }
    }
}

TEST_F(TextureSourceTest, EncodedPicturesWaitForTheirFirstDrawAndBadOnesFailOrGoBlank) {
    Bitmap picture(3, 2);
    picture.SetPixel(2, 0, {200, 100, 50, 255});
    auto png = picture.EncodePng();
    ASSERT_TRUE(png.Ok());
    auto bytes = [](const std::string& s) { return std::make_shared<const std::vector<uint8_t>>(s.begin(), s.end()); };

    auto lazy = Texture::FromEncoded(bytes(*png), "picture");
    ASSERT_TRUE(lazy.Ok());
    EXPECT_EQ((*lazy)->Width(), 3);
    EXPECT_FALSE((*lazy)->HoldsPixels());
    (*lazy)->Upload(Renderer());
    EXPECT_EQ(Hex((*lazy)->GetPixel(2, 1)), "c86432ff");  // top row, from the bottom

    EXPECT_FALSE(Texture::FromEncoded(bytes("not a picture"), "text").Ok());
    EXPECT_FALSE(Texture::FromEncoded(nullptr, "nothing").Ok());

    // A header that promises a picture the rest does not hold.
    testsupport::LogCapture log;
    auto hollow = Texture::FromEncoded(bytes(JpegHeader(640, 480)), "hollow");
    ASSERT_TRUE(hollow.Ok());
    EXPECT_EQ((*hollow)->Width(), 640);
    EXPECT_NE((*hollow)->Upload(Renderer()), nullptr);
    EXPECT_TRUE(log.Has(LogLevel::Warning, "Texture \"hollow\" could not be decoded"));
    EXPECT_EQ((*hollow)->Width(), 1);
}

}  // namespace
}  // namespace rendertest
