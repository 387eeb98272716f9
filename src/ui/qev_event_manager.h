#pragma once
// Qev::EventManager<T>: the base of a dispatcher component whose events are
// named by strings and carry a list of data items. The concrete dispatcher
// T declares the exact type of every item of every event; data that does
// not match is logged and dropped. Events sent before the dispatcher's first
// frame update are held back and delivered in that update.
//
//     class HudEvents : public Qev::EventManager<HudEvents> {
//         ENGINE_COMPONENT(HudEvents)
//     protected:
//         DataTypes GetEventDataTypes() override { return {{"score", {typeid(int)}}}; }
//     };
//     HudEvents::EventHandler onScore([](const std::string&, const std::vector<std::any>& d) { ... });
//     events->RegisterEventHandler("score", onScore);
//     events->SendEvent("score", {42});

#include <any>
#include <functional>
#include <memory>
#include <string>
#include <typeindex>
#include <unordered_map>
#include <vector>

#include "engine/core/log.h"
#include "foundation/qev_singleton_component.h"

namespace Qev {

template <class T>
class EventManager : public SingletonComponent<T> {
public:
    using EventData = std::vector<std::any>;
    using DataTypes = std::unordered_map<std::string, std::vector<std::type_index>>;

    // A handler keeps its identity through copies, so the copy that was
    // registered can be unregistered again.
    class EventHandler {
    public:
        using Function = std::function<void(const std::string& eventId, const EventData& data)>;
        EventHandler() = default;
        EventHandler(Function f) : fn_(std::make_shared<Function>(std::move(f))) {}
        void operator()(const std::string& eventId, const EventData& data) const {
            if (fn_ && *fn_) (*fn_)(eventId, data);
        }
        friend bool operator==(const EventHandler& a, const EventHandler& b) { return a.fn_ == b.fn_; }

    private:
        std::shared_ptr<Function> fn_;
    };

    struct PendingEvent {
        std::string eventId;
        EventData data;
    };

    // A handler registered twice is called twice.
    void RegisterEventHandler(const std::string& eventId, EventHandler handler) {
        eventHandlers_[eventId].push_back(std::move(handler));
    }

    // Removes the first registration; the event's entry stays.
    void UnRegisterEventHandler(const std::string& eventId, const EventHandler& handler) {
        auto entry = eventHandlers_.find(eventId);
        if (entry == eventHandlers_.end()) return;
        auto& list = entry->second;
        for (auto it = list.begin(); it != list.end(); ++it) {
            if (*it == handler) {
                list.erase(it);
                return;
            }
        }
    }

    // Events nobody ever registered for are dropped without a word.
    void SendEvent(const std::string& eventId, const EventData& data) {
        auto entry = eventHandlers_.find(eventId);
        if (entry == eventHandlers_.end()) return;
        if (!ValidateEventData(eventId, data)) return;
        if (!started_) {
            pendingEvents_.push_back({eventId, data});
            return;
        }
        // The list is read again before every call: handlers registered
        // meanwhile are called in this same dispatch.
        std::vector<EventHandler>& list = entry->second;
        for (size_t i = 0; i < list.size(); ++i) {
            EventHandler handler = list[i];
            handler(eventId, data);
        }
    }

    bool Started() const { return started_; }
    const std::vector<PendingEvent>& PendingEvents() const { return pendingEvents_; }

protected:
    EventManager() = default;
    EventManager(const EventManager&) = default;

    virtual DataTypes GetEventDataTypes() = 0;

    void Awake() override {
        SingletonComponent<T>::Awake();
        eventHandlers_.clear();
        pendingEvents_.clear();
        started_ = false;
        eventDataTypes_ = GetEventDataTypes();
    }

    void Update() override {
        if (started_) return;
        started_ = true;
        // Validated again on the way out, then delivered.
        std::vector<PendingEvent> pending;
        pending.swap(pendingEvents_);
        for (const PendingEvent& e : pending) SendEvent(e.eventId, e.data);
    }

private:
    bool ValidateEventData(const std::string& eventId, const EventData& data) const {
        auto types = eventDataTypes_.find(eventId);
        if (types == eventDataTypes_.end()) {
            engine::Log::Error("[EventManager] Event Id does not exists in the data types dictionary, eventId: " +
                               eventId);
            return false;
        }
        if (types->second.size() != data.size()) {
            engine::Log::Error(
                "[EventManager] Number of data items does not match number of types the event is expecting, "
                "eventId: " +
                eventId);
            return false;
        }
        // Exact types only: a derived class does not pass for its base.
        for (size_t i = 0; i < data.size(); ++i) {
            if (std::type_index(data[i].type()) != types->second[i]) {
                engine::Log::Error("[EventManager] Mismatched data type for event, eventId: " + eventId);
                return false;
            }
        }
        return true;
    }

    DataTypes eventDataTypes_;
    std::unordered_map<std::string, std::vector<EventHandler>> eventHandlers_;
    std::vector<PendingEvent> pendingEvents_;
    bool started_ = false;
};

}  // namespace Qev
