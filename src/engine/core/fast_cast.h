#pragma once
// FastCast: dynamic_cast with a small per-target cache of the answer for
// each dynamic type. Component lookups by type run thousands of times a
// frame (layout, the canvas walk, singletons); the answer for a given
// complete type never changes, so it is worked out once. Main thread only.

#include <cstddef>
#include <cstdint>
#include <typeinfo>

namespace engine::detail {

template <class Target, class Source>
Target* FastCast(Source* object) {
    if (!object) return nullptr;
    struct Entry {
        const std::type_info* type = nullptr;
        std::ptrdiff_t offset = 0;
        bool castable = false;
    };
    static Entry cache[64];
    const std::type_info* type = &typeid(*object);
    Entry& e = cache[(reinterpret_cast<std::uintptr_t>(type) >> 4) & 63];
    if (e.type != type) {
        Target* cast = dynamic_cast<Target*>(object);
        e.type = type;
        e.castable = cast != nullptr;
        e.offset = cast ? reinterpret_cast<const char*>(cast) - reinterpret_cast<const char*>(object) : 0;
        return cast;
    }
    if (!e.castable) return nullptr;
    return reinterpret_cast<Target*>(const_cast<char*>(reinterpret_cast<const char*>(object)) + e.offset);
}

}  // namespace engine::detail
