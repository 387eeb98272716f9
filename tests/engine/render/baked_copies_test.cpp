// Pictures drawn scaled, tinted or faded the same way frame after frame are
// copied from one copy made for that size and colour: the screen shows what
// the renderer's own modulated draw showed, the copy is made once, and it
// follows new pixels and a new size.

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdlib>

#include "engine/render/baked_copies.h"
#include "engine/render/texture.h"
#include "engine/ui/canvas.h"
#include "engine/ui/raw_image.h"
#include "engine/ui/ui_object.h"
#include "render_fixture.h"

namespace {

using namespace engine;

// Pixels of every colour, every alpha among them, opaque or not.
std::shared_ptr<Texture> Noise(int w, int h, bool opaque, uint32_t seed) {
    std::vector<uint8_t> px(size_t(w) * size_t(h) * 4);
    uint32_t s = seed;
    for (size_t i = 0; i < px.size(); ++i) {
        s = s * 1664525u + 1013904223u;
        px[i] = uint8_t(s >> 24);
    }
    for (size_t i = 3; i < px.size(); i += 4) {
        // A third clear or solid, as the edges and insides of real pictures are.
        const int kind = int(i / 4 % 3);
        px[i] = opaque || kind == 0 ? 255 : kind == 1 && (i / 4) % 2 ? 0 : px[i];
    }
    return Texture::FromPixels(w, h, std::move(px), "noise");
}

// The largest difference of any channel of any pixel (alpha included).
int LargestDifference(const Bitmap& a, const Bitmap& b) {
    if (a.Pixels().size() != b.Pixels().size()) return 256;
    int most = 0;
    for (size_t i = 0; i < a.Pixels().size(); ++i) most = std::max(most, std::abs(a.Pixels()[i] - b.Pixels()[i]));
    return most;
}

class BakedCopiesTest : public rendertest::RenderTest {
protected:
    void SetUp() override {
        RenderTest::SetUp();
        canvas_ = CreateUIObject("canvas");
        canvas_->AddComponent<Canvas>();
        // Something of every colour under the pictures.
        GameObject* backdrop = CreateUIObject("backdrop", canvas_);
        StretchToParent(RectOf(backdrop));
        backdrop->AddComponent<RawImage>()->SetTexture(Noise(540, 960, true, 7));
    }

    RawImage* Picture(std::shared_ptr<Texture> texture, int size, Color color) {
        GameObject* go = CreateUIObject("picture", canvas_);
        RectOf(go)->SetSizeDelta({float(size), float(size)});
        auto* image = go->AddComponent<RawImage>();
        image->SetTexture(std::move(texture));
        image->SetColor(color);
        return image;
    }

    GameObject* canvas_ = nullptr;
};

TEST_F(BakedCopiesTest, AScaledTintedOrFadedPictureIsDrawnFromOneCopyThatLooksTheSame) {
    const struct {
        const char* name;
        int size;  // on screen, of a 128 x 128 picture
        bool opaque;
        Color color;
        int tolerance;  // levels a channel
    } cases[] = {
        {"faded and scaled down (the wheel's disc)", 70, false, Color(1, 1, 1, 0.92f), 1},
        {"tinted and scaled down", 70, false, Color::Rgba8(217, 112, 74), 1},
        {"tinted at its own size (a glyph)", 128, false, Color::Rgba8(91, 58, 41), 1},
        {"tinted and faded at its own size", 128, false, Color(0.5f, 1, 0.25f, 0.6f), 1},
        {"tinted and scaled up", 200, false, Color::Rgba8(74, 47, 34), 1},
        // The renderer's own scaled surface, blended as it blends it.
        {"scaled only", 70, false, Color::White(), 0},
        // A tinted copy of opaque pixels is copied, not blended.
        {"opaque, tinted and scaled down", 70, true, Color::Rgba8(230, 128, 50), 0},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        auto texture = Noise(128, 128, c.opaque, 11);
        RawImage* image = Picture(texture, c.size, c.color);
        const size_t made = BakedCopies::MadeCount();
        // Asked for once, drawn as the renderer draws it; again, from a copy.
        Step(1);
        const Bitmap direct = Frame();
        EXPECT_EQ(BakedCopies::MadeCount(), made);
        Step(1);
        const Bitmap copied = Frame();
        EXPECT_EQ(BakedCopies::MadeCount(), made + 1);
        EXPECT_EQ(texture->BakedCopyCount(), 1u);
        EXPECT_LE(LargestDifference(direct, copied), c.tolerance);
        Step(3);
        EXPECT_EQ(BakedCopies::MadeCount(), made + 1);
        EXPECT_EQ(LargestDifference(copied, Frame()), 0);
        GameObject::DestroyImmediate(image->GetGameObject());
    }
}

TEST_F(BakedCopiesTest, ACopyFollowsNewPixelsAndANewSize) {
    auto texture = Noise(128, 128, false, 3);
    RawImage* image = Picture(texture, 70, Color(1, 1, 1, 0.92f));
    Step(2);
    ASSERT_EQ(texture->BakedCopyCount(), 1u);
    const Bitmap before = Frame();

    // New pixels: the copy goes at once and the new ones show.
    texture->SetPixels(128, 128, Noise(128, 128, false, 4)->Pixels());
    EXPECT_EQ(texture->BakedCopyCount(), 0u);
    Step(1);
    const Bitmap direct = Frame();
    EXPECT_GT(LargestDifference(before, direct), 16);
    Step(1);
    EXPECT_EQ(texture->BakedCopyCount(), 1u);
    EXPECT_LE(LargestDifference(direct, Frame()), 1);

    // A new size is drawn from a copy of that size, not the old one.
    RectOf(image->GetGameObject())->SetSizeDelta({90, 90});
    const size_t made = BakedCopies::MadeCount();
    Step(1);
    const Bitmap larger = Frame();
    EXPECT_GT(LargestDifference(direct, larger), 16);
    Step(1);
    EXPECT_EQ(BakedCopies::MadeCount(), made + 1);
    EXPECT_LE(LargestDifference(larger, Frame()), 1);
    // The one of the old size goes once it has not been drawn for ten
    // seconds or so.
    EXPECT_EQ(texture->BakedCopyCount(), 2u);
    Step(700);
    EXPECT_EQ(texture->BakedCopyCount(), 1u);
}

// A fade passes each alpha once: no copy is worth making. A pulse comes
// back to its sizes: each gets one copy, made once.
TEST_F(BakedCopiesTest, AFadeMakesNoCopiesAndAPulseOneASize) {
    auto texture = Noise(128, 128, false, 5);
    RawImage* image = Picture(texture, 70, Color::White());
    const size_t made = BakedCopies::MadeCount();
    for (int i = 1; i <= 40; ++i) {
        image->SetColor(Color(1, 1, 1, 1.0f - float(i) / 50));
        Step(1);
    }
    EXPECT_EQ(BakedCopies::MadeCount(), made);

    image->SetColor(Color(1, 1, 1, 0.5f));
    for (int i = 0; i < 20; ++i) {
        RectOf(image->GetGameObject())->SetSizeDelta(i % 2 ? Vec2{70, 70} : Vec2{76, 76});
        Step(1);
    }
    EXPECT_EQ(BakedCopies::MadeCount(), made + 2);
    EXPECT_EQ(texture->BakedCopyCount(), 2u);
}

}  // namespace
