// Code-drawn shapes: one sprite per shape and size while it is in use, its
// pixels made only when first drawn or read, and let go once uploaded.

#include <gtest/gtest.h>

#include <SDL.h>

#include "engine/app/backend.h"
#include "engine/render/rounded_shape.h"
#include "render_fixture.h"

using namespace engine;

namespace rendertest {
namespace {

class RoundedShapeTest : public RenderTest {};

TEST_F(RoundedShapeTest, OneSpritePerShapeAndSizeWhileInUse) {
    const size_t live = Texture::LiveCount();
    {
        auto a = RoundedSprite(64, 30);
        EXPECT_EQ(RoundedSprite(64, 30), a);
        EXPECT_EQ(Texture::LiveCount(), live + 1);
        // Any other key is a shape of its own.
        struct Case {
            const char* what;
            std::shared_ptr<Sprite> sprite;
        };
        const Case others[] = {
            {"another radius", RoundedSprite(64, 31)},
            {"another size", RoundedSprite(96, 30)},
            {"a pill", PillSprite(64, 64)},
            {"a ring", RingSprite(64, 30)},
        };
        for (const Case& c : others) {
            EXPECT_NE(c.sprite, a) << c.what;
            EXPECT_NE(c.sprite->texture, a->texture) << c.what;
        }
        EXPECT_EQ(Texture::LiveCount(), live + 1 + std::size(others));
        EXPECT_EQ(PillSprite(64, 64), others[2].sprite);
        EXPECT_EQ(RingSprite(64, 30), others[3].sprite);
        // The slicing borders still follow the radius.
        EXPECT_FLOAT_EQ(a->border.x, 31);
        EXPECT_FLOAT_EQ(RoundedSprite(64, 32)->border.x, 0);  // a disc stays unsliced
    }
    // Nothing keeps a shape no part shows.
    EXPECT_EQ(Texture::LiveCount(), live);
}

TEST_F(RoundedShapeTest, PixelsAreMadeWhenFirstDrawnAndGoOnceUploaded) {
    auto sprite = RoundedSprite(48, 12);
    const auto& texture = sprite->texture;
    EXPECT_EQ(texture->Width(), 48);
    EXPECT_EQ(texture->Height(), 48);
    EXPECT_FALSE(texture->HoldsPixels());

    ASSERT_NE(texture->Upload(Backend::Current()->Renderer()), nullptr);
    EXPECT_FALSE(texture->HoldsPixels());
    // Read back, they are the shape's pixels: clear at the corner, white
    // inside.
    EXPECT_EQ(texture->Pixels(), RoundedRectPixels(48, 48, 12));
    EXPECT_EQ(Hex(texture->GetPixel(0, 0)), "ffffff00");
    EXPECT_EQ(Hex(texture->GetPixel(24, 24)), "ffffffff");
}

}  // namespace
}  // namespace rendertest
