// A camera made from another with CopyFrom shows the same view: into a
// target larger than the screen it draws the world and the canvases seen
// through the original scaled to fill it, their clipping included, and
// nothing of canvases seen through other cameras.

#include "engine/render/camera.h"

#include "engine/render/render_texture.h"
#include "engine/ui/canvas.h"
#include "engine/ui/mask.h"
#include "engine/ui/ui_object.h"
#include "render_fixture.h"

using namespace engine;
using namespace rendertest;

namespace {

class Solid : public Graphic {
    ENGINE_COMPONENT(Solid)
};

class CameraCopyTest : public RenderTest {
protected:
    GameObject* CameraCanvas(const char* name, Camera* cam) {
        GameObject* go = CreateUIObject(name);
        auto* canvas = go->AddComponent<Canvas>();
        canvas->renderMode = RenderMode::ScreenSpaceCamera;
        canvas->worldCamera = cam;
        return go;
    }
    GameObject* Block(GameObject* parent, Vec2 anchor, Vec2 position, Vec2 size, Color c) {
        GameObject* go = CreateUIObject("block", parent);
        RectOf(go)->SetAnchors(anchor, anchor);
        RectOf(go)->SetAnchoredPosition(position);
        RectOf(go)->SetSizeDelta(size);
        go->AddComponent<Solid>()->SetColor(c);
        return go;
    }
};

TEST_F(CameraCopyTest, CopyWithTwiceTheScreenDrawsTheSameViewTwiceAsLarge) {
    Camera* main = MakeCamera("main", {1, 0, -10});
    main->backgroundColor = kGrey;
    main->clearWithSky = true;  // no sky material is set, so the grey shows
    Camera* other = MakeCamera("other", {0, 0, -10}, 3);
    other->clearColor = false;
    MakeSprite("red", SolidSprite(kRed), {1, 0, 0});  // main's centre, 100 pixels square
    GameObject* canvas = CameraCanvas("main canvas", main);
    Block(canvas, {1, 1}, {-50, -50}, {40, 40}, kBlue);
    // A 40 pixel mask at the bottom left showing the quarter of its green
    // child that lies inside it.
    GameObject* mask = Block(canvas, {0, 0}, {100, 100}, {40, 40}, kWhite);
    mask->AddComponent<Mask>()->showMaskGraphic = false;
    Block(mask, {1, 1}, {0, 0}, {40, 40}, kGreen);
    Block(CameraCanvas("other canvas", other), {0.5f, 0.5f}, {0, 200}, {40, 40}, kYellow);
    Step();

    GameObject* go = GameObject::Create("copy");
    auto* copy = go->AddComponent<Camera>();
    copy->CopyFrom(*main);
    copy->SetEnabled(false);
    EXPECT_EQ(copy->GetTransform()->Position(), main->GetTransform()->Position());
    EXPECT_EQ(copy->orthographicSize, main->orthographicSize);
    EXPECT_EQ(Hex(copy->backgroundColor), Hex(kGrey));
    EXPECT_TRUE(copy->clearWithSky);
    copy->targetTexture = RenderTexture::Create(1080, 1920);
    ASSERT_TRUE(copy->Render().Ok());
    const Texture& t = *copy->targetTexture;
    struct Probe {
        int x, y;  // screen pixels of the original view, from the bottom left
        Color want;
    };
    for (Probe p : {Probe{270, 480, kRed}, Probe{225, 480, kRed}, Probe{215, 480, kGrey},
                    Probe{490, 910, kBlue}, Probe{505, 925, kBlue}, Probe{525, 945, kGrey},
                    Probe{105, 105, kGreen}, Probe{125, 125, kGrey}, Probe{95, 95, kGrey},
                    Probe{270, 680, kGrey}}) {
        SCOPED_TRACE(std::to_string(p.x) + ", " + std::to_string(p.y));
        EXPECT_EQ(Hex(t.GetPixel(p.x * 2, p.y * 2)), Hex(p.want));
        EXPECT_EQ(Hex(t.GetPixel(p.x * 2 + 1, p.y * 2 + 1)), Hex(p.want));
    }
}

}  // namespace
