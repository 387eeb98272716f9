#pragma once
// Lumora::SingletonComponent<T>: the base of the puzzle's central
// components. Like TSingleBehaviour<T>, with the accessor named Instance()
// and an Exists() that runs the lookup itself (so it finds a component whose
// creation hook has not run yet).

#include <string_view>
#include <utility>

#include "engine/core/component.h"
#include "foundation/singleton_slot.h"

namespace Lumora {

template <class T>
class SingletonComponent : public engine::Component {
    struct Tag {};
    using Slot = foundation_detail::SingletonSlot<Tag, T>;

public:
    static T* Instance() { return Slot::Get(); }
    static bool Exists() { return Instance() != nullptr; }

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
    virtual void AwakeEx() {}

protected:
    SingletonComponent() = default;
    SingletonComponent(const SingletonComponent&) = default;

    void Awake() override {
        SetInstance();
        AwakeEx();
    }
};

}  // namespace Lumora
