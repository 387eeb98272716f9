#pragma once
// TSingleBehaviour<T>: the base of most of the game's single-instance
// components. GetInstance() returns the stored instance, looking it up among
// the active components of the loaded scenes while the slot is empty (a
// missed lookup returns nullptr quietly). Exists() never looks up.
//
//   class ResourceManager : public TSingleBehaviour<ResourceManager> {
//       ENGINE_COMPONENT(ResourceManager)
//   };

#include <string_view>
#include <utility>

#include "engine/core/component.h"
#include "foundation/singleton_slot.h"

template <class T>
class TSingleBehaviour : public engine::Component {
    struct Tag {};
    using Slot = foundation_detail::SingletonSlot<Tag, T>;

public:
    static T* GetInstance() { return Slot::Get(); }
    static bool Exists() { return Slot::Stored() != nullptr; }

    // Runs `use` on the instance; with none, logs which operation was
    // skipped instead of dereferencing nothing. Returns whether it ran.
    template <class F>
    static bool WithInstance(std::string_view operation, F&& use) {
        T* instance = GetInstance();
        if (!instance) {
            Slot::ReportMissing(operation);
            return false;
        }
        std::forward<F>(use)(*instance);
        return true;
    }

    bool SetInstance() { return Slot::Register(*this); }
    // Creation-time work of subclasses; runs even for a duplicate.
    virtual void AwakeEx() {}

protected:
    TSingleBehaviour() = default;
    TSingleBehaviour(const TSingleBehaviour&) = default;

    // The line WithInstance logs, for subclasses that check by hand.
    static void ReportMissing(std::string_view operation) { Slot::ReportMissing(operation); }

    // Subclasses that override the creation hook call this first.
    void Awake() override {
        SetInstance();
        AwakeEx();
    }
};
