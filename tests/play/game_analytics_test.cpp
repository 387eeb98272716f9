// The whole game's first run, headless: the splash's start-up sets the event
// front's switches and its "loading done" event reaches the analytics
// stand-in once the service is ready; the social side is initialised and
// marked active.

#include <algorithm>
#include <memory>

#include "platform/desktop_analytics_service.h"
#include "platform/desktop_social_sdk.h"
#include "play/game_driver.h"
#include "services/analysis_event_manager.h"
#include "services/fire_base_controller.h"

namespace {

class GameAnalytics : public playtest::GameRun {};

TEST_F(GameAnalytics, TheFirstRunsLoadingEventReachesTheAnalyticsService) {
    auto analytics = std::make_shared<DesktopAnalyticsService>();
    AnalyticsService::SetCurrent(analytics);
    auto social = std::make_shared<DesktopSocialSdk>();
    SocialSdk::SetCurrent(social);
    StartGame();

    AnalysisEventManager* front = AnalysisEventManager::GetInstance();
    ASSERT_NE(front, nullptr);
    EXPECT_TRUE(front->SocialEventsOn());
    EXPECT_TRUE(front->AnalyticsOn());
    EXPECT_FALSE(front->ThirdOn());

    auto reported = [&] {
        const auto names = analytics->LoggedNames();
        return int(std::count(names.begin(), names.end(), "loadSource_complete"));
    };
    ASSERT_TRUE(FramesUntil([&] { return FireBaseController::GetInstance()->GetInitSuccess() && reported() > 0; }));
    EXPECT_TRUE(FramesUntil([&] { return social->ActivationCount() >= 1; }));
    for (int i = 0; i < 30; ++i) Frame();
    EXPECT_EQ(reported(), 1);
    EXPECT_EQ(analytics->CheckCount(), 1);
}

}  // namespace
