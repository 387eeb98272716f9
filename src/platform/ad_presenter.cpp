/*
 * Keeps the shared presenter in one function-local slot that starts empty; its first use also
 * registers a World reset hook that empties it again.
 */
#include "platform/ad_presenter.h"

#include "engine/core/world.h"

namespace {

std::shared_ptr<AdPresenter>& Slot() {
    static std::shared_ptr<AdPresenter> current;
    static const bool hooked = (engine::World::AddResetHook([] { current.reset(); }), true);
    (void)hooked;
    return current;
}

}  // namespace

std::shared_ptr<AdPresenter> AdPresenter::Current() { return Slot(); }

void AdPresenter::SetCurrent(std::shared_ptr<AdPresenter> presenter) { Slot() = std::move(presenter); }
