#pragma once
// Ref<T>: a liveness handle to an engine object (or to an interface that an
// engine object implements). It compares equal to nullptr once the object is
// destroyed; dereferencing a dead handle stops the program with a message.
//
// While a subtree is being copied (GameObject::Instantiate), every Ref copied
// into the new components is recorded, and afterwards re-aimed at the copy of
// its target when the target lies inside the copied subtree.

#include <cstdint>
#include <type_traits>

#include "engine/core/object.h"

namespace engine {

template <class T>
class Ref;

namespace detail {

class RefRemapper;
// Set only while Instantiate copies components; checked on every Ref copy.
extern thread_local RefRemapper* g_activeRemapper;
// Exempt from UBSan's address check (null and alignment): GCC 12 tests this
// thread-local's address for null with the flags of an add that the linker
// relaxes into a lea, which sets none, so optimised builds report a null load
// that cannot happen.
__attribute__((no_sanitize("null", "alignment"))) inline bool RemapperActive() {
    return g_activeRemapper != nullptr;
}
void TrackRefForRemap(void* ref, void (*remap)(void*, const RefRemapper&));
Object* RemapTarget(const RefRemapper& remapper, Object* original);
[[noreturn]] void DeadRefAccess(const char* typeName);

template <class T>
Object* AsObject(T* p) {
    if constexpr (std::is_base_of_v<Object, T>) {
        return const_cast<Object*>(static_cast<const Object*>(p));
    } else {
        return dynamic_cast<Object*>(const_cast<std::remove_const_t<T>*>(p));
    }
}

}  // namespace detail

template <class T>
class Ref {
public:
    Ref() = default;
    Ref(std::nullptr_t) {}
    Ref(T* p) { Aim(p); }
    Ref(const Ref& other) : ptr_(other.ptr_), slot_(other.slot_), gen_(other.gen_) { Track(); }
    Ref& operator=(const Ref& other) {
        ptr_ = other.ptr_;
        slot_ = other.slot_;
        gen_ = other.gen_;
        Track();
        return *this;
    }
    template <class U, class = std::enable_if_t<std::is_convertible_v<U*, T*>>>
    Ref(const Ref<U>& other) {
        if (U* p = other.Get()) Aim(p);
    }

    // A non-null pointer always came with the slot of a live object, and the
    // slot table never shrinks, so the generation compare alone decides.
    bool Alive() const { return ptr_ != nullptr && detail::g_objectSlots[slot_].generation == gen_; }
    T* Get() const { return Alive() ? ptr_ : nullptr; }
    T* operator->() const {
        if (!Alive()) detail::DeadRefAccess(typeid(T).name());
        return ptr_;
    }
    T& operator*() const { return *operator->(); }
    explicit operator bool() const { return Alive(); }

    friend bool operator==(const Ref& a, std::nullptr_t) { return !a.Alive(); }
    friend bool operator==(const Ref& a, const Ref& b) { return a.Get() == b.Get(); }
    friend bool operator==(const Ref& a, const T* b) { return a.Get() == b; }

    void Reset() { ptr_ = nullptr, slot_ = 0, gen_ = 0; }

private:
    void Aim(T* p) {
        ptr_ = p;
        if (Object* o = p ? detail::AsObject(p) : nullptr) {
            slot_ = o->Slot();
            gen_ = o->Generation();
        } else {
            ptr_ = nullptr;
        }
    }
    void Track() {
        if (detail::RemapperActive()) [[unlikely]]
            detail::TrackRefForRemap(this, &Remap);
    }
    static void Remap(void* self, const detail::RefRemapper& remapper) {
        auto* ref = static_cast<Ref*>(self);
        Object* original = detail::SlotObject(ref->slot_, ref->gen_);
        if (!original) return;
        if (Object* copy = detail::RemapTarget(remapper, original)) {
            T* typed = nullptr;
            if constexpr (std::is_base_of_v<Object, T>) typed = static_cast<T*>(copy);
            else typed = dynamic_cast<T*>(copy);
            if (typed) ref->Aim(typed);
        }
    }

    T* ptr_ = nullptr;
    uint32_t slot_ = 0;
    uint32_t gen_ = 0;
};

template <class T>
Ref(T*) -> Ref<T>;

}  // namespace engine
