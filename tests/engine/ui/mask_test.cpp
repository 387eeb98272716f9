// Masks: children clipped to the mask's rectangle, the mask's own graphic
// shown or hidden, and no clipping once the mask is disabled.

#include "engine/render/screenshot.h"
#include "engine/ui/canvas.h"
#include "engine/ui/canvas_walker.h"
#include "engine/ui/image.h"
#include "engine/ui/mask.h"
#include "engine/ui/ui_object.h"
#include "support/ui_fixture.h"

using namespace engine;

namespace {

// The screenshot header brings the decoded picture type, so the UI image is
// named by its namespace here.
using UIImage = engine::Image;

const Color32 kBlack{0, 0, 0, 255}, kRed{255, 0, 0, 255}, kBlue{0, 0, 255, 255};

class MaskTest : public testsupport::UITest {
protected:
    void SetUp() override {
        UITest::SetUp();
        GameObject* canvas = CreateUIObject("canvas");
        canvas->AddComponent<Canvas>();
        // A 100 x 100 blue panel in the screen's middle masks a red child
        // that covers its top-right quarter and spills far beyond.
        GameObject* panel = CreateUIObject("panel", canvas);
        RectOf(panel)->SetSizeDelta({100, 100});
        panel->AddComponent<UIImage>()->SetColor(Color(0, 0, 1));
        mask_ = panel->AddComponent<Mask>();
        GameObject* child = CreateUIObject("child", panel);
        RectOf(child)->SetAnchoredPosition({150, 150});
        RectOf(child)->SetSizeDelta({300, 300});
        child_ = child->AddComponent<UIImage>();
        child_->SetColor(Color(1, 0, 0));
    }
    Color32 PixelAt(int x, int yFromBottom) {
        auto shot = Screenshot::Capture();
        EXPECT_TRUE(shot.Ok());
        return shot ? shot->GetPixel(x, shot->Height() - 1 - yFromBottom) : Color32{};
    }
    Mask* mask_ = nullptr;
    UIImage* child_ = nullptr;
};

TEST_F(MaskTest, ClipsChildrenAndShowsItsGraphic) {
    Step();
    SaveScreenshot("mask_shown");
    EXPECT_EQ(PixelAt(270 - 25, 480 - 25), kBlue);   // the panel itself
    EXPECT_EQ(PixelAt(270 + 25, 480 + 25), kRed);    // the child inside the mask
    EXPECT_EQ(PixelAt(270 + 100, 480 + 100), kBlack);  // the child beyond it
    EXPECT_EQ(mask_->GetGraphic(), mask_->GetComponent<UIImage>());
}

TEST_F(MaskTest, HiddenMaskGraphicStillClips) {
    mask_->showMaskGraphic = false;
    Step();
    EXPECT_EQ(PixelAt(270 - 25, 480 - 25), kBlack);
    EXPECT_EQ(PixelAt(270 + 25, 480 + 25), kRed);
    EXPECT_EQ(PixelAt(270 + 100, 480 + 100), kBlack);
    auto layers = CanvasWalker::Collect();
    ASSERT_EQ(layers.size(), 1u);
    ASSERT_EQ(layers[0].items.size(), 2u);
    // The hidden mask graphic stays in the walk (it still catches the
    // pointer, as a scroll view's viewport must) but is not drawn.
    EXPECT_FALSE(layers[0].items[0].visible);
    const UIDrawItem& item = layers[0].items[1];
    EXPECT_EQ(item.graphic, child_);
    EXPECT_TRUE(item.visible);
    EXPECT_TRUE(item.clipped);
    EXPECT_EQ(item.clip, (Rect{220, 430, 100, 100}));
}

TEST_F(MaskTest, DisabledMaskNeitherClipsNorHides) {
    mask_->showMaskGraphic = false;
    mask_->SetEnabled(false);
    Step();
    EXPECT_EQ(PixelAt(270 - 25, 480 - 25), kBlue);
    EXPECT_EQ(PixelAt(270 + 100, 480 + 100), kRed);
}

}  // namespace
