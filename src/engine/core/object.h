#pragma once
// Object: the base of everything the engine can destroy while others still
// point at it. Each object holds a generational slot; Ref<T> (ref.h) checks the
// slot's generation, so a handle to a destroyed object compares equal to
// nullptr and a recycled slot never answers to an old handle.

#include <cstdint>
#include <string>
#include <typeinfo>
#include <vector>

namespace engine {

class Object {
public:
    Object();
    // A copy is a new object with its own identity.
    Object(const Object&);
    Object& operator=(const Object&) { return *this; }
    virtual ~Object();

    uint32_t Slot() const { return slot_; }
    uint32_t Generation() const { return generation_; }
    // Stable for the object's life, unique across the run.
    uint64_t InstanceId() const { return (uint64_t(generation_) << 32) | slot_; }

    // Namespace-qualified ("Qev.PopupManager") and simple ("PopupManager")
    // names of the object's dynamic type.
    std::string TypeFullName() const;
    std::string TypeSimpleName() const;

private:
    void Register();
    uint32_t slot_ = 0;
    uint32_t generation_ = 0;
};

namespace detail {

struct ObjectSlot {
    uint32_t generation = 0;
    Object* object = nullptr;
};

// Index 0 is never used, so a zero slot is the null handle.
extern std::vector<ObjectSlot> g_objectSlots;

inline bool SlotAlive(uint32_t slot, uint32_t generation) {
    return slot != 0 && slot < g_objectSlots.size() && g_objectSlots[slot].generation == generation;
}
inline Object* SlotObject(uint32_t slot, uint32_t generation) {
    return SlotAlive(slot, generation) ? g_objectSlots[slot].object : nullptr;
}

size_t LiveObjectCount();

}  // namespace detail

// Readable type names for log texts: "A::B::C<D>" becomes "A.B.C<D>".
std::string DemangledTypeName(const char* mangled);
std::string FullTypeNameOf(const std::type_info& type);
std::string SimpleTypeNameOf(const std::type_info& type);

template <class T>
std::string TypeFullName() { return FullTypeNameOf(typeid(T)); }
template <class T>
std::string TypeSimpleName() { return SimpleTypeNameOf(typeid(T)); }

}  // namespace engine
