// Qev::EventManager<T>: string-keyed events with typed data, held back
// until the dispatcher's first frame update.

#include <string>
#include <vector>

#include "engine/core/game_object.h"
#include "support/engine_fixture.h"
#include "ui/qev_event_manager.h"

using engine::GameObject;
using engine::LogLevel;

namespace {

// Sends typed events through a small dispatcher and records what its handlers receive. An event
// passes three stages: one without a registered entry is dropped, the data is then checked against
// the type table, and a valid event is delivered, or queued if the dispatcher has not yet had its
// first update. Tests about delivery and validation therefore step one frame first, while those
// about queueing send before it. The reward types exist to show how pointers to base and derived
// classes are told apart.
struct Reward {
    virtual ~Reward() = default;
};
struct CoinReward : Reward {};

class TestEvents : public Qev::EventManager<TestEvents> {
    ENGINE_COMPONENT(TestEvents)

protected:
    // The table fixes both the number and the order of an event's data items. "tick" has an empty
    // list, so it is valid only without data.
    DataTypes GetEventDataTypes() override {
        return {
            {"score", {typeid(int), typeid(std::string)}},
            {"reward", {typeid(Reward*)}},
            {"tick", {}},
        };
    }
};

class EventManagerTest : public testsupport::EngineTest {
protected:
    void SetUp() override {
        EngineTest::SetUp();
        events_ = GameObject::Create("events")->AddComponent<TestEvents>();
        // One handler object is kept for the whole test because UnRegisterEventHandler has to be
        // given the same handler that was registered. It notes the id and the item count, as in
        // "score/2".
        record_ = TestEvents::EventHandler([this](const std::string& id, const TestEvents::EventData& data) {
            seen_.push_back(id + "/" + std::to_string(data.size()));
        });
    }

    TestEvents* events_ = nullptr;
    TestEvents::EventHandler record_;
    std::vector<std::string> seen_;
};

TEST_F(EventManagerTest, EventsBeforeTheFirstUpdateAreHeldAndDeliveredInOrder) {
    events_->RegisterEventHandler("score", record_);
    events_->RegisterEventHandler("tick", record_);
    events_->SendEvent("score", {1, std::string("a")});
    events_->SendEvent("tick", {});
    EXPECT_TRUE(seen_.empty());
    EXPECT_EQ(events_->PendingEvents().size(), 2u);
    Step();
    EXPECT_EQ(seen_, (std::vector<std::string>{"score/2", "tick/0"}));
    EXPECT_TRUE(events_->PendingEvents().empty());
    events_->SendEvent("tick", {});
    EXPECT_EQ(seen_.size(), 3u) << "delivered at once after the first update";
    Step();
    EXPECT_EQ(seen_.size(), 3u) << "later updates deliver nothing again";
}

TEST_F(EventManagerTest, InvalidEventIsNeitherHeldNorDelivered) {
    // "unknown" is missing from the type table but gets a handler here, so that it reaches
    // validation and is not dropped as unregistered.
    events_->RegisterEventHandler("unknown", record_);
    events_->RegisterEventHandler("score", record_);
    events_->SendEvent("unknown", {});
    events_->SendEvent("score", {1});
    EXPECT_EQ(log_.Count(LogLevel::Error, "eventId: unknown"), 1);
    EXPECT_EQ(log_.Count(LogLevel::Error, "eventId: score"), 1);
    EXPECT_TRUE(events_->PendingEvents().empty());
    Step();
    EXPECT_TRUE(seen_.empty());
}

TEST_F(EventManagerTest, ValidationErrorsNameTheEvent) {
    Step();
    for (const char* id : {"score", "reward", "ghost"}) events_->RegisterEventHandler(id, record_);
    struct Case {
        const char* id;
        TestEvents::EventData data;
        const char* error;
    };
    CoinReward coin;
    // Types must match exactly, with no conversion: a long is not taken for an int, swapped items
    // fail although both types occur, and a CoinReward* is refused where Reward* is listed. The
    // same object passes below once it is cast to Reward*.
    const Case cases[] = {
        {"ghost", {}, "[EventManager] Event Id does not exists in the data types dictionary, eventId: ghost"},
        {"score", {1}, "[EventManager] Number of data items does not match number of types the event is expecting, "
                       "eventId: score"},
        {"score", {std::string("a"), 1}, "[EventManager] Mismatched data type for event, eventId: score"},
        {"score", {1L, std::string("a")}, "[EventManager] Mismatched data type for event, eventId: score"},
        {"reward", {static_cast<CoinReward*>(&coin)}, "[EventManager] Mismatched data type for event, eventId: reward"},
    };
    for (const Case& c : cases) {
        log_.Clear();
        events_->SendEvent(c.id, c.data);
        EXPECT_TRUE(log_.Has(LogLevel::Error, c.error)) << c.error;
    }
    EXPECT_TRUE(seen_.empty());
    events_->SendEvent("reward", {static_cast<Reward*>(&coin)});
    EXPECT_EQ(seen_, (std::vector<std::string>{"reward/1"}));
}

TEST_F(EventManagerTest, UnregisteredEventsAreDroppedSilently) {
    Step();
    // "ghost" is in no table either, yet no error is logged, so the check for a registered entry
    // comes before validation.
    events_->SendEvent("ghost", {1, 2, 3});
    EXPECT_EQ(log_.Errors(), 0);
}

TEST_F(EventManagerTest, UnregisteringKeepsTheEntrySoValidationStillRuns) {
    Step();
    events_->RegisterEventHandler("score", record_);
    events_->RegisterEventHandler("score", record_);
    events_->SendEvent("score", {1, std::string("x")});
    EXPECT_EQ(seen_.size(), 2u) << "registered twice, called twice";
    // One call removes one registration: 2 deliveries from the first send plus 1 from the next
    // make 3.
    events_->UnRegisterEventHandler("score", record_);
    events_->SendEvent("score", {1, std::string("x")});
    EXPECT_EQ(seen_.size(), 3u) << "only the first registration went";
    events_->UnRegisterEventHandler("score", record_);
    // The handler is already gone here, and a further removal must change nothing.
    events_->UnRegisterEventHandler("score", record_);
    events_->SendEvent("score", {1});
    EXPECT_EQ(seen_.size(), 3u);
    EXPECT_TRUE(log_.Has(LogLevel::Error, "Number of data items does not match")) << "still validated";
}

TEST_F(EventManagerTest, HandlerAddedDuringDispatchRunsInTheSameDispatch) {
    Step();
    TestEvents::EventHandler late([this](const std::string&, const TestEvents::EventData&) { seen_.push_back("late"); });
    TestEvents::EventHandler adder([&](const std::string&, const TestEvents::EventData&) {
        seen_.push_back("adder");
        // This grows the handler list while it is being walked, so the dispatch has to cope with
        // an append and reach the new last entry.
        events_->RegisterEventHandler("tick", late);
    });
    events_->RegisterEventHandler("tick", adder);
    events_->SendEvent("tick", {});
    EXPECT_EQ(seen_, (std::vector<std::string>{"adder", "late"}));
}

TEST_F(EventManagerTest, TheDispatcherIsItsOwnSingleton) {
    EXPECT_EQ(TestEvents::Instance(), events_);
}

}  // namespace
