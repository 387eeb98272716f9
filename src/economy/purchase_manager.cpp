/*
 * Carries a purchase from the buy request to the store's answer. A request is noted in asked_, and
 * its answer comes back through ProcessPurchase or OnPurchaseFailed, or Update times it out.
 * ProcessPurchase puts the product id in grantable_ and sends the success event; the receiver must
 * take it with ClaimGrant during that Send, which is how the manager learns whether to answer
 * Complete or Pending. Deliveries nobody requested are granted the same way, or wait in held_
 * until a receiver is registered.
 */
#include "economy/purchase_manager.h"

#include <algorithm>

#include "data/save_manager.h"
#include "data/user_data_container.h"
#include "economy/granted_purchases.h"
#include "economy/store_dialog.h"
#include "engine/core/log.h"
#include "engine/core/time.h"
#include "engine/core/world.h"
#include "foundation/game_event_manager.h"
#include "guide/tip_manager.h"
#include "platform/purchase_service.h"
#include "services/analysis_event_manager.h"
#include "services/log_instance.h"

using GameEvent = GameConstants::GameEventType;

PurchaseManager::ServiceHandles& PurchaseManager::Handles() {
    static ServiceHandles handles;
    // The static initialiser runs once, on the first call, so the reset hook is registered a
    // single time; the comma expression just supplies the true that hooked stores.
    static const bool hooked = (engine::World::AddResetHook([] { handles = {}; }), true);
    (void)hooked;
    return handles;
}

void PurchaseManager::Start() {
    if (!m_initializeOnStart) return;
    if (UserDataContainer* user = UserDataContainer::GetInstance()) Initialize(user->m_storeIDList);
}

void PurchaseManager::Update() {
    // Checked ahead of the progress test, because held deliveries wait for a receiver whether or
    // not a purchase is running.
    if (!held_.empty() && GameEventManager::HasReceiver(GameEvent::ERT_BUY_STORE_ITEM_SUCCESS)) GrantHeld();
    if (!m_purchaseInProgress) return;
    // Real time: a store's dialog runs while the game is paused.
    waited_ += engine::Time::UnscaledDeltaTime();
    if (waited_ < kPurchaseTimeoutSeconds) return;
    LogInstance::Log("PurchaseManager: no answer from the store; the purchase is given up", 1);
    // Unblocks the next purchase but leaves the product in asked_, so a late ProcessPurchase still
    // follows the requested path.
    EndPurchase();
    ShowPurchaseTip(kTimedOutTip, true);
    // The store gets its close button back; a late answer is still granted.
    GameEventManager::Send(GameEvent::ERT_BUY_STORE_ITEM_FAISE);
}

void PurchaseManager::Initialize(const std::vector<std::string>& productIds) {
    if (Handles().controller || Handles().extensions || productIds.empty()) return;
    LogInstance::Log("PurchaseManager::Initialize start", 1);
    std::shared_ptr<PurchaseService> service = PurchaseService::Current();
    if (!service) {
        LogInstance::Log("PurchaseManager::Initialize error", 1);
        return;
    }
    service->Initialize(productIds, engine::Ref<IPurchaseListener>(this));
}

void PurchaseManager::BuyProductByID(const std::string& productId) {
    AnalysisEventManager::Send("buy_" + productId);
    LogInstance::Log("start store buy " + productId, 1);
    if (m_grantAtOnce) {
        grantable_ = productId;
        GameEventManager::Send(GameEvent::ERT_BUY_STORE_ITEM_SUCCESS, GameEventManager::MakeArgs({productId}));
        grantable_.reset();
        return;
    }
    if (IsInitialized()) {
        if (m_purchaseInProgress) return;
        const PurchaseProduct* product = Handles().controller->WithID(productId);
        if (product && product->availableToPurchase) {
            // All of this is set before InitiatePurchase: if the controller answers inside that
            // call, ProcessPurchase has to find the product in asked_, and setting the progress
            // flag afterwards would undo its EndPurchase and block buying until the timeout.
            asked_.push_back(productId);
            m_purchaseInProgress = true;
            waited_ = 0;
            if (StoreDialog* store = StoreDialog::GetInstance()) store->SetCloseBtnMark(false);
            Handles().controller->InitiatePurchase(productId);
            return;
        }
        if (!product) engine::Log::Warning("PurchaseManager: the store does not sell \"" + productId + "\".");
    }
    // Reached when the service is not initialised, does not know the product or has it
    // unavailable; the progress flag stays false, which StoreItemDialog reads as a refusal.
    ShowPurchaseTip(kPurchaseFailedTip, true);
}

void PurchaseManager::RestorePurchases() {
    // Only iPhone and macOS players restore, through the store's extension;
    // every other platform, the desktop among them, has nothing to restore.
    if (!IsInitialized()) return;
}

void PurchaseManager::DoConfirmPendingPurchaseByID(const std::string& productId) {
    if (!IsInitialized()) return;
    const PurchaseProduct* product = Handles().controller->WithID(productId);
    if (!product || !product->availableToPurchase || !m_purchaseInProgress) return;
    Handles().controller->ConfirmPendingPurchase(productId);
    EndPurchase();
}

void PurchaseManager::ShowPurchaseTip(const std::string& text, bool show) {
    if (!show) return;
    if (TipManager* tips = TipManager::GetInstance()) tips->ShowTips(text, kTipSeconds);
}

// A mismatched id leaves the grant in place for the right claimant; a match empties it, and
// GrantThroughStore takes the empty slot as the sign that the goods were granted.
bool PurchaseManager::ClaimGrant(const std::string& productId) {
    if (!grantable_ || *grantable_ != productId) return false;
    grantable_.reset();
    return true;
}

void PurchaseManager::OnInitialized(std::shared_ptr<IStoreController> controller,
                                    std::shared_ptr<IExtensionProvider> extensions) {
    Handles().controller = std::move(controller);
    Handles().extensions = std::move(extensions);
}

void PurchaseManager::OnInitializeFailed(InitializationFailureReason) {}

void PurchaseManager::OnInitializeFailed(InitializationFailureReason, const std::string&) {}

PurchaseProcessingResult PurchaseManager::ProcessPurchase(const PurchaseRecord& purchase) {
    // The goods and the record that they were granted land in one write.
    SaveManager::CommitScope together;
    const std::string& id = purchase.productId;
    // Tested before asked_ is touched, so a repeat delivery of a recorded transaction neither pays
    // again nor uses up an open request for the same product.
    if (GrantedPurchases::Contains(purchase.transactionId)) {
        LogInstance::Log("PurchaseManager: " + id + " of transaction " + purchase.transactionId +
                             " was granted before; finished without a second grant", 1);
        return PurchaseProcessingResult::Complete;
    }
    // One entry is consumed per answer. After a timeout and a second try asked_ can hold the same
    // id twice; the first answer removes one and the other still matches a later answer.
    auto asked = std::find(asked_.begin(), asked_.end(), id);
    if (asked == asked_.end()) {
        if (!Handles().controller || !Handles().controller->WithID(id)) {
            engine::Log::Warning("PurchaseManager: a purchase of \"" + id +
                                 "\" arrived for a product the store does not sell; nothing is granted and the "
                                 "store keeps it.");
            return PurchaseProcessingResult::Pending;
        }
        if (GameEventManager::HasReceiver(GameEvent::ERT_BUY_STORE_ITEM_SUCCESS))
            return GrantDelivered(purchase) ? PurchaseProcessingResult::Complete : PurchaseProcessingResult::Pending;
        // Delivered at start, before the main scene: granted once it is up.
        auto same = [&](const PurchaseRecord& r) { return r.transactionId == purchase.transactionId; };
        // A transaction delivered twice while waiting is kept once, by its transaction id; two
        // transactions of one product are both kept.
        if (std::none_of(held_.begin(), held_.end(), same)) held_.push_back(purchase);
        return PurchaseProcessingResult::Pending;
    }
    asked_.erase(asked);
    const bool granted = GrantThroughStore(id);
    AnalysisEventManager::Send("PurchaseSuccess");
    // Ended before the result is looked at, so a purchase nobody granted does not keep the next
    // one blocked.
    EndPurchase();
    if (!granted) {
        engine::Log::Warning("PurchaseManager: nothing granted the purchase of \"" + id +
                             "\"; the store keeps it unfinished.");
        return PurchaseProcessingResult::Pending;
    }
    // Saved before the store hears the transaction is done.
    GrantedPurchases::Add(purchase.transactionId);
    return PurchaseProcessingResult::Complete;
}

// Relies on Send running the receivers before it returns: the slot is read straight afterwards and
// then cleared, so an unclaimed grant cannot be taken by a later event.
bool PurchaseManager::GrantThroughStore(const std::string& productId) {
    grantable_ = productId;
    GameEventManager::Send(GameEvent::ERT_BUY_STORE_ITEM_SUCCESS, GameEventManager::MakeArgs({productId}));
    // Still held: nobody granted it.
    const bool granted = !grantable_.has_value();
    grantable_.reset();
    return granted;
}

bool PurchaseManager::GrantDelivered(const PurchaseRecord& purchase) {
    const std::string& id = purchase.productId;
    LogInstance::Log("PurchaseManager: " + id + " of transaction " + purchase.transactionId +
                         " came from the store unasked; it is granted", 1);
    if (!GrantThroughStore(id)) {
        engine::Log::Warning("PurchaseManager: nothing granted the purchase of \"" + id +
                             "\" that the store delivered again; the store keeps it unfinished.");
        return false;
    }
    AnalysisEventManager::Send("PurchaseSuccess");
    GrantedPurchases::Add(purchase.transactionId);
    return true;
}

void PurchaseManager::GrantHeld() {
    std::vector<PurchaseRecord> held;
    // Taking the list out first lets a delivery that arrives during a grant join a fresh held_
    // without disturbing the loop. A failed one is not put back, so it is not retried each frame
    // but waits for the store to deliver it again.
    held.swap(held_);
    // The store finishes by product: one whose grant failed keeps them all.
    std::vector<std::string> granted, kept;
    for (const PurchaseRecord& purchase : held) {
        const bool done = GrantedPurchases::Contains(purchase.transactionId) || GrantDelivered(purchase);
        (done ? granted : kept).push_back(purchase.productId);
    }
    std::sort(granted.begin(), granted.end());
    granted.erase(std::unique(granted.begin(), granted.end()), granted.end());
    // Example: product a is held as t1 and t2, and b as t3; t2 fails. Then granted is {a, b}, kept
    // is {a}, and just b is confirmed, because confirming a would finish t2 as well.
    for (const std::string& id : granted)
        if (Handles().controller && std::find(kept.begin(), kept.end(), id) == kept.end())
            Handles().controller->ConfirmPendingPurchase(id);
}

void PurchaseManager::OnPurchaseFailed(const PurchaseProduct& product, PurchaseFailureReason) {
    auto asked = std::find(asked_.begin(), asked_.end(), product.id);
    if (asked != asked_.end()) asked_.erase(asked);
    EndPurchase();
    ShowPurchaseTip(kPaymentFalseTip, true);
    GameEventManager::Send(GameEvent::ERT_BUY_STORE_ITEM_FAISE);
    AnalysisEventManager::Send("PurchaseFailed");
}

void PurchaseManager::EndPurchase() {
    m_purchaseInProgress = false;
    waited_ = 0;
}
