// The reveal as a player sees it: the main scene opens from the middle of
// the screen once the loading panel has gone, and then draws no more.

#include <gtest/gtest.h>

#include "effects/black_screen_spread.h"
#include "engine/render/frame_renderer.h"
#include "engine/render/screenshot.h"
#include "play/game_driver.h"
#include "scenes/scenes.h"

using namespace engine;

namespace {

class OpeningRevealPlay : public playtest::GameDriver {};

TEST_F(OpeningRevealPlay, TheMainSceneOpensFromTheMiddleAfterTheSplash) {
    scenes::RegisterScenes();
    SceneManager::LoadSceneNow("SplashScene");
    ASSERT_TRUE(FramesUntil(playtest::MainSceneUp));
    GameObject* camera = GameObject::Find("Main Camera");
    ASSERT_NE(camera, nullptr);
    auto* spread = camera->GetComponent<BlackScreenSpread>();
    ASSERT_NE(spread, nullptr);
    ASSERT_TRUE(spread->Enabled());
    EXPECT_LT(spread->radius, 0.1f) << "the reveal starts as the panel goes";

    // Half open: the middle shows the scene, the corners are still black.
    ASSERT_TRUE(FramesUntil([&] { return spread->radius >= 0.3f; }, 60));
    Frame();
    SaveScreenshot("reveal_half_open");
    auto frame = Screenshot::Capture();
    ASSERT_TRUE(frame.Ok()) << frame.Reason();
    const Color32 black{0, 0, 0, 255};
    EXPECT_NE(frame->GetPixel(270, 480), black) << "the middle";
    EXPECT_EQ(frame->GetPixel(2, 2), black) << "a corner";
    EXPECT_EQ(frame->GetPixel(537, 957), black) << "a corner";

    ASSERT_TRUE(FramesUntil(playtest::OpeningRevealDone, 60)) << "open within about 0.6 s";
    Frame();
    auto open = Screenshot::Capture();
    ASSERT_TRUE(open.Ok()) << open.Reason();
    EXPECT_NE(open->GetPixel(2, 2), black) << "the whole screen shows";
    EXPECT_NE(open->GetPixel(537, 957), black);
}

}  // namespace
