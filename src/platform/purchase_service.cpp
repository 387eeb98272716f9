/*
 * Reads and replaces the purchase service through one slot; Current shares ownership, so a
 * caller's service survives a replacement while it holds the pointer.
 */
#include "platform/purchase_service.h"

#include "platform/desktop_purchase_service.h"
#include "platform/service_slot.h"

namespace {

std::shared_ptr<PurchaseService>& Slot() {
    return platform_detail::ServiceSlot<PurchaseService, DesktopPurchaseService>();
}

}  // namespace

std::shared_ptr<PurchaseService> PurchaseService::Current() { return Slot(); }

void PurchaseService::SetCurrent(std::shared_ptr<PurchaseService> service) { Slot() = std::move(service); }
