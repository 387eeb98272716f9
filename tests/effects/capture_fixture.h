#pragma once
// Shared pieces of the capture tests: a 108 x 192 headless screen seen by a
// main camera at 100 pixels a unit, a small scene of distinct colours (world
// sprites and a canvas drawn through the camera, one part of it clipped by
// a mask), a data folder of the test's own, and a frame stepper that runs a
// call inside the component updates.

#include <functional>
#include <memory>
#include <utility>

#include "engine/app/application.h"
#include "engine/assets/file_system.h"
#include "engine/core/time.h"
#include "engine/render/render_texture.h"
#include "engine/ui/canvas.h"
#include "engine/ui/mask.h"
#include "engine/ui/ui_object.h"
#include "engine/render/render_fixture.h"  // tests/engine/render
#include "support/temp_folder.h"

namespace capturetest {

using namespace engine;
using namespace rendertest;

class Block : public Graphic {
    ENGINE_COMPONENT(Block)
};

// Runs `call` once, in its first update.
class DuringUpdate : public Component {
    ENGINE_COMPONENT(DuringUpdate)
    std::function<void()> call;

protected:
    void Update() override {
        if (auto c = std::exchange(call, nullptr)) c();
    }
};

class CaptureTest : public RenderTest {
protected:
    static constexpr int kWidth = 108, kHeight = 192;

    void SetUp() override {
        RenderTest::SetUp();
        OpenBackend(kWidth, kHeight);
        Paths::SetPersistentDataPath(data_.Path());
        Clock::SetLocalOffsetMinutes(0);
        // Made on first use and kept for the process: counts of the
        // textures alive must not see it arrive halfway through a test.
        Texture::White();
    }
    void TearDown() override {
        Clock::UseSystem();
        FileSystem::ClearInjectedFailures();
        RenderTest::TearDown();
    }

    Camera* MakeMainCamera() {
        Camera* cam = MakeCamera("main camera");
        cam->orthographicSize = 0.96f;
        cam->isMain = true;
        return cam;
    }

    GameObject* MakeBlock(const char* name, GameObject* parent, Vec2 anchor, Vec2 position, Vec2 size, Color c) {
        GameObject* go = CreateUIObject(name, parent);
        RectOf(go)->SetAnchors(anchor, anchor);
        RectOf(go)->SetAnchoredPosition(position);
        RectOf(go)->SetSizeDelta(size);
        go->AddComponent<Block>()->SetColor(c);
        return go;
    }

    // Red and green sprites in the world; over them, through the camera, a
    // blue block at the top right and a white mask at the bottom left whose
    // yellow child, twice its size, shows only inside it.
    void BuildScene(Camera* cam) {
        MakeSprite("red", SolidSprite(kRed), {-0.25f, 0.45f, 0})->GetTransform()->SetLocalScale({0.4f, 0.4f, 1});
        MakeSprite("green", SolidSprite(kGreen), {0.25f, -0.2f, 0})->GetTransform()->SetLocalScale({0.3f, 0.5f, 1});
        GameObject* canvasGo = CreateUIObject("canvas");
        auto* canvas = canvasGo->AddComponent<Canvas>();
        canvas->renderMode = RenderMode::ScreenSpaceCamera;
        canvas->worldCamera = cam;
        canvas->planeDistance = 5;
        MakeBlock("blue", canvasGo, {1, 1}, {-20, -20}, {24, 24}, kBlue);
        GameObject* mask = MakeBlock("mask", canvasGo, {0, 0}, {30, 40}, {36, 36}, kWhite);
        mask->AddComponent<Mask>();
        MakeBlock("yellow", mask, {1, 1}, {0, 0}, {36, 36}, kYellow);
    }

    Camera* MakeTargetMainCamera(int width, int height) {
        Camera* cam = MakeMainCamera();
        cam->targetTexture = RenderTexture::Create(width, height, "main target");
        return cam;
    }

    // Runs one frame with `call` made during the component updates.
    void StepCalling(std::function<void()> call) {
        GameObject::Create("caller")->AddComponent<DuringUpdate>()->call = std::move(call);
        Step();
    }

    testsupport::TempFolder data_;
};

}  // namespace capturetest
