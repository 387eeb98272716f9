// The daily reminders: what is scheduled on the way to the background (and
// when), the cancel on the way back, one subscription of the receipt
// handler, and receipts handed from the service's thread to the main thread.

#include "shell/notification_script.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <memory>

#include "engine/core/game_object.h"
#include "engine/core/main_thread_dispatcher.h"
#include "engine/core/scene_manager.h"
#include "platform/desktop_notification_service.h"
#include "support/analytics_probe.h"
#include "support/driven_services.h"
#include "support/engine_fixture.h"
#include "support/wait_until.h"

namespace {

using engine::Clock;
using engine::LocalDateTime;

struct Moment {
    int day, hour, minute, second = 0;
};

LocalDateTime At(Moment m) {
    LocalDateTime local;
    local.year = 2026;
    local.month = 12;
    local.day = m.day;
    local.hour = m.hour;
    local.minute = m.minute;
    local.second = m.second;
    return local;
}

class NotificationScriptTest : public testsupport::EngineTest {
protected:
    void SetUp() override {
        EngineTest::SetUp();
        Clock::SetLocalOffsetMinutes(0);
        Clock::Set(Clock::ToUtcMs(At({30, 9, 0}), 0));
        // Kept: a receipt may load the main scene over this one.
        engine::GameObject* kept = engine::GameObject::Create("kept");
        engine::World::Get().KeepAlive(kept);
        analytics_.Install(kept);
        service_ = std::make_shared<DesktopNotificationService>();
        LocalNotificationService::SetCurrent(service_);
        engine::SceneManager::Register("mainGame", [this](engine::Scene&) { ++mainSceneLoads_; });
        script_ = engine::GameObject::Create("notifications")->AddComponent<NotificationScript>();
        Step();
    }
    void TearDown() override {
        EngineTest::TearDown();
        Clock::UseSystem();
    }

    void Background(Moment m) {
        Clock::Set(Clock::ToUtcMs(At(m), 0));
        engine::World::Get().NotifyPause(true);
    }

    int Count(const std::string& name) const {
        auto sent = analytics_.Sent();
        return static_cast<int>(std::count(sent.begin(), sent.end(), name));
    }

    // A receipt, delivered on the service's thread.
    void Receive(const std::string& intentData) {
        LocalNotification received;
        received.intentData = intentData;
        service_->DeliverReceipt(received);
    }

    testsupport::AnalyticsProbe analytics_;
    std::shared_ptr<DesktopNotificationService> service_;
    NotificationScript* script_ = nullptr;
    int mainSceneLoads_ = 0;
};

TEST_F(NotificationScriptTest, CreationCancelsAll) { EXPECT_EQ(service_->CancelCount(), 1); }

TEST_F(NotificationScriptTest, BackgroundSchedulesThreeDailyRemindersAtTheirNextTimes) {
    const struct {
        Moment now;
        Moment first, evening, noon;
    } cases[] = {
        {{30, 10, 57}, {30, 11, 0}, {30, 20, 30}, {30, 12, 30}},
        {{30, 13, 0}, {30, 13, 5}, {30, 20, 30}, {31, 12, 30}},
        {{30, 20, 30, 40}, {30, 20, 35}, {30, 20, 30}, {31, 12, 30}},  // 20:30 stays today, in this minute
        {{30, 23, 57}, {31, 0, 0}, {31, 20, 30}, {31, 12, 30}},         // hour 24 rolls over to tomorrow
        {{31, 23, 55}, {1, 0, 0}, {1, 20, 30}, {1, 12, 30}},            // and over the year's end
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(std::to_string(c.now.day) + " " + std::to_string(c.now.hour) + ":" + std::to_string(c.now.minute));
        engine::World::Get().NotifyPause(false);
        Background(c.now);
        const auto scheduled = service_->Scheduled();
        ASSERT_EQ(scheduled.size(), 3u);
        const Moment expected[] = {c.first, c.evening, c.noon};
        for (int i = 0; i < 3; ++i) {
            const LocalNotification& n = scheduled[i].notification;
            const LocalDateTime& at = n.fireTime;
            const bool nextYear = c.now.day == 31 && c.now.hour == 23;
            EXPECT_EQ(at.year, nextYear ? 2027 : 2026) << i;
            EXPECT_EQ(at.month, nextYear ? 1 : 12) << i;
            EXPECT_EQ(at.day, expected[i].day) << i;
            EXPECT_EQ(at.hour, expected[i].hour) << i;
            EXPECT_EQ(at.minute, expected[i].minute) << i;
            EXPECT_EQ(at.second, 0) << i;
            EXPECT_EQ(n.repeatInterval, std::chrono::hours(24));
            EXPECT_EQ(n.intentData, "noti_time_2000");
            EXPECT_EQ(n.title, "Dovik's Home");
            EXPECT_EQ(n.text, "I'm so cold, please help me!");
            EXPECT_EQ(scheduled[i].channelId, "channel_id_001");
        }
    }
    ASSERT_EQ(service_->Channels().size(), 1u);
    EXPECT_EQ(service_->Channels()[0].name, "Default Channel");
    EXPECT_EQ(service_->Channels()[0].importance, 4);
    EXPECT_EQ(Count("RegNotification"), 5);
}

TEST_F(NotificationScriptTest, ForegroundCancelsAndTheHandlerIsSubscribedOnce) {
    Background({30, 10, 0});
    engine::World::Get().NotifyPause(false);
    EXPECT_TRUE(service_->Scheduled().empty());
    Background({30, 11, 0});
    EXPECT_EQ(service_->Scheduled().size(), 3u);
    EXPECT_EQ(service_->SubscriptionCount(), 1);
}

TEST_F(NotificationScriptTest, AReceiptFromTheServiceThreadIsHandledOnTheMainThread) {
    Background({30, 10, 0});
    LocalNotification opened;
    opened.intentData = "noti_time_2000";
    service_->SetLastIntent(opened);
    Receive("noti_time_2000");
    // The service's thread only hands the work over: nothing is sent before a frame.
    ASSERT_TRUE(testsupport::WaitUntil([] { return engine::MainThreadDispatcher::PendingCount() == 1; }, [] {}));
    EXPECT_EQ(Count("noti_time_2000"), 0);
    Step();
    // Once for the receipt, again because a notification opened the game.
    EXPECT_EQ(Count("noti_time_2000"), 2);
    EXPECT_TRUE(NotificationScript::OpenEventSent());
    Step(engine::SceneManager::kAsyncLoadFrames + 2);
    EXPECT_EQ(mainSceneLoads_, 1);

    // The main scene loads only once in the process; later receipts only report.
    Receive("noti_time_2000");
    ASSERT_TRUE(testsupport::WaitUntil([this] { return Count("noti_time_2000") == 3; }, [this] { Step(); }));
    Step(engine::SceneManager::kAsyncLoadFrames + 2);
    EXPECT_EQ(mainSceneLoads_, 1);
    EXPECT_FALSE(NotificationScript::LoadSceneOnOpen());
}

// The service's work runs on the main thread as the frames step: a receipt
// reaches its handler on the next frame.
class DrivenNotificationScriptTest : public NotificationScriptTest {
protected:
    testsupport::DrivenServices driven_;
};

TEST_F(DrivenNotificationScriptTest, UnknownReceiptDataIsOnlyLogged) {
    Background({30, 10, 0});
    service_->SetLastIntent(LocalNotification{});
    const auto before = analytics_.Sent();
    Receive("RegNotification; drop");
    EXPECT_EQ(log_.Count(engine::LogLevel::Info, "unknown data"), 0);
    Step();
    EXPECT_EQ(log_.Count(engine::LogLevel::Info, "unknown data"), 1);
    Step(engine::SceneManager::kAsyncLoadFrames + 2);
    EXPECT_EQ(analytics_.Sent(), before);
    EXPECT_FALSE(NotificationScript::OpenEventSent());
    EXPECT_EQ(mainSceneLoads_, 0);
    EXPECT_EQ(engine::MainThreadDispatcher::PendingCount(), 0u);
}

}  // namespace
