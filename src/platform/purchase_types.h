#pragma once
// What the app store's purchase service and the game say to each other: a
// product of the catalogue, a purchase that went through, the reasons it
// gives, the listener it answers and the two handles it hands over once it
// is ready. Every answer reaches the listener on the main thread.

#include <functional>
#include <memory>
#include <string>
#include <vector>

struct PurchaseProduct {
    std::string id;
    bool availableToPurchase = true;
};

// A purchase the store took payment for.
struct PurchaseRecord {
    std::string productId;
    std::string transactionId;  // unique per payment
    std::string receipt;
};

enum class PurchaseProcessingResult { Complete, Pending };

enum class InitializationFailureReason { PurchasingUnavailable, NoProductsAvailable, AppNotKnown };

enum class PurchaseFailureReason { PurchasingUnavailable, ProductUnavailable, UserCancelled, PaymentDeclined, Unknown };

// Starts and confirms purchases once the service is ready.
class IStoreController {
public:
    virtual ~IStoreController() = default;
    // The catalogue's product, or null when the store does not know the id.
    virtual const PurchaseProduct* WithID(const std::string& productId) const = 0;
    virtual void InitiatePurchase(const std::string& productId) = 0;
    // Finishes the product's purchase that was answered as pending.
    virtual void ConfirmPendingPurchase(const std::string& productId) = 0;
};

// The platform store's extras; restoring is one.
class IExtensionProvider {
public:
    virtual ~IExtensionProvider() = default;
    virtual void RestoreTransactions(std::function<void(bool)> done) = 0;
};

class IPurchaseListener {
public:
    virtual ~IPurchaseListener() = default;
    virtual void OnInitialized(std::shared_ptr<IStoreController> controller,
                               std::shared_ptr<IExtensionProvider> extensions) = 0;
    virtual void OnInitializeFailed(InitializationFailureReason reason) = 0;
    virtual void OnInitializeFailed(InitializationFailureReason reason, const std::string& message) = 0;
    // Complete: the store may finish the transaction. Pending: it keeps it
    // and delivers it again until it is confirmed.
    virtual PurchaseProcessingResult ProcessPurchase(const PurchaseRecord& purchase) = 0;
    virtual void OnPurchaseFailed(const PurchaseProduct& product, PurchaseFailureReason reason) = 0;
};
