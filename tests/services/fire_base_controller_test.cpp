// The analytics service's side: names held back until the service is ready,
// the lock between the main thread and the check's thread, and the guards
// for a service that is never ready.

#include <string>
#include <thread>
#include <vector>

#include "analytics_front_fixture.h"
#include "engine/app/application.h"

namespace {

using servicestest::AnalyticsFrontTest;
using Names = std::vector<std::string>;
using std::chrono::milliseconds;

class FireBaseControllerTest : public AnalyticsFrontTest {
protected:
    // The controller alone, its check not yet begun (that is at its start).
    FireBaseController* Create(AnalyticsStatus status, milliseconds delay) {
        analytics_->ScriptCheck(status, delay);
        return engine::GameObject::Create("analytics")->AddComponent<FireBaseController>();
    }
};

TEST_F(FireBaseControllerTest, NamesSentBeforeReadinessGoOutInOrderBeforeLaterOnes) {
    FireBaseController* controller = Create(AnalyticsStatus::Available, milliseconds(30));
    controller->SendEvent("loadSource_complete");
    Step();  // starts the check
    EXPECT_EQ(analytics_->CheckCount(), 1);
    controller->SendEvent("User_0");
    controller->SendEvent("click_startGame");
    EXPECT_TRUE(analytics_->LoggedNames().empty());
    ASSERT_TRUE(FramesUntil([&] { return controller->GetInitSuccess(); }));
    controller->SendEvent("Level_01");
    EXPECT_EQ(analytics_->LoggedNames(), (Names{"loadSource_complete", "User_0", "click_startGame", "Level_01"}));
    EXPECT_EQ(controller->PendingCount(), 0u);
    Step(5);
    EXPECT_EQ(analytics_->CheckCount(), 1);
}

// The main thread keeps sending while the check ends on its own thread: the
// flag and the list change hands under one lock, so every run must log each
// name exactly once and in the order sent.
TEST_F(FireBaseControllerTest, NamesSentWhileTheCheckEndsAreNeitherLostNorDoubled) {
    engine::DrivenTasks::SetOn(false);  // this one is about the check's own thread
    constexpr int kRuns = 150;
    constexpr int kMaxHeldBack = 900;  // below the cap, so nothing is meant to drop
    constexpr int kAfterReady = 50;
    int racedRuns = 0;
    for (int run = 0; run < kRuns; ++run) {
        engine::World::Reset();
        analytics_ = std::make_shared<DesktopAnalyticsService>();
        AnalyticsService::SetCurrent(analytics_);
        FireBaseController* controller = Create(AnalyticsStatus::Available, milliseconds(0));
        Step();  // the check's thread is on its way

        Names sent;
        auto send = [&] {
            sent.push_back("e" + std::to_string(sent.size()));
            controller->SendEvent(sent.back());
        };
        while (!controller->GetInitSuccess() && int(sent.size()) < kMaxHeldBack) {
            send();
            if (sent.size() % 16 == 0) std::this_thread::yield();
        }
        if (!sent.empty() && int(sent.size()) < kMaxHeldBack) ++racedRuns;
        ASSERT_TRUE(testsupport::WaitUntil([&] { return controller->GetInitSuccess(); }, [this] { Step(); }))
            << "run " << run;
        for (int i = 0; i < kAfterReady; ++i) send();
        ASSERT_EQ(analytics_->LoggedNames(), sent) << "run " << run;
    }
    RecordProperty("runs_where_the_check_ended_mid_stream", racedRuns);
}

class FailedCheck : public FireBaseControllerTest, public testing::WithParamInterface<AnalyticsStatus> {
protected:
    void SetUp() override {
        FireBaseControllerTest::SetUp();
        platform_ = engine::Application::PlatformName();
        engine::Application::SetPlatformName("WindowsEditor");  // where the error line shows
    }
    void TearDown() override {
        engine::Application::SetPlatformName(platform_);
        FireBaseControllerTest::TearDown();
    }
    std::string platform_;
};

TEST_P(FailedCheck, NothingEverReachesTheServiceAndNothingPilesUp) {
    FireBaseController* controller = Create(GetParam(), milliseconds(0));
    controller->SendEvent("before");
    Step();
    const std::string line =
        "Could not resolve all analytics service dependencies: " + std::string(AnalyticsStatusName(GetParam()));
    ASSERT_TRUE(FramesUntil([&] { return log_.Has(engine::LogLevel::Error, line); }));
    EXPECT_EQ(controller->PendingCount(), 0u);
    for (int i = 0; i < int(FireBaseController::kPendingLimit) + 10; ++i) controller->SendEvent("after");
    controller->SendEventWithParam("after", "p", "v");
    Step(3);
    EXPECT_FALSE(controller->GetInitSuccess());
    EXPECT_EQ(controller->PendingCount(), 0u);
    EXPECT_TRUE(analytics_->Logged().empty());
    EXPECT_EQ(log_.Errors(), 1);
    EXPECT_EQ(log_.Count(engine::LogLevel::Warning, "events are waiting"), 0);
    EXPECT_EQ(analytics_->CheckCount(), 1);
}

INSTANTIATE_TEST_SUITE_P(Statuses, FailedCheck,
                         testing::Values(AnalyticsStatus::Missing, AnalyticsStatus::Outdated,
                                         AnalyticsStatus::Disabled, AnalyticsStatus::Failed));

TEST_F(FireBaseControllerTest, TheWaitingListKeepsTheFirstNamesUpToItsCapWithOneWarning) {
    FireBaseController* controller = Create(AnalyticsStatus::Available, milliseconds(0));
    Names kept;
    for (size_t i = 0; i < FireBaseController::kPendingLimit + 25; ++i) {
        const std::string name = "n" + std::to_string(i);
        if (i < FireBaseController::kPendingLimit) kept.push_back(name);
        controller->SendEvent(name);
    }
    EXPECT_EQ(controller->PendingCount(), FireBaseController::kPendingLimit);
    EXPECT_EQ(log_.Count(engine::LogLevel::Warning, "events are waiting for the analytics service"), 1);
    Step();
    ASSERT_TRUE(FramesUntil([&] { return controller->GetInitSuccess(); }));
    controller->SendEvent("after");
    kept.push_back("after");
    EXPECT_EQ(analytics_->LoggedNames(), kept);
}

TEST_F(FireBaseControllerTest, AnEventWithAParameterIsDroppedBeforeReadinessAndLoggedAfter) {
    FireBaseController* controller = Create(AnalyticsStatus::Available, milliseconds(0));
    controller->SendEventWithParam("early", "level", "3");
    EXPECT_EQ(controller->PendingCount(), 0u);
    Step();
    ASSERT_TRUE(FramesUntil([&] { return controller->GetInitSuccess(); }));
    controller->SendEventWithParam("late", "level", "4");
    EXPECT_EQ(analytics_->Logged(), (std::vector<AnalyticsRecord>{{"late", "level", "4"}}));
}

TEST_F(FireBaseControllerTest, ACheckEndingAfterItsControllerIsGoneTouchesNothing) {
    FireBaseController* controller = Create(AnalyticsStatus::Available, milliseconds(20));
    controller->SendEvent("held");
    Step();
    engine::World::Reset();  // the controller goes; the stand-in is kept here
    Step(6);                 // past the check's end
    EXPECT_TRUE(analytics_->LoggedNames().empty());
    EXPECT_EQ(FireBaseController::GetInstance(), nullptr);
}

TEST_F(FireBaseControllerTest, TheFirstControllerCreatedStaysTheInstance) {
    FireBaseController* first = Create(AnalyticsStatus::Available, milliseconds(0));
    Create(AnalyticsStatus::Available, milliseconds(0));
    EXPECT_EQ(FireBaseController::GetInstance(), first);
}

}  // namespace
