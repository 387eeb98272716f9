#include "platform/purchase_presenter.h"

#include "engine/core/world.h"

namespace {

std::shared_ptr<PurchasePresenter>& Slot() {
    static std::shared_ptr<PurchasePresenter> current;
    static const bool hooked = (engine::World::AddResetHook([] { current.reset(); }), true);
    (void)hooked;
    return current;
}

}  // namespace

std::shared_ptr<PurchasePresenter> PurchasePresenter::Current() { return Slot(); }

void PurchasePresenter::SetCurrent(std::shared_ptr<PurchasePresenter> presenter) { Slot() = std::move(presenter); }
