// The glowworm's picture: eight frames, looped without end from the start.

#include "screens/glowworm_eff_dialog.h"

#include <gtest/gtest.h>

#include "engine/core/game_object.h"
#include "engine/ui/ui_object.h"
#include "support/engine_fixture.h"

namespace {

using GlowwormPicture = testsupport::EngineTest;

TEST_F(GlowwormPicture, LoopsItsEightFramesEndlesslyFromTheStart) {
    engine::GameObject* go = engine::CreateUIObject("glowworm");
    auto* image = go->AddComponent<engine::Image>();
    auto* frames = go->AddComponent<veltra::GifAnimation>();
    frames->m_loopTimes = 3;  // the picture sets its own: endless
    frames->m_autoPlay = false;
    auto* picture = go->AddComponent<GlowwormEffDialog>();
    picture->m_imgshow = image;
    Step();
    EXPECT_EQ(picture->m_frameAnimation.Get(), frames);
    ASSERT_TRUE(frames->m_sprites);
    EXPECT_EQ(frames->m_sprites->size(), 8u);
    EXPECT_EQ(frames->m_gifAnimation.Get(), image);
    EXPECT_EQ(frames->m_loopTimes, -1);
    EXPECT_TRUE(frames->m_isPlaying);
    // Far past three passes at ten frames a second, it still plays.
    Step(600, 0.1f);
    EXPECT_TRUE(frames->m_isPlaying);
    EXPECT_TRUE(frames->Enabled());
}

}  // namespace
