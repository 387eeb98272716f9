/*
 * Turns store requests into timed callbacks on one listener. A paid purchase goes from
 * InitiatePurchase through Schedule and Answer to Deliver, where the listener either completes it
 * or leaves it in unfinished_ for ConfirmPendingPurchase. There is no lock, so calls belong on the
 * main thread, where the timer runs its own. Scheduled calls hold the service weakly, so it must
 * be owned by a shared_ptr or they do nothing. Until Initialize sets a listener, answers are
 * dropped.
 */
#include "platform/desktop_purchase_service.h"

#include <algorithm>
#include <chrono>
#include <random>

#include "engine/core/log.h"
#include "platform/purchase_presenter.h"

namespace {

// Unique across runs: the saved record of granted purchases is keyed by it.
std::string NewTransactionId() {
    // The counter alone would restart at 1 in each run, so the clock and a random per-run salt go
    // in front. Two ids made in the same microsecond still differ by their last number.
    static uint64_t counter = 0;
    static const uint32_t salt = std::random_device{}();
    const auto now = std::chrono::system_clock::now().time_since_epoch();
    return "desktop-" + std::to_string(std::chrono::duration_cast<std::chrono::microseconds>(now).count()) + "-" +
           std::to_string(salt) + "-" + std::to_string(++counter);
}

// Confirming on the panel answers a moment later, as a store does.
constexpr double kConfirmedAnswerSeconds = 0.3;

}  // namespace

void DesktopPurchaseService::Initialize(const std::vector<std::string>& consumableIds,
                                        engine::Ref<IPurchaseListener> listener) {
    ++initializeCalls_;
    listener_ = listener;
    // Without SetCatalogue, each call rebuilds the catalogue from the given ids. A catalogue that
    // was set stays, even an empty one, which then makes the initialisation fail.
    if (!catalogueSet_) {
        catalogue_.clear();
        for (const std::string& id : consumableIds)
            if (!id.empty()) catalogue_.push_back({id, true});
    }
    std::weak_ptr<DesktopPurchaseService> self = weak_from_this();
    // Decided now rather than when the call runs, so a later SetInitializeFails affects only the
    // next Initialize.
    const bool fails = initializeFails_ || catalogue_.empty();
    Schedule(initializeSeconds_, [self, fails] {
        auto service = self.lock();
        if (!service || !service->listener_) return;
        if (fails) {
            service->listener_->OnInitializeFailed(InitializationFailureReason::NoProductsAvailable,
                                                   "The store has none of the products.");
            return;
        }
        // The service is its own controller and extension provider. The listener gets them before
        // any purchase comes again, so it can already confirm. The loop below walks a copy because
        // Deliver can erase from unfinished_.
        service->listener_->OnInitialized(service, service);
        // What was paid for and never finished comes again at each start.
        for (const PurchaseRecord& purchase : std::vector<PurchaseRecord>(service->unfinished_))
            service->Deliver(purchase);
    });
}

void DesktopPurchaseService::SetCatalogue(std::vector<PurchaseProduct> products) {
    catalogue_ = std::move(products);
    catalogueSet_ = true;
}

const PurchaseProduct* DesktopPurchaseService::WithID(const std::string& productId) const {
    auto it = std::find_if(catalogue_.begin(), catalogue_.end(),
                           [&](const PurchaseProduct& product) { return product.id == productId; });
    // Points into catalogue_, so it is valid only until Initialize or SetCatalogue replaces the
    // contents.
    return it == catalogue_.end() ? nullptr : &*it;
}

void DesktopPurchaseService::InitiatePurchase(const std::string& productId) {
    requests_.push_back(productId);
    std::weak_ptr<DesktopPurchaseService> self = weak_from_this();
    if (std::shared_ptr<PurchasePresenter> presenter = PurchasePresenter::Current()) {
        // An installed presenter takes precedence over every script. Even a cancel goes through
        // Schedule, so the listener is not called from inside the panel's own callback.
        const bool shown = presenter->Present(productId, [self, productId](bool confirmed) {
            if (auto service = self.lock())
                service->Schedule(confirmed ? kConfirmedAnswerSeconds : 0, [self, productId, confirmed] {
                    if (auto s = self.lock()) s->Answer(productId, confirmed, PurchaseFailureReason::UserCancelled);
                });
        });
        if (!shown)
            Schedule(0, [self, productId] {
                if (auto s = self.lock()) s->Answer(productId, false, PurchaseFailureReason::PurchasingUnavailable);
            });
        return;
    }
    auto it = scripts_.find(productId);
    // A copy, so changing the script later does not alter a purchase already under way.
    const PurchaseScript script = it == scripts_.end() ? defaultScript_ : it->second;
    if (script.outcome == PurchaseOutcome::NeverAnswers) return;
    Schedule(script.answerSeconds, [self, productId, script] {
        if (auto s = self.lock()) s->Answer(productId, script.outcome == PurchaseOutcome::Succeeds, script.reason);
    });
}

void DesktopPurchaseService::Answer(const std::string& productId, bool paid, PurchaseFailureReason reason) {
    if (!listener_) return;
    if (!paid) {
        // The listener needs a product even for an id outside the catalogue, so one is made on the
        // spot.
        const PurchaseProduct* known = WithID(productId);
        listener_->OnPurchaseFailed(known ? *known : PurchaseProduct{productId, false}, reason);
        return;
    }
    Deliver({productId, NewTransactionId(), "{\"Store\":\"desktop\",\"Payload\":\"" + productId + "\"}"});
}

void DesktopPurchaseService::DeliverAgain(const PurchaseRecord& purchase) {
    std::weak_ptr<DesktopPurchaseService> self = weak_from_this();
    Schedule(0, [self, purchase] {
        if (auto s = self.lock()) s->Deliver(purchase);
    });
}

// The purchase must not refer to an element of unfinished_, because the erase below shifts
// elements while still comparing against it. Callers pass copies or temporaries.
void DesktopPurchaseService::Deliver(const PurchaseRecord& purchase) {
    if (!listener_) return;
    auto same = [&](const PurchaseRecord& r) { return r.transactionId == purchase.transactionId; };
    // Read before the listener runs: if it confirms a known purchase inside ProcessPurchase and
    // still answers pending, the entry is not put back. It also keeps a redelivered transaction
    // from being listed twice.
    const bool known = std::any_of(unfinished_.begin(), unfinished_.end(), same);
    if (listener_->ProcessPurchase(purchase) == PurchaseProcessingResult::Complete) {
        unfinished_.erase(std::remove_if(unfinished_.begin(), unfinished_.end(), same), unfinished_.end());
        Finish(purchase);
    } else if (!known) {
        unfinished_.push_back(purchase);
    }
}

void DesktopPurchaseService::ConfirmPendingPurchase(const std::string& productId) {
    // Matches are taken out first and finished afterwards, since the finish callback may change
    // unfinished_ and break the iteration. Two pending transactions of one product are both
    // confirmed by a single call.
    std::vector<PurchaseRecord> confirmed;
    for (auto it = unfinished_.begin(); it != unfinished_.end();) {
        if (it->productId == productId) {
            confirmed.push_back(*it);
            it = unfinished_.erase(it);
        } else {
            ++it;
        }
    }
    for (const PurchaseRecord& purchase : confirmed) Finish(purchase);
}

void DesktopPurchaseService::Finish(const PurchaseRecord& purchase) {
    // Recorded before the callback, which can therefore already find it in Finished().
    finished_.push_back(purchase);
    if (onFinished_) onFinished_(purchase);
}

void DesktopPurchaseService::RestoreTransactions(std::function<void(bool)> done) {
    // A desktop store keeps no purchases to restore.
    Schedule(0, [done = std::move(done)] {
        if (done) done(true);
    });
}

void DesktopPurchaseService::Schedule(double seconds, std::function<void()> call) {
    timer_.After(seconds, std::move(call));
}
