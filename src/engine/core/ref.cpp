/*
 * Connects Ref copies to the subtree copy in progress: a Scope installs its remapper for the
 * current thread, and Refs copied meanwhile register with it through TrackRefForRemap.
 */
#include "engine/core/ref.h"

#include <cstdio>
#include <cstdlib>

#include "engine/core/object_copier.h"

namespace engine::detail {

thread_local RefRemapper* g_activeRemapper = nullptr;

void TrackRefForRemap(void* ref, void (*remap)(void*, const RefRemapper&)) {
    // Needs an active remapper; Ref::Track checks RemapperActive before calling.
    g_activeRemapper->Track(ref, remap);
}

Object* RemapTarget(const RefRemapper& remapper, Object* original) { return remapper.Find(original); }

void DeadRefAccess(const char* typeName) {
    std::fprintf(stderr,
                 "[error] A Ref<%s> was used after its object was destroyed. Compare the Ref with "
                 "nullptr before using it.\n",
                 DemangledTypeName(typeName).c_str());
    std::abort();
}

}  // namespace engine::detail

namespace engine::detail {

RefRemapper::Scope::Scope(RefRemapper& r) : previous_(g_activeRemapper) { g_activeRemapper = &r; }
// Puts back the outer remapper rather than null, so scopes can nest if they close in reverse
// order.
RefRemapper::Scope::~Scope() { g_activeRemapper = previous_; }

}  // namespace engine::detail
