// The desktop social stand-in: initialisation ends on the main thread, after
// its delay, and only while the stand-in is still around.

#include <chrono>
#include <memory>
#include <thread>

#include <gtest/gtest.h>

#include "engine/core/main_thread_dispatcher.h"
#include "platform/desktop_social_sdk.h"
#include "support/engine_fixture.h"
#include "support/wait_until.h"

namespace {

using std::chrono::milliseconds;

class DesktopSocialTest : public testsupport::EngineTest {
protected:
    // Runs the main thread's hand-overs until `done`, for at most ten seconds.
    template <class F>
    bool RunUntil(F done) {
        return testsupport::WaitUntil(done, [] { engine::MainThreadDispatcher::RunPending(); });
    }
};

TEST_F(DesktopSocialTest, InitialisationEndsOnTheMainThreadAfterItsDelay) {
    auto sdk = std::make_shared<DesktopSocialSdk>();
    sdk->ScriptInitDelay(milliseconds(10));
    std::thread::id stepThread;
    bool initialisedInStep = false;
    sdk->Init([&] {
        stepThread = std::this_thread::get_id();
        initialisedInStep = sdk->IsInitialized();
    });
    std::this_thread::sleep_for(milliseconds(30));
    // Nothing changes until the main thread takes the hand-over.
    EXPECT_FALSE(sdk->IsInitialized());
    ASSERT_TRUE(RunUntil([&] { return sdk->IsInitialized(); }));
    EXPECT_EQ(stepThread, std::this_thread::get_id());
    EXPECT_TRUE(initialisedInStep);
    EXPECT_EQ(sdk->InitCount(), 1);
}

TEST_F(DesktopSocialTest, AStandInReplacedBeforeItsInitialisationEndsRunsNoStep) {
    bool stepped = false;
    {
        auto sdk = std::make_shared<DesktopSocialSdk>();
        sdk->ScriptInitDelay(milliseconds(0));
        sdk->Init([&] { stepped = true; });
        std::this_thread::sleep_for(milliseconds(20));  // the end is posted
    }
    engine::MainThreadDispatcher::RunPending();
    EXPECT_FALSE(stepped);
}

TEST_F(DesktopSocialTest, LoginSetsTheCurrentUserByItsScriptedResult) {
    auto sdk = std::make_shared<DesktopSocialSdk>();
    sdk->ScriptLogin({}, "player-7");
    bool answered = false;
    sdk->LogIn({"public_profile"}, [&](const SocialResult&) { answered = true; });
    EXPECT_FALSE(answered);  // answers on a later main-thread turn
    engine::MainThreadDispatcher::RunPending();
    EXPECT_TRUE(answered);
    EXPECT_TRUE(sdk->IsLoggedIn());
    EXPECT_EQ(sdk->CurrentUserId(), "player-7");
    sdk->ScriptLogin({"denied", false});
    sdk->LogIn({"public_profile"}, nullptr);
    EXPECT_FALSE(sdk->IsLoggedIn());
    EXPECT_EQ(sdk->CurrentUserId(), "");
}

}  // namespace
