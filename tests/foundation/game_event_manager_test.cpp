// The game event bus: delivery now and at the bus's next update in posting
// order, the receiver looked up at delivery time, posts made during a
// delivery waiting for the next update, and destroyed receivers skipped.

#include <stdexcept>
#include <string>
#include <vector>

#include "engine/core/game_object.h"
#include "foundation/game_event_manager.h"
#include "support/engine_fixture.h"

using engine::GameObject;
using engine::LogLevel;
using Type = GameConstants::GameEventType;
using Args = GameEventManager::EventArgs;

namespace fdtest {
namespace {

struct Received {
    std::string receiver;
    Type type;
    Args args;
};
std::vector<Received> g_received;

class Receiver : public engine::Component, public GameEventManager::IEventReceiver {
    ENGINE_COMPONENT(Receiver)
    std::function<void(Type, const Args&)> onEvent;

    void OnEvent(Type type, const Args& args) override {
        g_received.push_back({Name(), type, args});
        if (onEvent) onEvent(type, args);
    }
};

// A receiver that is not an engine object, so no liveness can be kept.
struct PlainReceiver : GameEventManager::IEventReceiver {
    int calls = 0;
    void OnEvent(Type, const Args&) override { ++calls; }
};

class GameEventManagerTest : public testsupport::EngineTest {
protected:
    void SetUp() override {
        EngineTest::SetUp();
        g_received.clear();
        bus_ = GameObject::Create("bus")->AddComponent<GameEventManager>();
    }
    Receiver* MakeReceiver(const std::string& name) { return GameObject::Create(name)->AddComponent<Receiver>(); }
    std::vector<std::string> Who() const {
        std::vector<std::string> names;
        for (auto& r : g_received) names.push_back(r.receiver + ":" + GameConstants::NameOf(r.type));
        return names;
    }
    using Names = std::vector<std::string>;

    GameEventManager* bus_ = nullptr;
};

TEST_F(GameEventManagerTest, SendDeliversInsideTheCallWithTheSendersOwnList) {
    Receiver* store = MakeReceiver("store");
    bus_->RegisterEventReceiver(Type::ERT_BUY_STORE_ITEM_SUCCESS, store);
    Args args = GameEventManager::MakeArgs({std::string("coins.pack.1")});
    bus_->SendEvent(Type::ERT_BUY_STORE_ITEM_SUCCESS, args);
    ASSERT_EQ(g_received.size(), 1u);
    EXPECT_EQ(g_received[0].args.get(), args.get()) << "the very list, not a copy";
    EXPECT_EQ(std::any_cast<std::string>(g_received[0].args->at(0)), "coins.pack.1");
}

TEST_F(GameEventManagerTest, SendWithoutTableOrReceiverDoesNothingQuietly) {
    bus_->SendEvent(Type::ERT_NETWORK_RECONNECT);
    bus_->PostEvent(Type::ERT_NETWORK_RECONNECT);
    Step();
    EXPECT_TRUE(g_received.empty());
    EXPECT_TRUE(log_.Entries().empty());
}

TEST_F(GameEventManagerTest, LaterRegistrationReplacesAndUnregisterRemovesWhoeverHoldsTheKind) {
    Receiver* hub = MakeReceiver("hub");
    Receiver* http = MakeReceiver("http");
    bus_->RegisterEventReceiver(Type::ERT_NETWORK_DISCONNECT, hub);
    bus_->RegisterEventReceiver(Type::ERT_NETWORK_DISCONNECT, http);
    bus_->SendEvent(Type::ERT_NETWORK_DISCONNECT);
    EXPECT_EQ(Who(), (Names{"http:ERT_NETWORK_DISCONNECT"}));
    bus_->UnregisterEventReceiver(Type::ERT_NETWORK_DISCONNECT);
    bus_->SendEvent(Type::ERT_NETWORK_DISCONNECT);
    EXPECT_EQ(g_received.size(), 1u);
}

TEST_F(GameEventManagerTest, PostsArriveAtNextUpdateInPostingOrderEachWithItsArgs) {
    Receiver* r = MakeReceiver("r");
    bus_->RegisterEventReceiver(Type::ERT_LOAD_TEXT_RES_COMPLETE, r);
    bus_->RegisterEventReceiver(Type::ERT_CLOSE_SPLASH_SCENE, r);
    std::vector<Args> sent;
    for (int i = 0; i < 3; ++i) {
        sent.push_back(GameEventManager::MakeArgs({i}));
        bus_->PostEvent(Type::ERT_LOAD_TEXT_RES_COMPLETE, sent.back());
    }
    bus_->PostEvent(Type::ERT_CLOSE_SPLASH_SCENE);
    EXPECT_TRUE(g_received.empty()) << "nothing is delivered inside PostEvent";
    Step();
    ASSERT_EQ(g_received.size(), 4u);
    for (int i = 0; i < 3; ++i) EXPECT_EQ(g_received[i].args.get(), sent[i].get());
    EXPECT_EQ(g_received[3].type, Type::ERT_CLOSE_SPLASH_SCENE);
    EXPECT_EQ(g_received[3].args, nullptr);
    EXPECT_EQ(bus_->QueuedCount(), 0u);
    Step();
    EXPECT_EQ(g_received.size(), 4u) << "delivered once only";
}

TEST_F(GameEventManagerTest, ReceiverIsTheOneRegisteredAtDeliveryTime) {
    Receiver* early = MakeReceiver("early");
    Receiver* late = MakeReceiver("late");
    bus_->RegisterEventReceiver(Type::ERT_OPEN_SCREEN_ADS_CLOSED, early);
    bus_->PostEvent(Type::ERT_OPEN_SCREEN_ADS_CLOSED);
    bus_->RegisterEventReceiver(Type::ERT_OPEN_SCREEN_ADS_CLOSED, late);
    bus_->PostEvent(Type::ERT_APP_STATE_CHANGE_TO_FOREGROUND);  // no receiver yet
    bus_->RegisterEventReceiver(Type::ERT_APP_STATE_CHANGE_TO_FOREGROUND, late);
    bus_->PostEvent(Type::ERT_NETWORK_DISCONNECT);
    bus_->RegisterEventReceiver(Type::ERT_NETWORK_DISCONNECT, early);
    bus_->UnregisterEventReceiver(Type::ERT_NETWORK_DISCONNECT);
    Step();
    EXPECT_EQ(Who(), (Names{"late:ERT_OPEN_SCREEN_ADS_CLOSED", "late:ERT_APP_STATE_CHANGE_TO_FOREGROUND"}));
}

TEST_F(GameEventManagerTest, PostedFromInsideDeliveryWaitsForTheNextUpdate) {
    Receiver* r = MakeReceiver("r");
    int reposts = 0;
    r->onEvent = [&](Type type, const Args&) {
        if (type == Type::ERT_LOAD_TEXT_RES_COMPLETE && reposts < 2) {
            ++reposts;
            bus_->PostEvent(Type::ERT_LOAD_TEXT_RES_COMPLETE);
        }
    };
    bus_->RegisterEventReceiver(Type::ERT_LOAD_TEXT_RES_COMPLETE, r);
    bus_->PostEvent(Type::ERT_LOAD_TEXT_RES_COMPLETE);
    Step();
    EXPECT_EQ(g_received.size(), 1u);
    EXPECT_EQ(bus_->QueuedCount(), 1u);
    Step();
    EXPECT_EQ(g_received.size(), 2u);
    Step();
    Step();
    EXPECT_EQ(g_received.size(), 3u) << "neither lost nor repeated";
}

TEST_F(GameEventManagerTest, UnregisteringDuringDeliveryDropsTheKindsLaterRecords) {
    Receiver* r = MakeReceiver("r");
    r->onEvent = [&](Type type, const Args&) {
        if (type == Type::ERT_OPEN_SCREEN_ADS_CLOSED) bus_->UnregisterEventReceiver(type);
    };
    bus_->RegisterEventReceiver(Type::ERT_OPEN_SCREEN_ADS_CLOSED, r);
    bus_->PostEvent(Type::ERT_OPEN_SCREEN_ADS_CLOSED);
    bus_->PostEvent(Type::ERT_OPEN_SCREEN_ADS_CLOSED);
    Step();
    EXPECT_EQ(g_received.size(), 1u);
}

TEST_F(GameEventManagerTest, DestroyedReceiverIsSkippedNeverCalled) {
    Receiver* gone = MakeReceiver("gone");
    bus_->RegisterEventReceiver(Type::ERT_CLOSE_SPLASH_SCENE, gone);
    bus_->PostEvent(Type::ERT_CLOSE_SPLASH_SCENE);
    GameObject::DestroyImmediate(gone->GetGameObject());
    bus_->SendEvent(Type::ERT_CLOSE_SPLASH_SCENE);
    Step();
    EXPECT_TRUE(g_received.empty());
}

TEST_F(GameEventManagerTest, ReceiverFailingDuringUpdateDoesNotStopTheRest) {
    Receiver* r = MakeReceiver("r");
    r->onEvent = [](Type type, const Args&) {
        if (type == Type::ERT_BUY_STORE_ITEM_FAISE) throw std::runtime_error("bad product");
    };
    bus_->RegisterEventReceiver(Type::ERT_BUY_STORE_ITEM_FAISE, r);
    bus_->RegisterEventReceiver(Type::ERT_BUY_STORE_ITEM_SUCCESS, r);
    bus_->PostEvent(Type::ERT_BUY_STORE_ITEM_FAISE);
    bus_->PostEvent(Type::ERT_BUY_STORE_ITEM_SUCCESS);
    Step();
    EXPECT_EQ(g_received.size(), 2u);
    EXPECT_TRUE(log_.Has(LogLevel::Error, "The receiver of ERT_BUY_STORE_ITEM_FAISE failed: bad product"));
}

TEST_F(GameEventManagerTest, TableIsSharedByBusesAndOutlivesTheBusThatRegistered) {
    Receiver* splash = MakeReceiver("splash");
    engine::World::Get().KeepAlive(splash->GetGameObject());
    bus_->RegisterEventReceiver(Type::ERT_CLOSE_SPLASH_SCENE, splash);
    bus_->PostEvent(Type::ERT_CLOSE_SPLASH_SCENE);  // lost with its bus
    GameObject::DestroyImmediate(bus_->GetGameObject());
    Step();
    EXPECT_TRUE(g_received.empty());
    auto* next = GameObject::Create("bus2")->AddComponent<GameEventManager>();
    EXPECT_EQ(GameEventManager::GetInstance(), next);
    next->SendEvent(Type::ERT_CLOSE_SPLASH_SCENE);
    Step();
    EXPECT_EQ(Who(), (Names{"splash:ERT_CLOSE_SPLASH_SCENE"}));
}

TEST_F(GameEventManagerTest, CopiedBusDoesNotRepeatPostedEvents) {
    Receiver* r = MakeReceiver("r");
    bus_->RegisterEventReceiver(Type::ERT_NETWORK_RECONNECT, r);
    bus_->PostEvent(Type::ERT_NETWORK_RECONNECT);
    GameObject::Instantiate(bus_->GetGameObject());
    Step();
    EXPECT_EQ(g_received.size(), 1u);
}

TEST_F(GameEventManagerTest, StaticFormsUseTheSceneBusOrLogAndSkip) {
    Receiver* r = MakeReceiver("r");
    GameEventManager::Register(Type::ERT_NETWORK_RECONNECT, r);
    GameEventManager::Send(Type::ERT_NETWORK_RECONNECT);
    GameEventManager::Post(Type::ERT_NETWORK_RECONNECT);
    Step();
    EXPECT_EQ(g_received.size(), 2u);

    GameObject::DestroyImmediate(bus_->GetGameObject());
    GameEventManager::Send(Type::ERT_NETWORK_RECONNECT);
    GameEventManager::Post(Type::ERT_NETWORK_RECONNECT);
    Step();
    EXPECT_EQ(g_received.size(), 2u);
    EXPECT_EQ(log_.Count(LogLevel::Warning, {"No active GameEventManager", "SendEvent ERT_NETWORK_RECONNECT was skipped"}), 1);
    EXPECT_EQ(log_.Count(LogLevel::Warning, {"PostEvent ERT_NETWORK_RECONNECT was skipped"}), 1);
}

TEST_F(GameEventManagerTest, ReceiverThatIsNoEngineObjectIsRefusedWithAdvice) {
    PlainReceiver plain;
    bus_->RegisterEventReceiver(Type::ERT_NETWORK_RECONNECT, &plain);
    bus_->SendEvent(Type::ERT_NETWORK_RECONNECT);
    EXPECT_EQ(plain.calls, 0);
    EXPECT_TRUE(log_.Has(LogLevel::Warning, "make it a component"));
}

TEST_F(GameEventManagerTest, FreshWorldEmptiesTheTable) {
    Receiver* r = MakeReceiver("r");
    bus_->RegisterEventReceiver(Type::ERT_NETWORK_RECONNECT, r);
    engine::World::Reset();
    auto* bus = GameObject::Create("bus")->AddComponent<GameEventManager>();
    Receiver* other = MakeReceiver("other");
    (void)other;
    bus->SendEvent(Type::ERT_NETWORK_RECONNECT);
    EXPECT_TRUE(g_received.empty());
}

}  // namespace
}  // namespace fdtest
