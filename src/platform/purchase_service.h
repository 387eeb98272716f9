#pragma once
// PurchaseService: the app store's in-app purchase service as the game sees
// it. Initialise once with the consumable product ids and a listener; the
// answer comes later, through the listener, on the main thread.
//
// The current service is process-wide; a fresh engine world puts a new
// desktop stand-in back. Tests put in their own or script the stand-in.

#include <memory>
#include <string>
#include <vector>

#include "engine/core/ref.h"
#include "platform/purchase_types.h"

class PurchaseService {
public:
    virtual ~PurchaseService() = default;

    // Consumables only: every product can be bought again once finished.
    virtual void Initialize(const std::vector<std::string>& consumableIds, engine::Ref<IPurchaseListener> listener) = 0;

    static std::shared_ptr<PurchaseService> Current();
    static void SetCurrent(std::shared_ptr<PurchaseService> service);
};
