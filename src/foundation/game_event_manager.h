#pragma once
// GameEventManager: carries the game's cross-feature notices from the
// component that notices them to the one component registered for that
// kind. SendEvent delivers inside the call; PostEvent queues the event for
// this bus component's next update, in posting order.
//
// The receiver table is class-wide: registrations outlive scene switches and
// every bus component shares them. Receivers are held by liveness handle, so
// one destroyed without unregistering is skipped, never called. A fresh
// engine world (World::Reset) empties the table.

#include <any>
#include <memory>
#include <vector>

#include "foundation/game_constants.h"
#include "foundation/t_single_behaviour.h"

class GameEventManager : public TSingleBehaviour<GameEventManager> {
    ENGINE_COMPONENT(GameEventManager)

public:
    using EventType = GameConstants::GameEventType;
    // The argument list travels as the very list the sender built (or none).
    using ObjectList = std::vector<std::any>;
    using EventArgs = std::shared_ptr<ObjectList>;

    // Implemented by components; a receiver must be an engine object so the
    // bus can tell when it is gone.
    class IEventReceiver {
    public:
        virtual ~IEventReceiver() = default;
        virtual void OnEvent(EventType eventType, const EventArgs& args) = 0;
    };

    GameEventManager() = default;
    // A copy shares the class-wide table but not the posted events.
    GameEventManager(const GameEventManager& other) : TSingleBehaviour(other) {}

    // Replaces any receiver of the kind.
    void RegisterEventReceiver(EventType eventType, IEventReceiver* receiver);
    // Removes the kind's entry, whoever holds it.
    void UnregisterEventReceiver(EventType eventType);
    // Whether `receiver` is the kind's live receiver now, so a component
    // that let go of a kind can tell whether someone has taken it since.
    bool IsRegisteredReceiver(EventType eventType, const IEventReceiver* receiver) const;
    void SendEvent(EventType eventType, EventArgs args = nullptr);
    void PostEvent(EventType eventType, EventArgs args = nullptr);

    size_t QueuedCount() const { return queue_.size(); }

    // The same operations on the bus of the loaded scenes. With no bus
    // component present they log and do nothing instead of failing.
    static void Register(EventType eventType, IEventReceiver* receiver);
    static void Unregister(EventType eventType);
    static void Send(EventType eventType, EventArgs args = nullptr);
    static void Post(EventType eventType, EventArgs args = nullptr);
    // Whether a live receiver holds the kind now.
    static bool HasReceiver(EventType eventType);

    // A new argument list: MakeArgs({std::string("product.id")}).
    static EventArgs MakeArgs(ObjectList items) { return std::make_shared<ObjectList>(std::move(items)); }

protected:
    void Start() override;
    void Update() override;

private:
    struct QueuedEvent {
        EventType eventType;
        EventArgs args;
    };

    std::vector<QueuedEvent> queue_;
    std::vector<QueuedEvent> delivering_;  // kept to reuse its storage
};
