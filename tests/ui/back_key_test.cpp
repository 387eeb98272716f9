// The back key is taken once per frame, whoever asks first.

#include "engine/app/input.h"
#include "support/engine_fixture.h"
#include "ui/back_key.h"

using engine::Input;
using engine::Key;

namespace {

class BackKeyTest : public testsupport::EngineTest {
protected:
    void SetUp() override {
        EngineTest::SetUp();
        // Input is static and outlives a test, so it is reset on both sides; a key left down would
        // otherwise reach the next test.
        Input::Reset();
    }
    void TearDown() override {
        Input::Reset();
        EngineTest::TearDown();
    }
};

TEST_F(BackKeyTest, OnePressIsTakenByTheFirstCallerOnly) {
    Step();
    EXPECT_FALSE(BackKey::TryConsume()) << "no press";
    Input::PressKey(Key::Escape);
    Step();
    EXPECT_TRUE(BackKey::TryConsume());
    EXPECT_TRUE(BackKey::ConsumedThisFrame());
    EXPECT_FALSE(BackKey::TryConsume());
    EXPECT_FALSE(BackKey::TryConsume());
}

TEST_F(BackKeyTest, HoldingTheKeyIsNoNewPress) {
    Input::PressKey(Key::Escape);
    Step();
    EXPECT_TRUE(BackKey::TryConsume());
    // Ends the frame of the press while the key stays down, so the next Step sees a held key and
    // no new press.
    Input::EndFrame();
    Step();
    EXPECT_FALSE(BackKey::TryConsume()) << "still held, not pressed again";
    Input::ReleaseKey(Key::Escape);
    Input::PressKey(Key::Escape);
    Step();
    EXPECT_TRUE(BackKey::TryConsume()) << "a new press in a later frame";
}

TEST_F(BackKeyTest, AFreshWorldForgetsThePressTaken) {
    Input::PressKey(Key::Escape);
    Step();
    ASSERT_TRUE(BackKey::TryConsume());
    // Input is left alone and no EndFrame has run, so the same press is still current; what has to
    // be forgotten is that it was taken.
    engine::World::Reset();  // the frame count starts again
    Step();
    EXPECT_TRUE(BackKey::TryConsume());
}

}  // namespace
