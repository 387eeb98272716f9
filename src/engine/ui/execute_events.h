#pragma once
// ExecuteEvents: hands one event to the handlers on one object.
//
//   Execute<H>(target, data)        the handlers of type H on target itself,
//                                   no bubbling (pass-through overlays use it)
//   GetEventHandler<H>(go)          the nearest object from go up its parents
//                                   that handles H
//   ExecuteHierarchy<H>(go, data)   Execute on that nearest handler
//
// Only enabled components of active objects receive events. A handler may
// destroy things while it runs: the rest are skipped once their component
// is gone, and a handler that throws is logged and the others still run.

#include <cstddef>
#include <exception>
#include <utility>

#include "engine/core/game_object.h"
#include "engine/core/log.h"
#include "engine/ui/event_handlers.h"

namespace engine {

class ExecuteEvents {
public:
    template <class H>
    using EventFunction = void (*)(H& handler, BaseEventData& data);

    // Calls fn(handler, data) for every handler H on target; true when there
    // was one.
    template <class H, class Fn>
    static bool Execute(GameObject* target, BaseEventData& data, Fn&& fn);
    template <class H>
    static bool Execute(GameObject* target, BaseEventData& data) {
        return Execute<H>(target, data, &H::Send);
    }

    template <class H>
    static bool CanHandle(const GameObject* go);
    template <class H>
    static GameObject* GetEventHandler(GameObject* go);
    // Returns the object that handled it (nullptr when none did, or when
    // the handler destroyed it).
    template <class H>
    static GameObject* ExecuteHierarchy(GameObject* root, BaseEventData& data);

private:
    // Either may be gone by then, hence the handles.
    static void ReportThrow(const Ref<GameObject>& target, const Ref<Component>& handler, const char* what);
    static constexpr size_t kMaxHandlers = 16;
};

template <class H>
bool ExecuteEvents::CanHandle(const GameObject* go) {
    if (!go || !go->ActiveInHierarchy()) return false;
    for (size_t i = 0; i < go->ComponentCount(); ++i) {
        Component* c = go->ComponentAt(i);
        if (c->Enabled() && dynamic_cast<H*>(c)) return true;
    }
    return false;
}

template <class H>
GameObject* ExecuteEvents::GetEventHandler(GameObject* go) {
    for (GameObject* p = go; p; p = p->Parent())
        if (CanHandle<H>(p)) return p;
    return nullptr;
}

template <class H, class Fn>
bool ExecuteEvents::Execute(GameObject* target, BaseEventData& data, Fn&& fn) {
    if (!target || !target->ActiveInHierarchy()) return false;
    // A snapshot: handlers may add or remove components while they run.
    Ref<Component> found[kMaxHandlers];
    size_t count = 0;
    for (size_t i = 0; i < target->ComponentCount() && count < kMaxHandlers; ++i) {
        Component* c = target->ComponentAt(i);
        if (c->Enabled() && dynamic_cast<H*>(c)) found[count++] = c;
    }
    Ref<GameObject> alive(target);
    for (size_t i = 0; i < count; ++i) {
        Component* c = found[i].Get();
        if (!c || !alive || !c->IsActiveAndEnabled()) continue;
        try {
            fn(*dynamic_cast<H*>(c), data);
        } catch (const std::exception& e) {
            ReportThrow(alive, found[i], e.what());
        } catch (...) {
            ReportThrow(alive, found[i], "an unknown exception");
        }
    }
    return count > 0;
}

template <class H>
GameObject* ExecuteEvents::ExecuteHierarchy(GameObject* root, BaseEventData& data) {
    Ref<GameObject> handler(GetEventHandler<H>(root));
    if (handler) Execute<H>(handler.Get(), data);
    return handler.Get();  // none if the handler destroyed it
}

}  // namespace engine
