#pragma once
// The current implementation of a platform service: the desktop stand-in
// until a test sets another, and the stand-in again after a world reset, so
// one test's script never reaches the next.

#include <memory>

#include "engine/core/world.h"

namespace platform_detail {

template <class Service, class DesktopStandIn>
std::shared_ptr<Service>& ServiceSlot() {
    static std::shared_ptr<Service> current = std::make_shared<DesktopStandIn>();
    static const bool hooked =
        (engine::World::AddResetHook([] { current = std::make_shared<DesktopStandIn>(); }), true);
    (void)hooked;
    return current;
}

}  // namespace platform_detail
