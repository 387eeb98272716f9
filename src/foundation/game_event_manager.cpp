#include "foundation/game_event_manager.h"

#include <exception>
#include <optional>
#include <string>
#include <unordered_map>

#include "engine/core/log.h"
#include "engine/core/world.h"

namespace {

using Receivers = std::unordered_map<GameConstants::GameEventType, engine::Ref<GameEventManager::IEventReceiver>>;

// Missing until the first registration, as a fresh program starts.
std::optional<Receivers>& Table() {
    static std::optional<Receivers> table;
    static const bool hooked = (engine::World::AddResetHook([] { table.reset(); }), true);
    (void)hooked;
    return table;
}

std::string KindText(GameConstants::GameEventType eventType) { return GameConstants::NameOf(eventType); }

}  // namespace

void GameEventManager::RegisterEventReceiver(EventType eventType, IEventReceiver* receiver) {
    engine::Ref<IEventReceiver> handle(receiver);
    if (receiver && handle == nullptr) {
        engine::Log::Warning("[GameEventManager] The receiver for " + KindText(eventType) +
                             " is not an engine object; make it a component so the bus can tell when it is gone.");
        return;
    }
    auto& table = Table();
    if (!table) table.emplace();
    (*table)[eventType] = handle;
}

void GameEventManager::UnregisterEventReceiver(EventType eventType) {
    if (auto& table = Table()) table->erase(eventType);
}

bool GameEventManager::IsRegisteredReceiver(EventType eventType, const IEventReceiver* receiver) const {
    const auto& table = Table();
    if (!table || !receiver) return false;
    auto it = table->find(eventType);
    return it != table->end() && it->second.Get() == receiver;
}

bool GameEventManager::HasReceiver(EventType eventType) {
    const auto& table = Table();
    if (!table) return false;
    auto it = table->find(eventType);
    return it != table->end() && it->second != nullptr;
}

void GameEventManager::SendEvent(EventType eventType, EventArgs args) {
    auto& table = Table();
    if (!table) return;
    auto it = table->find(eventType);
    if (it == table->end()) return;
    // Copied out: OnEvent may change the table.
    engine::Ref<IEventReceiver> receiver = it->second;
    if (IEventReceiver* live = receiver.Get()) live->OnEvent(eventType, args);
}

void GameEventManager::PostEvent(EventType eventType, EventArgs args) {
    queue_.push_back({eventType, std::move(args)});
}

void GameEventManager::Start() { queue_.reserve(8); }

void GameEventManager::Update() {
    if (queue_.empty()) return;
    // Deliver from a swapped-out batch: events posted during delivery wait
    // for the next update, so nothing is lost, repeated or looped.
    delivering_.clear();
    delivering_.swap(queue_);
    for (auto& event : delivering_) {
        try {
            SendEvent(event.eventType, event.args);
        } catch (const std::exception& failure) {
            engine::Log::Error("[GameEventManager] The receiver of " + KindText(event.eventType) +
                               " failed: " + failure.what());
        }
    }
    delivering_.clear();
}

void GameEventManager::Register(EventType eventType, IEventReceiver* receiver) {
    if (GameEventManager* bus = GetInstance()) bus->RegisterEventReceiver(eventType, receiver);
    else ReportMissing("RegisterEventReceiver " + KindText(eventType));
}

void GameEventManager::Unregister(EventType eventType) {
    if (GameEventManager* bus = GetInstance()) bus->UnregisterEventReceiver(eventType);
    else ReportMissing("UnregisterEventReceiver " + KindText(eventType));
}

void GameEventManager::Send(EventType eventType, EventArgs args) {
    if (GameEventManager* bus = GetInstance()) bus->SendEvent(eventType, std::move(args));
    else ReportMissing("SendEvent " + KindText(eventType));
}

void GameEventManager::Post(EventType eventType, EventArgs args) {
    if (GameEventManager* bus = GetInstance()) bus->PostEvent(eventType, std::move(args));
    else ReportMissing("PostEvent " + KindText(eventType));
}
