#pragma once
// PurchaseManager: the game's side of the app store's purchase service. It
// registers the store table's products, starts one purchase at a time and
// turns the service's answers into ERT_BUY_STORE_ITEM_SUCCESS (with the
// product id) and ERT_BUY_STORE_ITEM_FAISE for the store, which grants.
//
// Goods follow only a real result: while a result is being processed the
// manager holds its grant, and the store takes it with ClaimGrant; a
// success event from anywhere else finds nothing to claim. A transaction
// is answered complete only once its grant is saved and recorded, so the
// store re-delivers what a crash interrupted and a re-delivery of what was
// granted is finished without paying again. A known product the store
// delivers without a request (paid for before a kill, delivered again at
// the next start) is granted once the store can take it, then finished. A
// purchase whose answer never comes times out, so it cannot block every
// later one.

#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "foundation/t_single_behaviour.h"
#include "platform/purchase_types.h"

class PurchaseManager : public TSingleBehaviour<PurchaseManager>, public IPurchaseListener {
    ENGINE_COMPONENT(PurchaseManager)

public:
    static constexpr float kPurchaseTimeoutSeconds = 60;
    static constexpr float kTipSeconds = 2;
    static constexpr const char* kPurchaseFailedTip = "Purchase Failed!";
    static constexpr const char* kPaymentFalseTip = "Payment false!";
    static constexpr const char* kTimedOutTip = "The store did not answer. Try again later.";

    void Initialize(const std::vector<std::string>& productIds);
    static bool IsInitialized() { return Handles().controller && Handles().extensions; }
    void BuyProductByID(const std::string& productId);
    void RestorePurchases();
    void DoConfirmPendingPurchaseByID(const std::string& productId);
    void ShowPurchaseTip(const std::string& text, bool show);

    // The store's grant of the result being processed: true once, for that
    // product only.
    bool ClaimGrant(const std::string& productId);

    void OnInitialized(std::shared_ptr<IStoreController> controller,
                       std::shared_ptr<IExtensionProvider> extensions) override;
    void OnInitializeFailed(InitializationFailureReason reason) override;
    void OnInitializeFailed(InitializationFailureReason reason, const std::string& message) override;
    PurchaseProcessingResult ProcessPurchase(const PurchaseRecord& purchase) override;
    void OnPurchaseFailed(const PurchaseProduct& product, PurchaseFailureReason reason) override;

    bool m_purchaseInProgress = false;
    // Set in the scene: initialise with the store table's products on start.
    bool m_initializeOnStart = false;
    // Tests only, never the game: the editor's purchase, granted at once
    // without a store.
    bool m_grantAtOnce = false;

protected:
    void Start() override;
    void Update() override;

private:
    // Shared by the class and outliving any one component; a fresh engine
    // world empties them.
    struct ServiceHandles {
        std::shared_ptr<IStoreController> controller;
        std::shared_ptr<IExtensionProvider> extensions;
    };
    static ServiceHandles& Handles();
    void EndPurchase();
    // The store's grant of `productId`, through the success event.
    bool GrantThroughStore(const std::string& productId);
    // A delivery nobody asked for in this run: granted and recorded, or
    // left with the store.
    bool GrantDelivered(const PurchaseRecord& purchase);
    void GrantHeld();

    std::vector<std::string> asked_;  // products whose purchase was started
    // Delivered before the store was there to grant them.
    std::vector<PurchaseRecord> held_;
    std::optional<std::string> grantable_;
    float waited_ = 0;
};
