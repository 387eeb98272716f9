// Qev::CommonUtil: the game's helpers plus the canvas camera and the graphic
// alpha.

#include "engine/core/game_object.h"
#include "engine/render/camera.h"
#include "engine/ui/canvas.h"
#include "engine/ui/graphic.h"
#include "engine/ui/ui_object.h"
#include "foundation/qev_common_util.h"
#include "support/engine_fixture.h"

using engine::GameObject;

namespace {

// Exercises two UI helpers on small canvases built in the test. One climbs from a transform to its
// canvas and returns the camera if the canvas is drawn through one; the other changes a graphic's
// alpha and leaves its colour alone. Swatch exists to give the alpha test a concrete graphic.
class Swatch : public engine::Graphic {
    ENGINE_COMPONENT(Swatch)
};

using QevCommonUtilTest = testsupport::EngineTest;

TEST_F(QevCommonUtilTest, CanvasCameraOnlyForCanvasesDrawnThroughOne) {
    auto* camera = GameObject::Create("cam")->AddComponent<engine::Camera>();
    GameObject* root = engine::CreateUIObject("root");
    auto* canvas = root->AddComponent<engine::Canvas>();
    GameObject* leaf = engine::CreateUIObject("leaf", root);
    // The camera is assigned before either mode is tried, so the null result in overlay mode comes
    // from the render mode and not from a missing camera.
    canvas->worldCamera = camera;

    canvas->renderMode = engine::RenderMode::ScreenSpaceOverlay;
    EXPECT_EQ(Qev::CommonUtil::GetCanvasCamera(leaf->GetTransform()), nullptr);
    canvas->renderMode = engine::RenderMode::ScreenSpaceCamera;
    EXPECT_EQ(Qev::CommonUtil::GetCanvasCamera(leaf->GetTransform()), camera);
    // A transform with no canvas above it gives null, which callers have to expect.
    EXPECT_EQ(Qev::CommonUtil::GetCanvasCamera(GameObject::Create("loose")->GetTransform()), nullptr);
    // The shared helpers are there too.
    EXPECT_EQ(Qev::CommonUtil::FindParentCanvas(leaf->GetTransform()), canvas);
}

TEST_F(QevCommonUtilTest, GraphicAlphaKeepsTheColour) {
    GameObject* root = engine::CreateUIObject("root");
    root->AddComponent<engine::Canvas>();
    auto* swatch = engine::CreateUIObject("s", root)->AddComponent<Swatch>();
    swatch->SetColor({0.2f, 0.4f, 0.6f, 1});
    Qev::CommonUtil::SetGraphicAlpha(swatch, 0.25f);
    // Red, green and blue are compared along with alpha, so a helper that reset the colour to
    // white would fail here.
    EXPECT_EQ(swatch->GetColor(), (engine::Color{0.2f, 0.4f, 0.6f, 0.25f}));
}

}  // namespace
