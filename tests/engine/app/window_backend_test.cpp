// The real window backend on an X display: opens a window, draws a small
// scene through the frame loop, saves a screenshot and closes again; mouse
// events reach the input; only minimise and restore send the components to
// the background and back, another window taking the keyboard does not. Skipped
// without a display; run the test program under `xvfb-run -a` to include it.

#include <SDL.h>

#include <string>
#include <vector>

#include "engine/app/application.h"
#include "engine/app/backend.h"
#include "engine/app/input.h"
#include "engine/core/component.h"
#include "engine/core/game_object.h"
#include "engine/render/camera.h"
#include "engine/render/render_texture.h"
#include "engine/render/screenshot.h"
#include "engine/render/sprite_renderer.h"
#include "engine/render/texture.h"
#include "engine/ui/canvas.h"
#include "engine/ui/graphic.h"
#include "engine/ui/ui_object.h"
#include "engine/ui/ui_system.h"
#include "support/ui_demo.h"
#include "support/window_fixture.h"

using namespace engine;

namespace {

// Adds nothing to Graphic, so the coloured rectangles checked below come from the base class's own
// drawing and the colour given to SetColor.
class Solid : public Graphic {
    ENGINE_COMPONENT(Solid)
};

// Shows a texture on the canvas by handing it out through MainTexture. The shared pointer keeps
// the texture alive for as long as the quad holds it.
class TextureQuad : public Graphic {
    ENGINE_COMPONENT(TextureQuad)
    std::shared_ptr<Texture> texture;
    std::shared_ptr<Texture> MainTexture() const override { return texture; }
};

// Pause and focus notices go into one list, so a test can check their order against each other as
// well as their number.
class NoticeLog : public Component {
    ENGINE_COMPONENT(NoticeLog)

public:
    std::vector<std::string> notices;

protected:
    void OnApplicationPause(bool paused) override { notices.push_back(paused ? "pause" : "resume"); }
    void OnApplicationFocus(bool focused) override { notices.push_back(focused ? "focus" : "focus lost"); }
};

class WindowBackendTest : public testsupport::WindowTest {
protected:
    // The window's own start-up events pumped away, then a fresh log.
    NoticeLog* OpenWindowWithNoticeLog() {
        // This has to be an EXPECT: the ASSERT macros return without a value and so do not compile
        // in a function that returns a pointer.
        EXPECT_TRUE(OpenWindow("window notice test", 320, 480));
        for (int frame = 0; frame < 5; ++frame) {
            backend_->PumpEvents();
            SDL_Delay(5);
        }
        return GameObject::Create("notices")->AddComponent<NoticeLog>();
    }

    // The anchor doubles as the pivot, which keeps the rectangle flush inside its parent: {0, 0}
    // grows up and right from the bottom left corner, {0.5, 0.5} is centred. Both anchors are the
    // same point, so the size delta is the whole size.
    Solid* AddSolid(GameObject* parent, Vec2 anchor, Vec2 size, Color color) {
        GameObject* go = CreateUIObject("solid", parent);
        RectOf(go)->SetAnchors(anchor, anchor);
        RectOf(go)->SetPivot(anchor);
        RectOf(go)->SetSizeDelta(size);
        auto* s = go->AddComponent<Solid>();
        s->SetColor(color);
        return s;
    }
};

TEST_F(WindowBackendTest, DrawsCanvasSceneIntoWindowAndSavesScreenshot) {
    ASSERT_TRUE(OpenWindow("window backend test", 320, 480));
    SDL_RendererInfo info{};
    SDL_GetRendererInfo(backend_->Renderer(), &info);
    // Puts the renderer's name in the test report, as pixel results can depend on it. If the query
    // fails, the zeroed info leaves a null name and "?" is recorded.
    RecordProperty("renderer", info.name ? info.name : "?");
    EXPECT_FALSE(Application::IsHeadless());
    ASSERT_GT(Application::ScreenWidth(), 0);
    const int w = Application::ScreenWidth(), h = Application::ScreenHeight();

    GameObject* camGo = GameObject::Create("camera");
    camGo->GetTransform()->SetLocalPosition({0, 0, -10});
    auto* cam = camGo->AddComponent<Camera>();
    cam->backgroundColor = Color::Rgba8(30, 30, 60);
    auto pixel = Texture::FromPixels(1, 1, {255, 255, 0, 255});
    GameObject* spriteGo = GameObject::Create("sprite");
    spriteGo->GetTransform()->SetLocalPosition({-1, 2, 0});
    // One texel at one texel a unit, with its pivot in the middle: the sprite covers one unit
    // square, x from -1.5 to -0.5 and y from 1.5 to 2.5.
    spriteGo->AddComponent<SpriteRenderer>()->sprite = Sprite::Create(pixel, {0, 0, 1, 1}, {0.5f, 0.5f}, 1);

    // A close-up of the sprite in a render texture, shown in the top right;
    // the sprite sits in its lower half.
    auto closeUp = RenderTexture::Create(64, 64, "close-up");
    GameObject* closeGo = GameObject::Create("close-up camera");
    closeGo->GetTransform()->SetLocalPosition({-1, 2.5f, -10});
    auto* closeCam = closeGo->AddComponent<Camera>();
    // The size is half the view's height, so this camera sees y from 1.5 to 3.5, at 32 pixels a
    // unit in the 64 pixel texture. The sprite then fills columns 16 to 48 and the 32 rows at the
    // bottom.
    closeCam->orthographicSize = 1;
    closeCam->backgroundColor = Color(1, 0, 1);
    closeCam->targetTexture = closeUp;

    GameObject* canvas = CreateUIObject("canvas");
    canvas->AddComponent<Canvas>();
    AddSolid(canvas, {0.5f, 0.5f}, {100, 100}, Color(1, 0, 0));
    AddSolid(canvas, {0, 0}, {float(w), 40}, Color(0, 0.8f, 0));
    GameObject* quadGo = CreateUIObject("close-up quad", canvas);
    // Pinned to the top right corner at the texture's own size, so one texel falls on one window
    // pixel and the same spots can be checked in both.
    RectOf(quadGo)->SetAnchors({1, 1}, {1, 1});
    RectOf(quadGo)->SetPivot({1, 1});
    RectOf(quadGo)->SetSizeDelta({64, 64});
    quadGo->AddComponent<TextureQuad>()->texture = closeUp;

    // Starts as a failure, so a loop that never captures is reported by the assertion after it.
    Result<Bitmap> shot = Fail("no frame drawn");
    for (int frame = 0; frame < 5; ++frame) {
        backend_->PumpEvents();
        // The frame loop by hand: events first, then the step that updates and draws the scene,
        // then the present. Only the last of the five frames is read back.
        World::Get().Step(backend_->NextDelta());
        // Read before presenting: afterwards the back buffer is undefined.
        if (frame == 4) {
            std::string path = std::string(DOVIK_TEST_OUTPUT_DIR) + "/screenshots/window_demo.png";
            auto saved = Screenshot::Save(path);
            EXPECT_TRUE(saved.Ok()) << saved.Reason();
            shot = Screenshot::Capture();
        }
        backend_->Present();
    }
    ASSERT_TRUE(shot.Ok()) << shot.Reason();
    ASSERT_EQ(shot->Width(), w);
    // Bitmap rows count from the top and the scene's from the bottom. In a window 480 high, 5 from
    // the bottom is row 474.
    auto at = [&](int x, int yFromBottom) { return shot->GetPixel(x, h - 1 - yFromBottom); };
    EXPECT_EQ(at(w / 2, h / 2), (Color32{255, 0, 0, 255}));
    // The green of 0.8 becomes 0.8 * 255 = 204.
    EXPECT_EQ(at(5, 5), (Color32{0, 204, 0, 255}));
    // The quad begins 64 pixels from the right edge, so 70 is just beside it. Finding the main
    // camera's background there shows that the close-up camera cleared its texture and not the
    // window.
    EXPECT_EQ(at(w - 70, h - 5), (Color32{30, 30, 60, 255}));
    // The sprite's centre at (-1, 2) is 48 pixels left of the middle and 96 above it, clear of the
    // red square, which reaches only 50 each way.
    EXPECT_EQ(at(w / 2 - 48, h / 2 + 96), (Color32{255, 255, 0, 255}));  // the sprite, 48 pixels a unit
    // The close-up: read back the right way up, and shown on screen.
    EXPECT_EQ(Color32::From(closeUp->GetPixel(32, 16)), (Color32{255, 255, 0, 255}));
    // Row 52 lies above the sprite's top edge at row 32, so the close-up camera's magenta
    // background shows. An upside-down read would swap this colour with the one at row 16.
    EXPECT_EQ(Color32::From(closeUp->GetPixel(32, 52)), (Color32{255, 0, 255, 255}));
    EXPECT_EQ(at(w - 32, h - 64 + 16), (Color32{255, 255, 0, 255}));
    EXPECT_EQ(at(w - 32, h - 5), (Color32{255, 0, 255, 255}));

    // Renderer-side copies go before the renderer does.
    Texture::ReleaseAllUploads();
    // The current backend is cleared before the window closes, so nothing can reach a closed
    // backend through it.
    Backend::SetCurrent(nullptr);
    backend_->Close();
    EXPECT_EQ(backend_->Renderer(), nullptr);
}

TEST_F(WindowBackendTest, DrawsTheToolkitDemoInTheWindow) {
    ASSERT_TRUE(OpenWindow("toolkit demo"));
    testsupport::UIDemo demo;
    testsupport::BuildUIDemo(demo);
    Result<Bitmap> shot = Fail("no frame drawn");
    for (int frame = 0; frame < 4; ++frame) {
        backend_->PumpEvents();
        World::Get().Step(backend_->NextDelta());
        // The last of the four frames is read, before its present.
        if (frame == 3) {
            std::string path = std::string(DOVIK_TEST_OUTPUT_DIR) + "/screenshots/window_ui_demo.png";
            auto saved = Screenshot::Save(path);
            EXPECT_TRUE(saved.Ok()) << saved.Reason();
            shot = Screenshot::Capture();
        }
        backend_->Present();
    }
    ASSERT_TRUE(shot.Ok()) << shot.Reason();
    // The warm background fills the corner, as in the headless demo.
    Color32 corner = shot->GetPixel(4, shot->Height() - 5);
    // Rows count from the top here, so Height() - 5 is near the bottom edge and the pixel is in
    // the bottom left corner.
    EXPECT_EQ(corner, Color32::From(Color::Rgba8(250, 214, 165)));
}

TEST_F(WindowBackendTest, MousePressMoveAndWheelReachTheInputInOneFrame) {
    ASSERT_TRUE(OpenWindow("window input test", 320, 480));
    for (int frame = 0; frame < 5; ++frame) {  // the window's own start-up events
        backend_->PumpEvents();
        SDL_Delay(5);
    }
    // Drops whatever the start-up events left behind, since the samples are counted exactly below.
    Input::Reset();
    const float h = float(Application::ScreenHeight());
    // Events come in window coordinates with y down, input positions in drawn pixels with y up. If
    // a window 320 wide is drawn 640 wide, the scale is 2 and an event at y 20 is expected at h -
    // 40.
    const float scale = float(Application::ScreenWidth()) / 320.0f;

    SDL_Event e{};
    e.type = SDL_MOUSEBUTTONDOWN;
    e.button.button = SDL_BUTTON_LEFT;
    e.button.state = SDL_PRESSED;
    e.button.x = 10;
    e.button.y = 20;
    SDL_PushEvent(&e);
    // SDL_Event is a union, so fields left from the button event would be read as motion fields.
    // Clearing and reusing it is fine because SDL_PushEvent copies the event into the queue.
    e = {};
    e.type = SDL_MOUSEMOTION;
    e.motion.x = 120;
    e.motion.y = 150;
    SDL_PushEvent(&e);
    e.motion.x = 200;
    e.motion.y = 300;
    SDL_PushEvent(&e);
    e = {};
    e.type = SDL_MOUSEWHEEL;
    e.wheel.y = -2;  // towards the user
    e.wheel.preciseY = -2;
    e.wheel.direction = SDL_MOUSEWHEEL_NORMAL;
    SDL_PushEvent(&e);
    backend_->PumpEvents();
    EXPECT_TRUE(Input::PointerWentDown());
    // The press position stays where the button went down, although the pointer has moved on twice
    // within the same pump.
    EXPECT_EQ(Input::PointerPressPosition(), (Vec2{10 * scale, h - 20 * scale}));
    EXPECT_EQ(Input::PointerPosition(), (Vec2{200 * scale, h - 300 * scale}));
    // Each motion of the frame stays a report of its own, for drags to pass through.
    const auto& samples = Input::PointerSamples();
    // One press and two motions; the wheel adds no sample.
    ASSERT_EQ(samples.size(), 3u);
    EXPECT_EQ(samples[0].kind, PointerSample::Kind::Press);
    EXPECT_EQ(samples[1].position, (Vec2{120 * scale, h - 150 * scale}));
    EXPECT_EQ(samples[2].position, (Vec2{200 * scale, h - 300 * scale}));
    EXPECT_EQ(Input::ScrollDelta(), (Vec2{0, -2}));

    // A wheel set to scroll the other way reports the turn as the user sees it.
    Input::EndFrame();
    e.wheel.y = 1;
    e.wheel.preciseY = 1;
    // With the flipped flag a y of 1 means the opposite turn, so -1 is expected.
    e.wheel.direction = SDL_MOUSEWHEEL_FLIPPED;
    SDL_PushEvent(&e);
    backend_->PumpEvents();
    EXPECT_EQ(Input::ScrollDelta(), (Vec2{0, -1}));
    Input::Reset();
}

TEST_F(WindowBackendTest, AnotherWindowTakingTheKeyboardIsNoTripToTheBackground) {
    NoticeLog* log = OpenWindowWithNoticeLog();
    auto turn = [&] { backend_->PumpEvents(); };
    // The test needs a known start, with the keyboard at this window. The notices from getting it
    // there are then thrown away.
    ASSERT_TRUE(MoveKeyboardFocusTo(Window(), turn)) << "the window never got the keyboard";
    log->notices.clear();

    ASSERT_TRUE(KeyboardAwayAndBack(turn));
    // Not even a focus notice may come through, unlike a loss of focus that goes with minimising,
    // which the next test expects to be reported.
    EXPECT_EQ(log->notices, std::vector<std::string>{});
    EXPECT_FALSE(Application::IsPaused());
}

// One window event to push, and whether it carries the ID of the test's window or a different one.
struct WindowChange {
    Uint8 event;
    bool ownWindow;
};

TEST_F(WindowBackendTest, MinimiseAndRestoreAreTheTripToTheBackgroundAndBack) {
    NoticeLog* log = OpenWindowWithNoticeLog();
    const Uint32 own = SDL_GetWindowID(Window());
    struct Case {
        const char* what;
        std::vector<WindowChange> changes;
        std::vector<std::string> notices;
    };
    // The cases run in order on one window and build on each other: "minimised again" is silent
    // because the window is already in the background, and "restored" needs the earlier minimise
    // to undo. A restore from maximised has no pause to end, so it sends nothing.
    const std::vector<Case> cases = {
        {"minimised", {{SDL_WINDOWEVENT_FOCUS_LOST, true}, {SDL_WINDOWEVENT_MINIMIZED, true}},
         {"focus lost", "pause"}},
        {"minimised again", {{SDL_WINDOWEVENT_MINIMIZED, true}}, {}},
        {"restored", {{SDL_WINDOWEVENT_RESTORED, true}, {SDL_WINDOWEVENT_FOCUS_GAINED, true}}, {"resume", "focus"}},
        {"restored from maximised", {{SDL_WINDOWEVENT_MAXIMIZED, true}, {SDL_WINDOWEVENT_RESTORED, true}}, {}},
        {"the keyboard away and back",
         {{SDL_WINDOWEVENT_FOCUS_LOST, true}, {SDL_WINDOWEVENT_FOCUS_GAINED, true}}, {}},
        {"another window minimised", {{SDL_WINDOWEVENT_MINIMIZED, false}}, {}},
    };
    for (const Case& c : cases) {
        log->notices.clear();
        for (const WindowChange& change : c.changes) PushWindowEvent(change.event, change.ownWindow ? own : own + 1000);
        // All changes of a case are handled in one pump, so a focus loss and gain within it cancel
        // out.
        backend_->PumpEvents();
        EXPECT_EQ(log->notices, c.notices) << c.what;
    }
}

}  // namespace
