#pragma once
// The class-wide stored instance shared by the component singleton bases.
// Each base passes its own tag, so TSingleBehaviour<X> and
// Qev::SingletonComponent<X> never share a slot. The slot holds a liveness
// handle: a destroyed component counts as empty and is looked up again, so
// a fresh world (World::Reset destroys every object) needs no clearing.

#include <string>

#include "engine/core/game_object.h"
#include "engine/core/log.h"
#include "engine/core/object.h"
#include "engine/core/ref.h"

namespace foundation_detail {

template <class Tag, class T>
class SingletonSlot {
public:
    // The stored instance if it is alive, else nullptr.
    static T* Stored() { return stored_.Get(); }

    // Scene-wide lookup of an active T; the result (maybe nothing) is stored.
    static T* Lookup() {
        stored_ = engine::GameObject::FindObjectOfType<T>();
        return stored_.Get();
    }

    // The stored instance, looked up first while the slot is empty.
    static T* Get() {
        if (T* live = stored_.Get()) [[likely]]
            return live;
        return Lookup();
    }

    // Registers the T on `self`'s own object; a different live instance
    // already stored wins and the newcomer is reported.
    static bool Register(const engine::Component& self) {
        T* mine = self.GetComponent<T>();
        T* stored = stored_.Get();
        if (stored && stored != mine) {
            engine::Log::Warning("[SingletonComponent] Instance already set for type " + engine::TypeFullName<T>());
            return false;
        }
        stored_ = mine;
        return true;
    }

    // Log-and-skip for callers that would otherwise use a missing instance.
    static void ReportMissing(std::string_view operation) {
        engine::Log::Warning("[SingletonComponent] No active " + engine::TypeFullName<T>() +
                             " in the loaded scenes; " + std::string(operation) +
                             " was skipped. Add one to the scene that uses it.");
    }

private:
    static inline engine::Ref<T> stored_;
};

}  // namespace foundation_detail
