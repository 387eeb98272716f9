// The network state: the 10-second reachability report, the door to the
// connector, and the error panel's OK.

#include "services/network_manager.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "engine/core/game_object.h"
#include "engine/core/time.h"
#include "platform/internet_reachability.h"
#include "server_fixture.h"
#include "services/log_instance.h"
#include "services/net_work_error_dialog.h"
#include "services/server_requests.h"

namespace servicestest {
namespace {

using Event = GameConstants::GameEventType;
using Reach = NetworkReachability;

// Tests NetworkManager with a scripted reachability, so that no result depends on the machine's
// real connection. A test sets the state, steps frames of a chosen length, and reads the
// disconnect and reconnect events collected by a listening component. The later tests cover
// Initialize, the stored instance and the error panel. The last two use the server fixture
// instead, to follow a post through the manager to the connector and back to the listener.
class ScriptedReachability : public InternetReachability {
public:
    NetworkReachability Read() override { return state; }
    NetworkReachability state = NetworkReachability::NotReachable;
};

class EventLog : public engine::Component, public GameEventManager::IEventReceiver {
    ENGINE_COMPONENT(EventLog)

public:
    void OnEvent(GameEventManager::EventType kind, const GameEventManager::EventArgs&) override {
        events.push_back(kind);
    }
    std::vector<GameEventManager::EventType> events;
};

class NetworkManagerTest : public testsupport::EngineTest {
protected:
    void SetUp() override {
        EngineTest::SetUp();
        // Installed before the manager is created, so no check can read the platform's own
        // reachability.
        InternetReachability::SetCurrent(reach_);
        engine::GameObject::Create("bus")->AddComponent<GameEventManager>();
        events_ = engine::GameObject::Create("events")->AddComponent<EventLog>();
        GameEventManager::Register(Event::ERT_NETWORK_DISCONNECT, events_);
        GameEventManager::Register(Event::ERT_NETWORK_RECONNECT, events_);
        network_ = engine::GameObject::Create("network")->AddComponent<NetworkManager>();
    }
    void TearDown() override {
        // The time scale is global, and one test sets it to 0. It is put back here so that a test
        // which stops halfway does not freeze time for the next one.
        engine::Time::SetTimeScale(1.0f);
        EngineTest::TearDown();
    }

    // Steps `seconds` in frames of `dt`, returning when each event came.
    std::vector<std::pair<float, Event>> Run(float seconds, float dt) {
        // Starts empty while the event log may not be, so events from before this call are
        // returned too, stamped with the time of its first frame. Callers either clear the log
        // first or allow for them.
        std::vector<std::pair<float, Event>> heard;
        float t = 0;
        // The small tolerance keeps the last frame when the summed steps land a hair above the
        // target through rounding.
        while (t + dt <= seconds + 1e-4f) {
            Step(1, dt);
            t += dt;
            while (heard.size() < events_->events.size()) heard.emplace_back(t, events_->events[heard.size()]);
        }
        return heard;
    }

    std::shared_ptr<ScriptedReachability> reach_ = std::make_shared<ScriptedReachability>();
    EventLog* events_ = nullptr;
    NetworkManager* network_ = nullptr;
};

using Heard = std::vector<std::pair<float, Event>>;

// The report is repeated every ten seconds even when nothing has changed: 25 offline seconds give
// a disconnect at 10 and another at 20, and the remaining 5 seconds give none. Both kinds of
// connection count as reconnected.
TEST_F(NetworkManagerTest, ReportsEveryTenSecondsWhateverTheState) {
    struct Case {
        const char* name;
        Reach state;
        float seconds;
        Heard heard;
    } cases[] = {
        {"offline 25 s", Reach::NotReachable, 25,
         {{10, Event::ERT_NETWORK_DISCONNECT}, {20, Event::ERT_NETWORK_DISCONNECT}}},
        {"local network 30 s", Reach::ReachableViaLocalAreaNetwork, 30,
         {{10, Event::ERT_NETWORK_RECONNECT}, {20, Event::ERT_NETWORK_RECONNECT}, {30, Event::ERT_NETWORK_RECONNECT}}},
        {"carrier 12 s", Reach::ReachableViaCarrierDataNetwork, 12, {{10, Event::ERT_NETWORK_RECONNECT}}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        events_->events.clear();
        // A new manager for each case starts its timer from zero; otherwise the 5 seconds left
        // over from the first case would bring the next case's events forward.
        engine::GameObject::DestroyImmediate(network_->GetGameObject());
        network_ = engine::GameObject::Create("network")->AddComponent<NetworkManager>();
        reach_->state = c.state;
        // A step of 0.25 is exact in binary, so the summed times can be compared for equality with
        // 10, 20 and 30.
        EXPECT_EQ(Run(c.seconds, 0.25f), c.heard);
    }
}

TEST_F(NetworkManagerTest, LongFrameGivesOneEventAndTheSurplusIsDropped) {
    reach_->state = Reach::ReachableViaLocalAreaNetwork;
    Step(1, 15.0f);
    EXPECT_EQ(events_->events.size(), 1u);
    // The one event returned is that of the long frame, still in the log. Had the surplus 5
    // seconds been kept, a second would have come after 5 more; instead the timer began again at
    // zero, 9.5 seconds are not enough, and the next half second completes the ten.
    EXPECT_EQ(Run(9.5f, 0.5f).size(), 1u);  // not 5 s later
    Step(1, 0.5f);
    EXPECT_EQ(events_->events.size(), 2u);
}

TEST_F(NetworkManagerTest, NoCheckWhileTimeStandsStill) {
    engine::Time::SetTimeScale(0.0f);
    Run(60, 0.5f);
    EXPECT_TRUE(events_->events.empty());
    engine::Time::SetTimeScale(1.0f);
    // Ten running seconds give exactly one event, so the 60 seconds stepped at scale 0 added
    // nothing to the timer and were not saved up for later.
    Run(10, 0.5f);
    EXPECT_EQ(events_->events.size(), 1u);
}

TEST_F(NetworkManagerTest, InitializeTakesOnlyHttp) {
    auto* logInstance = engine::GameObject::Create("log")->AddComponent<LogInstance>();
    (void)logInstance;
    std::vector<std::pair<std::string, int>> lines;
    LogInstance::SetWatcher([&](std::string_view text, int level) { lines.emplace_back(std::string(text), level); });
    // The connector is attached first, so the refusal of ECT_TCP is down to the connection type
    // and not to a missing connector.
    network_->m_httpConnector = network_->AddComponent<HttpConnector>();
    EXPECT_FALSE(network_->Initialize(GameConstants::ConnectType::ECT_TCP, "", 0));
    EXPECT_TRUE(network_->Initialize(GameConstants::ConnectType::ECT_HTTP, "", 0));
    // Removes the watcher while the list it refers to is still alive.
    LogInstance::SetWatcher({});
    ASSERT_EQ(lines.size(), 2u);
    EXPECT_EQ(lines[0], (std::pair<std::string, int>{"NetworkManager::Initialize start", 1}));
}

TEST_F(NetworkManagerTest, IsTheStoredInstanceAndReadsTheConnection) {
    EXPECT_EQ(NetworkManager::GetInstance(), network_);
    // Here the newest manager replaces the stored one, so after a second is created the static
    // accessor no longer returns the first.
    auto* later = engine::GameObject::Create("later")->AddComponent<NetworkManager>();
    EXPECT_EQ(NetworkManager::GetInstance(), later);
    for (Reach state : {Reach::NotReachable, Reach::ReachableViaCarrierDataNetwork, Reach::ReachableViaLocalAreaNetwork}) {
        reach_->state = state;
        EXPECT_EQ(later->IsNetworkConnect(), state != Reach::NotReachable);
    }
}

TEST_F(NetworkManagerTest, ErrorPanelClosesOnOkOnlyWhenConnected) {
    engine::GameObject* panel = engine::GameObject::Create("NetWorkErrorDialog");
    auto* dialog = panel->AddComponent<NetWorkErrorDialog>();
    reach_->state = Reach::NotReachable;
    // The state is read anew at each click: the same panel stays open while offline and closes on
    // the next OK once a connection is there.
    dialog->OnClickOK();
    EXPECT_TRUE(panel->ActiveSelf());
    reach_->state = Reach::ReachableViaLocalAreaNetwork;
    dialog->OnClickOK();
    EXPECT_FALSE(panel->ActiveSelf());
}

using NetworkManagerPostTest = ServerTest;

TEST_F(NetworkManagerPostTest, PostsGoToTheConnectorEvenWhenOffline) {
    auto reach = std::make_shared<ScriptedReachability>();
    // The scripted state is left at its default, NotReachable. The post must go out all the same,
    // since the manager does not check reachability before handing it on.
    InternetReachability::SetCurrent(reach);
    auto* network = engine::GameObject::Create("network")->AddComponent<NetworkManager>();
    network->m_httpConnector = connector_;
    server_.SetPayload("getUserChannel", {{"isAdUser", false}});
    network->HttpPostMessage(ServerApiConfig::GET_USER_CHANNEL(), 9, std::make_shared<UserChannelRequest>("ref"),
                             listener_);
    ASSERT_TRUE(StepUntilCalls(1));
    EXPECT_TRUE(listener_->calls[0].succeeded);
    EXPECT_EQ(listener_->calls[0].messageId, 9);
    EXPECT_EQ(server_.Requests().at(0).body, R"({"referrer_str":"ref"})");
}

TEST_F(NetworkManagerPostTest, WithoutAConnectorTheListenerHearsTheFailure) {
    auto* network = engine::GameObject::Create("network")->AddComponent<NetworkManager>();
    network->HttpPostMessage(ServerApiConfig::GET_AD_ID(), 11, std::make_shared<AdsIdConfigRequest>(), listener_);
    // No frame is stepped: without a connector the manager reports the failure before
    // HttpPostMessage returns, so a caller must be ready for its listener to be called from inside
    // the post.
    ASSERT_EQ(listener_->calls.size(), 1u);
    EXPECT_FALSE(listener_->calls[0].succeeded);
    EXPECT_TRUE(server_.Requests().empty());
}

}  // namespace
}  // namespace servicestest
