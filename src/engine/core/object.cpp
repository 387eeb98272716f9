/*
 * Gives each Object a slot and a generation in a global table, and turns mangled type names into
 * readable ones. The constructors take a slot through Register; the destructor retires the
 * generation and puts the slot on the free list for a later object. The table, free list and live
 * count have no lock, so creation and destruction must not overlap between threads.
 */
#include "engine/core/object.h"

#include "engine/core/free_slots.h"

#include <cxxabi.h>

#include <cstdlib>
#include <memory>
#include <typeinfo>

namespace engine {
namespace detail {

std::vector<ObjectSlot> g_objectSlots(1);
namespace {
std::vector<uint32_t> g_freeSlots;
size_t g_liveCount = 0;
}  // namespace

size_t LiveObjectCount() { return g_liveCount; }

}  // namespace detail

Object::Object() { Register(); }
Object::Object(const Object&) { Register(); }

void Object::Register() {
    using namespace detail;
    slot_ = AcquireSlot(g_objectSlots, g_freeSlots);
    ObjectSlot& s = g_objectSlots[slot_];
    // A new slot goes from 0 to 1 when taken, to 2 on destruction and to 3 on reuse, so an old
    // handle holding 1 no longer matches.
    ++s.generation;
    if (s.generation == 0) s.generation = 1;  // zero never names a live object
    s.object = this;
    generation_ = s.generation;
    ++g_liveCount;
}

// Runs after the derived destructors, so a Ref to this object still reads as alive while those
// run.
Object::~Object() {
    using namespace detail;
    ObjectSlot& s = g_objectSlots[slot_];
    ++s.generation;  // every handle to this object is now dead
    s.object = nullptr;
    g_freeSlots.push_back(slot_);
    --g_liveCount;
}

std::string Object::TypeFullName() const { return FullTypeNameOf(typeid(*this)); }
std::string Object::TypeSimpleName() const { return SimpleTypeNameOf(typeid(*this)); }

std::string DemangledTypeName(const char* mangled) {
    int status = 0;
    // __cxa_demangle returns a malloc'd buffer, hence std::free as the deleter.
    std::unique_ptr<char, void (*)(void*)> out(abi::__cxa_demangle(mangled, nullptr, nullptr, &status),
                                               std::free);
    std::string name = (status == 0 && out) ? out.get() : mangled;
    std::string dotted;
    dotted.reserve(name.size());
    for (size_t i = 0; i < name.size(); ++i) {
        if (name[i] == ':' && i + 1 < name.size() && name[i + 1] == ':') {
            dotted += '.';
            ++i;
        } else {
            dotted += name[i];
        }
    }
    return dotted;
}

std::string FullTypeNameOf(const std::type_info& type) { return DemangledTypeName(type.name()); }

std::string SimpleTypeNameOf(const std::type_info& type) {
    std::string full = FullTypeNameOf(type);
    // The last dotted part outside template arguments.
    int depth = 0;
    // For "A.B<C.D>" the dot at index 1 sets start to 2, and the dot inside the brackets is
    // skipped at depth 1, giving "B<C.D>".
    size_t start = 0;
    for (size_t i = 0; i < full.size(); ++i) {
        if (full[i] == '<') ++depth;
        else if (full[i] == '>') --depth;
        else if (full[i] == '.' && depth == 0) start = i + 1;
    }
    return full.substr(start);
}

}  // namespace engine
