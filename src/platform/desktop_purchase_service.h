#pragma once
// DesktopPurchaseService: the purchase service of the desktop. It answers
// the initialisation on a later frame; its catalogue is the products it was
// initialised with (a test may set another). A purchase asks the player on
// the window's confirm panel when one is installed, else follows its
// script: success after a short delay by default, a failure, or no answer
// at all. Every answer reaches the listener on the main thread, at the
// earliest on the next frame, so a player can never be paid inside the
// press that bought.
//
// Transactions the game answers as pending stay unfinished until confirmed,
// as a phone's store keeps them; restoring does nothing on the desktop.

#include <functional>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "platform/main_thread_timer.h"
#include "platform/purchase_service.h"

enum class PurchaseOutcome { Succeeds, Fails, NeverAnswers };

struct PurchaseScript {
    PurchaseOutcome outcome = PurchaseOutcome::Succeeds;
    double answerSeconds = 0.5;
    PurchaseFailureReason reason = PurchaseFailureReason::PaymentDeclined;
};

class DesktopPurchaseService : public PurchaseService,
                               public IStoreController,
                               public IExtensionProvider,
                               public std::enable_shared_from_this<DesktopPurchaseService> {
public:
    void Initialize(const std::vector<std::string>& consumableIds, engine::Ref<IPurchaseListener> listener) override;

    const PurchaseProduct* WithID(const std::string& productId) const override;
    void InitiatePurchase(const std::string& productId) override;
    void ConfirmPendingPurchase(const std::string& productId) override;
    void RestoreTransactions(std::function<void(bool)> done) override;

    // ---- Scripting, for tests ----
    void SetInitializeFails(bool fails) { initializeFails_ = fails; }
    void SetInitializeSeconds(double seconds) { initializeSeconds_ = seconds; }
    void SetDefaultScript(PurchaseScript script) { defaultScript_ = script; }
    void SetScript(const std::string& productId, PurchaseScript script) { scripts_[productId] = script; }
    // The products the store knows, in place of the initialised ids.
    void SetCatalogue(std::vector<PurchaseProduct> products);
    // The store delivers a transaction again (a restore, the next start).
    void DeliverAgain(const PurchaseRecord& purchase);
    // A transaction paid for in an earlier run and never finished (the game
    // was killed before it heard of it): delivered at the next initialisation.
    void KeepUnfinished(const PurchaseRecord& purchase) { unfinished_.push_back(purchase); }
    // Called when a transaction finishes: answered complete or confirmed.
    void SetOnFinished(std::function<void(const PurchaseRecord&)> onFinished) { onFinished_ = std::move(onFinished); }

    int InitializeCalls() const { return initializeCalls_; }
    const std::vector<std::string>& PurchaseRequests() const { return requests_; }
    const std::vector<PurchaseRecord>& Unfinished() const { return unfinished_; }
    const std::vector<PurchaseRecord>& Finished() const { return finished_; }

private:
    void Answer(const std::string& productId, bool paid, PurchaseFailureReason reason);
    void Deliver(const PurchaseRecord& purchase);
    void Finish(const PurchaseRecord& purchase);
    // Runs `call` on the main thread once `seconds` of unscaled time passed.
    void Schedule(double seconds, std::function<void()> call);

    engine::Ref<IPurchaseListener> listener_;
    std::vector<PurchaseProduct> catalogue_;
    bool catalogueSet_ = false;
    bool initializeFails_ = false;
    double initializeSeconds_ = 0.2;
    int initializeCalls_ = 0;
    PurchaseScript defaultScript_;
    std::map<std::string, PurchaseScript> scripts_;
    std::vector<std::string> requests_;
    std::vector<PurchaseRecord> unfinished_;
    std::vector<PurchaseRecord> finished_;
    std::function<void(const PurchaseRecord&)> onFinished_;
    MainThreadTimer timer_;
};
