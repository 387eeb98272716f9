#pragma once
// Qev::SingletonComponent<T>: the base of the UI framework's managers. Its
// accessor warns on every call that finds no component; Exists() never looks
// up; the creation hook only registers (there is no AwakeEx here).

#include <string_view>
#include <utility>

#include "engine/core/component.h"
#include "engine/core/log.h"
#include "foundation/singleton_slot.h"

namespace Qev {

template <class T>
class SingletonComponent : public engine::Component {
    struct Tag {};
    using Slot = foundation_detail::SingletonSlot<Tag, T>;

public:
    static T* Instance() {
        if (T* live = Slot::Stored()) [[likely]]
            return live;
        T* found = Slot::Lookup();
        if (!found) {
            engine::Log::Warning("[SingletonComponent] Returning null instance for component of type " +
                                 engine::TypeFullName<T>() + ".");
        }
        return found;
    }
    static bool Exists() { return Slot::Stored() != nullptr; }

    // Runs `use` on the instance, or logs the skipped operation.
    template <class F>
    static bool WithInstance(std::string_view operation, F&& use) {
        T* instance = Instance();
        if (!instance) {
            Slot::ReportMissing(operation);
            return false;
        }
        std::forward<F>(use)(*instance);
        return true;
    }

    bool SetInstance() { return Slot::Register(*this); }

protected:
    SingletonComponent() = default;
    SingletonComponent(const SingletonComponent&) = default;

    void Awake() override { SetInstance(); }
};

}  // namespace Qev
