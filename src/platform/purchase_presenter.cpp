/*
 * Keeps the current presenter and the product describer together in one static pair, which a world
 * reset clears as a whole.
 */
#include "platform/purchase_presenter.h"

#include "engine/core/world.h"

namespace {

struct Slots {
    std::shared_ptr<PurchasePresenter> current;
    PurchasePresenter::Describer describer;
};

Slots& Slot() {
    static Slots slots;
    // A static initialiser runs once, so the reset hook is added a single time, on first use.
    static const bool hooked = (engine::World::AddResetHook([] { slots = {}; }), true);
    (void)hooked;
    return slots;
}

}  // namespace

std::shared_ptr<PurchasePresenter> PurchasePresenter::Current() { return Slot().current; }

void PurchasePresenter::SetCurrent(std::shared_ptr<PurchasePresenter> presenter) {
    Slot().current = std::move(presenter);
}

void PurchasePresenter::SetDescriber(Describer describer) { Slot().describer = std::move(describer); }

std::optional<ProductDescription> PurchasePresenter::Describe(const std::string& productId) {
    const Describer& describer = Slot().describer;
    // Calling an empty std::function would throw, hence the test.
    return describer ? describer(productId) : std::nullopt;
}
