// Redrawing only what changed: a frame draws again just the pixels where it
// differs from the last one drawn, into a back buffer kept between frames,
// and the screen then shows exactly what a whole redraw would.

#include <gtest/gtest.h>

#include <SDL.h>

#include <functional>
#include <tuple>

#include "engine/app/application.h"
#include "engine/app/input.h"
#include "engine/render/font.h"
#include "engine/render/frame_renderer.h"
#include "engine/render/render_texture.h"
#include "engine/ui/canvas.h"
#include "engine/ui/text.h"
#include "engine/ui/ui_object.h"
#include "render_fixture.h"

using namespace engine;

namespace rendertest {
namespace {

bool Inside(const SDL_Rect& inner, const SDL_Rect& outer) {
    return inner.x >= outer.x && inner.y >= outer.y && inner.x + inner.w <= outer.x + outer.w &&
           inner.y + inner.h <= outer.y + outer.h;
}

std::string Show(const SDL_Rect& r) {
    return std::to_string(r.x) + "," + std::to_string(r.y) + " " + std::to_string(r.w) + "x" + std::to_string(r.h);
}

class ChangedAreaRedrawTest : public RenderTest {
protected:
    void SetUp() override {
        RenderTest::SetUp();
        FrameRenderer::SetSkipStillFrames(true);
        FrameRenderer::SetRedrawChangesOnly(true);
    }
    void TearDown() override {
        FrameRenderer::SetIdleFrameInterval(0);
        FrameRenderer::SetRedrawChangesOnly(false);
        FrameRenderer::SetSkipStillFrames(false);
        Input::Reset();
        RenderTest::TearDown();
    }
    // A sprite, a line of text, a small button and a half-dark veil over
    // one corner of the button, on a screen-space canvas.
    void BuildScene() {
        std::tie(sprite_, label_) = MakeSpriteUnderLabel();
        GameObject* canvas = GameObject::Find("canvas");
        GameObject* button = CreateUIObject("button", canvas);
        button_ = button->AddComponent<TextureQuad>();
        button_->texture = QuadrantTexture();
        RectOf(button)->SetSizeDelta({64, 64});
        RectOf(button)->SetAnchoredPosition({150, 300});
        GameObject* veil = CreateUIObject("veil", canvas);
        veil->AddComponent<TextureQuad>()->SetColor({0, 0, 0, 0.5f});
        RectOf(veil)->SetSizeDelta({60, 60});
        RectOf(veil)->SetAnchoredPosition({180, 330});
    }
    // Draws the current scene whole, for comparison.
    Bitmap WholeFrame() {
        FrameRenderer::RequestRedraw();
        Step();
        EXPECT_TRUE(FrameRenderer::LastFrameDrawn());
        const SDL_Rect r = FrameRenderer::LastRedrawnArea();
        EXPECT_TRUE(r.x == 0 && r.y == 0 && r.w == Application::ScreenWidth() && r.h == Application::ScreenHeight())
            << "a redraw asked for drew only " << Show(r);
        return Frame();
    }

    SpriteRenderer* sprite_ = nullptr;
    Text* label_ = nullptr;
    TextureQuad* button_ = nullptr;
};

TEST_F(ChangedAreaRedrawTest, ASmallChangeRedrawsOnlyItsAreaAndShowsWhatAWholeRedrawWould) {
    BuildScene();
    const Bitmap first = WholeFrame();
    // The button spans x 388..452 and y 148..212 from the top.
    const SDL_Rect nearButton{360, 110, 130, 130};
    struct Change {
        const char* name;
        std::function<void()> make;
        SDL_Rect within;
    };
    const Change changes[] = {
        {"a colour", [&] { button_->SetColor({1, 0.5f, 0.5f, 1}); }, nearButton},
        {"a swell, as a pulse makes it", [&] { button_->GetTransform()->SetLocalScale({1.1f, 1.1f, 1}); }, nearButton},
        {"a move by a few pixels", [&] { RectOf(button_->GetGameObject())->SetAnchoredPosition({140, 310}); },
         nearButton},
        {"the pixels of its picture", [&] {
             button_->texture->SetPixels(16, 8, std::vector<uint8_t>(16 * 8 * 4, 200));
         }, nearButton},
        {"hidden", [&] { button_->GetGameObject()->SetActive(false); }, nearButton},
        {"shown again", [&] { button_->GetGameObject()->SetActive(true); }, nearButton},
        // The text crosses the sprite, whose 8 texels are stretched over
        // 100 pixels: that is drawn again whole, as a cut would shift them.
        {"another text", [&] { label_->SetText("Dov"); }, SDL_Rect{100, 420, 340, 120}},
        {"a sprite under the canvas", [&] { sprite_->GetTransform()->SetLocalPosition({0.2f, 0, 0}); },
         SDL_Rect{210, 420, 140, 120}},
    };
    for (const Change& change : changes) {
        SCOPED_TRACE(change.name);
        change.make();
        Step();
        ASSERT_TRUE(FrameRenderer::LastFrameDrawn());
        const SDL_Rect area = FrameRenderer::LastRedrawnArea();
        EXPECT_GT(area.w * area.h, 0);
        EXPECT_TRUE(Inside(area, change.within)) << "redrew " << Show(area);
        EXPECT_LT(FrameRenderer::LastBlendedPixels(), size_t(change.within.w * change.within.h));
        const Bitmap partial = Frame();
        Step();
        EXPECT_FALSE(FrameRenderer::LastFrameDrawn()) << "a still frame was drawn";
        EXPECT_EQ(partial.Pixels(), WholeFrame().Pixels()) << "the partly redrawn frame differs from a whole one";
    }
    EXPECT_NE(Frame().Pixels(), first.Pixels());
}

TEST_F(ChangedAreaRedrawTest, AFrameIsDrawnWholeAfterAResizeARedrawAskedForAndWhileACameraDrawsIntoATexture) {
    BuildScene();
    Step();
    button_->SetColor({0.5f, 0.5f, 1, 1});
    Step();
    ASSERT_LT(FrameRenderer::LastRedrawnArea().w, Application::ScreenWidth());

    // A new screen size: the kept pixels belong to another size.
    OpenBackend(360, 640);
    Step();
    ASSERT_TRUE(FrameRenderer::LastFrameDrawn());
    EXPECT_EQ(Show(FrameRenderer::LastRedrawnArea()), "0,0 360x640");
    const Bitmap resized = Frame();
    EXPECT_EQ(resized.Pixels(), WholeFrame().Pixels());

    // What such a camera draws reaches the screen through its texture,
    // which no piece of the list tells about.
    MakeCamera("into a texture")->targetTexture = RenderTexture::Create(32, 32, "target");
    for (int i = 0; i < 2; ++i) {
        Step();
        EXPECT_TRUE(FrameRenderer::LastFrameDrawn());
        EXPECT_EQ(Show(FrameRenderer::LastRedrawnArea()), "0,0 360x640");
    }
}

// Ambient motion is shown at most every other frame of a 60 Hz loop; input
// and the second after it keep every frame.
TEST_F(ChangedAreaRedrawTest, IdleMotionIsShownAtMostThirtyTimesASecondButInputFramesAreNotHeldBack) {
    FrameRenderer::SetIdleFrameInterval(1.0 / 30);
    BuildScene();
    Step();
    auto drawnOf = [&](int frames, bool input) {
        int drawn = 0, inARow = 0, mostInARow = 0;
        for (int i = 0; i < frames; ++i) {
            button_->GetTransform()->SetLocalScale({1 + 0.001f * float(i % 50), 1, 1});
            if (input) Input::MovePointer({float(100 + i), 100});
            Step();
            Input::EndFrame();
            const bool d = FrameRenderer::LastFrameDrawn();
            drawn += d;
            inARow = d ? inARow + 1 : 0;
            mostInARow = std::max(mostInARow, inARow);
        }
        return std::pair{drawn, mostInARow};
    };
    const auto [idle, idleInARow] = drawnOf(120, false);
    EXPECT_LE(idle, 60);
    EXPECT_GE(idle, 59) << "idle motion stopped being shown";
    EXPECT_EQ(idleInARow, 1) << "two idle frames in a row were drawn";
    // What a frame left out showed is drawn by the next one: nothing is lost.
    Step(2);
    EXPECT_EQ(Frame().Pixels(), WholeFrame().Pixels());

    EXPECT_EQ(drawnOf(30, true).first, 30) << "a frame with input was held back";
    // Just after the input: the reply to it is still at the full rate.
    EXPECT_EQ(drawnOf(30, false).first, 30);
}

}  // namespace
}  // namespace rendertest
