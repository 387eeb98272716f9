#pragma once
// Shared pieces of the render tests: a scene with a 100 pixels-per-unit
// camera over the 540 x 960 headless screen, sprites from small textures,
// a quad graphic that shows a texture, and pixels read as "rrggbbaa" text
// so failures print readably.

#include <cstdio>
#include <memory>
#include <string>

#include "engine/core/game_object.h"
#include "engine/render/camera.h"
#include "engine/render/screenshot.h"
#include "engine/render/sprite_renderer.h"
#include "engine/render/texture.h"
#include "engine/render/font.h"
#include "engine/ui/canvas.h"
#include "engine/ui/graphic.h"
#include "engine/ui/text.h"
#include "engine/ui/ui_object.h"
#include "support/ui_fixture.h"

namespace rendertest {

inline std::string Hex(engine::Color32 c) {
    char text[9];
    std::snprintf(text, sizeof text, "%02x%02x%02x%02x", c.r, c.g, c.b, c.a);
    return text;
}
inline std::string Hex(engine::Color c) { return Hex(engine::Color32::From(c)); }

inline const engine::Color kRed{1, 0, 0}, kGreen{0, 1, 0}, kBlue{0, 0, 1}, kWhite{1, 1, 1}, kYellow{1, 1, 0};
inline const engine::Color kGrey = engine::Color::Rgba8(40, 40, 40);

// Shows a texture over its rectangle, like a raw image.
class TextureQuad : public engine::Graphic {
    ENGINE_COMPONENT(TextureQuad)
    std::shared_ptr<engine::Texture> texture;
    std::shared_ptr<engine::Texture> MainTexture() const override { return texture; }
};

class RenderTest : public testsupport::UITest {
protected:
    // 4.8 units of half height over 960 pixels: 100 pixels a unit, and world
    // (0, 0) at screen pixel (270, 480).
    engine::Camera* MakeCamera(const char* name, engine::Vec3 position = {0, 0, -10}, float depth = 0) {
        engine::GameObject* go = engine::GameObject::Create(name);
        go->GetTransform()->SetLocalPosition(position);
        auto* cam = go->AddComponent<engine::Camera>();
        cam->orthographicSize = 4.8f;
        cam->depth = depth;
        cam->backgroundColor = kGrey;
        return cam;
    }

    // A 16 x 8 texture: an 8 x 8 block of red (bottom left), green (bottom
    // right), blue (top left) and white (top right) quarters, then yellow.
    // (The software rasteriser samples textures two pixels wide poorly, so
    // the blocks are bigger than the test needs.)
    static std::shared_ptr<engine::Texture> QuadrantTexture() {
        const uint8_t R[4] = {255, 0, 0, 255}, G[4] = {0, 255, 0, 255}, B[4] = {0, 0, 255, 255},
                      W[4] = {255, 255, 255, 255}, Y[4] = {255, 255, 0, 255};
        std::vector<uint8_t> px;
        for (int y = 0; y < 8; ++y)  // top row first
            for (int x = 0; x < 16; ++x) {
                const uint8_t* p = x >= 8 ? Y : y < 4 ? (x < 4 ? B : W) : (x < 4 ? R : G);
                px.insert(px.end(), p, p + 4);
            }
        auto t = engine::Texture::FromPixels(16, 8, std::move(px), "quadrants");
        t->SetFilter(engine::Texture::Filter::Nearest);
        return t;
    }

    // The quadrant block as a sprite one unit square.
    static std::shared_ptr<engine::Sprite> QuadrantSprite(engine::Vec2 pivot = {0.5f, 0.5f}) {
        return engine::Sprite::Create(QuadrantTexture(), {0, 0, 8, 8}, pivot, 8);
    }

    // A one unit square of one colour, from a texture `pixels` wide.
    static std::shared_ptr<engine::Sprite> SolidSprite(engine::Color c, int pixels = 1) {
        engine::Color32 c8 = engine::Color32::From(c);
        std::vector<uint8_t> px;
        for (int i = 0; i < pixels * pixels; ++i) px.insert(px.end(), {c8.r, c8.g, c8.b, c8.a});
        auto t = engine::Texture::FromPixels(pixels, pixels, std::move(px), "solid");
        return engine::Sprite::Create(t, {0, 0, float(pixels), float(pixels)}, {0.5f, 0.5f}, float(pixels));
    }

    engine::SpriteRenderer* MakeSprite(const char* name, std::shared_ptr<engine::Sprite> sprite,
                                       engine::Vec3 position = {}, int order = 0,
                                       engine::GameObject* parent = nullptr) {
        engine::GameObject* go = engine::GameObject::Create(name, parent);
        go->GetTransform()->SetLocalPosition(position);
        auto* r = go->AddComponent<engine::SpriteRenderer>();
        r->sprite = std::move(sprite);
        r->sortingOrder = order;
        return r;
    }

    // A camera, the quadrant sprite at the world's middle and a line of
    // text over it on a screen-space canvas ("canvas").
    std::pair<engine::SpriteRenderer*, engine::Text*> MakeSpriteUnderLabel() {
        MakeCamera("camera");
        engine::SpriteRenderer* sprite = MakeSprite("quadrants", QuadrantSprite());
        engine::GameObject* canvas = engine::CreateUIObject("canvas");
        canvas->AddComponent<engine::Canvas>();
        auto* text = engine::CreateUIObject("label", canvas)->AddComponent<engine::Text>();
        text->SetFont(engine::Font::Load(DOVIK_ASSETS_DIR "/fonts/DejaVuSans.ttf").ValueOr(nullptr));
        text->SetText("Dovik");
        text->SetFontSize(40);
        engine::RectOf(text->GetGameObject())->SetSizeDelta({300, 60});
        return {sprite, text};
    }

    // The frame on screen now.
    engine::Bitmap Frame() {
        auto shot = engine::Screenshot::Capture();
        EXPECT_TRUE(shot.Ok()) << (shot.Ok() ? "" : shot.Reason());
        return shot.Ok() ? std::move(*shot) : engine::Bitmap();
    }
    // A pixel of a picture, y counted from the bottom.
    static std::string At(const engine::Bitmap& image, int x, int yFromBottom) {
        return Hex(image.GetPixel(x, image.Height() - 1 - yFromBottom));
    }
    std::string ScreenPixel(int x, int yFromBottom) { return At(Frame(), x, yFromBottom); }
};

}  // namespace rendertest
