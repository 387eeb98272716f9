// PurchaseManager between the store and the purchase service: when the
// service is ready, one purchase at a time, the events and analytics of
// each answer, and goods only behind a result it is processing.

#include "economy/purchase_manager.h"

#include <gtest/gtest.h>

#include <algorithm>

#include <any>
#include <memory>
#include <string>
#include <vector>

#include "economy/granted_purchases.h"
#include "engine/core/game_object.h"
#include "engine/prefs/preference_store.h"
#include "engine/ui/text.h"
#include "engine/ui/ui_object.h"
#include "foundation/game_event_manager.h"
#include "guide/tip_manager.h"
#include "platform/desktop_purchase_service.h"
#include "support/analytics_probe.h"
#include "support/engine_fixture.h"

using namespace engine;
using engine::PreferenceStore;
using GameEvent = GameConstants::GameEventType;

namespace {

// Stands where the store does: hears both results, claims what it may.
class ResultProbe : public Component, public GameEventManager::IEventReceiver {
    ENGINE_COMPONENT(ResultProbe)

public:
    // Notes each event as "success " or "failure " plus the id from the first argument. Missing or
    // empty arguments give an empty id. The first argument must hold a std::string, or the
    // any_cast throws.
    void OnEvent(GameEventManager::EventType type, const GameEventManager::EventArgs& args) override {
        std::string id = args && !args->empty() ? std::any_cast<std::string>(args->front()) : "";
        events.push_back((type == GameEvent::ERT_BUY_STORE_ITEM_SUCCESS ? "success " : "failure ") + id);
        // Remembers how many analytics events were out when the result arrived, which lets a test
        // tell whether the result or its analytics came first.
        analyticsAtEvent = analytics ? analytics->Sent().size() : 0;
        // The claim is made inside the event because ClaimGrant answers true only while the
        // manager is processing that result. A failure is never claimed.
        if (claim && type == GameEvent::ERT_BUY_STORE_ITEM_SUCCESS)
            claimed.push_back(PurchaseManager::GetInstance()->ClaimGrant(id));
    }

    std::vector<std::string> events;
    std::vector<bool> claimed;
    // When false, the probe hears a success but does not claim it, like a store that hands out no
    // goods.
    bool claim = true;
    testsupport::AnalyticsProbe* analytics = nullptr;
    size_t analyticsAtEvent = 0;

protected:
    bool WantsUpdates() const override { return false; }
};

// Sets the manager between a recording receiver and the desktop purchase service, with a tip label
// and an analytics probe to watch what else it does. The event manager is added before the probe
// registers with it, and the probe is registered before the manager exists, so no result can go
// unheard.
class PurchaseManagerTest : public testsupport::EngineTest {
protected:
    void SetUp() override {
        EngineTest::SetUp();
        analytics_.Install();
        GameObject* services = GameObject::Create("services");
        services->AddComponent<GameEventManager>();
        GameObject* tipRoot = CreateUIObject("tips");
        tips_ = tipRoot->AddComponent<TipManager>();
        tips_->m_tipsText = CreateUIObject("label", tipRoot)->AddComponent<Text>();
        probe_ = services->AddComponent<ResultProbe>();
        probe_->analytics = &analytics_;
        GameEventManager::Register(GameEvent::ERT_BUY_STORE_ITEM_SUCCESS, probe_);
        GameEventManager::Register(GameEvent::ERT_BUY_STORE_ITEM_FAISE, probe_);
        manager_ = services->AddComponent<PurchaseManager>();
        // The cast gives null for a service of another kind; the tests use service_ unchecked and
        // so rely on the desktop one being current.
        service_ = std::dynamic_pointer_cast<DesktopPurchaseService>(PurchaseService::Current());
        Step();
    }
    // Starts the service with two products and gives it thirty steps to answer. A failed ASSERT
    // leaves only this helper, which is why callers wrap it in ASSERT_NO_FATAL_FAILURE.
    void Ready() {
        manager_->Initialize({"pack.a", "pack.b"});
        Step(30);
        ASSERT_TRUE(PurchaseManager::IsInitialized());
    }
    // A hidden label counts as no tip, whatever text it still holds, so an empty string means that
    // nothing is shown.
    std::string Tip() const {
        return tips_->m_tipsText->GetGameObject()->ActiveSelf() ? tips_->m_tipsText->GetText() : "";
    }

    testsupport::AnalyticsProbe analytics_;
    TipManager* tips_ = nullptr;
    ResultProbe* probe_ = nullptr;
    PurchaseManager* manager_ = nullptr;
    std::shared_ptr<DesktopPurchaseService> service_;
};

TEST_F(PurchaseManagerTest, BeforeTheServiceIsReadyEveryPurchaseFailsWithoutAnEvent) {
    // An empty product list never reaches the service, so the purchase below meets a manager that
    // is not ready.
    manager_->Initialize({});
    EXPECT_EQ(service_->InitializeCalls(), 0) << "nothing to sell";
    manager_->BuyProductByID("pack.a");
    EXPECT_EQ(Tip(), PurchaseManager::kPurchaseFailedTip);
    EXPECT_TRUE(probe_->events.empty());
    // The press is counted even though the purchase is refused.
    EXPECT_EQ(analytics_.Sent(), std::vector<std::string>{"buy_pack.a"});

    ASSERT_NO_FATAL_FAILURE(Ready());
    manager_->Initialize({"pack.a"});
    // Counts the starts that reached the service: the empty list gave none, Ready gave one and the
    // repeated call adds none.
    EXPECT_EQ(service_->InitializeCalls(), 1) << "once ready, a second start changes nothing";
}

TEST_F(PurchaseManagerTest, OnePurchaseAtATimeAndItsSuccessComesBeforeItsAnalytics) {
    ASSERT_NO_FATAL_FAILURE(Ready());
    manager_->BuyProductByID("pack.a");
    // Pressed while pack.a still waits for its answer. Its only trace is the "buy_pack.b"
    // analytics event: no request, no tip and no result.
    manager_->BuyProductByID("pack.b");
    EXPECT_EQ(service_->PurchaseRequests(), std::vector<std::string>{"pack.a"});
    EXPECT_EQ(Tip(), "") << "the second press is ignored silently";
    Step(60);
    EXPECT_EQ(probe_->events, std::vector<std::string>{"success pack.a"});
    EXPECT_EQ(probe_->claimed, std::vector<bool>{true});
    EXPECT_EQ(analytics_.Sent(), (std::vector<std::string>{"buy_pack.a", "buy_pack.b", "PurchaseSuccess"}));
    // Two events, the presses, were out when the success arrived. "PurchaseSuccess" is the third,
    // so it was sent after the goods were claimed.
    EXPECT_EQ(probe_->analyticsAtEvent, 2u);
    EXPECT_FALSE(manager_->m_purchaseInProgress);
    // Finished with the service because the probe claimed the grant during the event.
    ASSERT_EQ(service_->Finished().size(), 1u);

    // The answer has cleared m_purchaseInProgress, so the product ignored before can be bought
    // now.
    manager_->BuyProductByID("pack.b");
    Step(60);
    EXPECT_EQ(probe_->events.back(), "success pack.b");
}

TEST_F(PurchaseManagerTest, AResultNobodyGrantsStaysUnfinishedWithTheStore) {
    ASSERT_NO_FATAL_FAILURE(Ready());
    probe_->claim = false;
    manager_->BuyProductByID("pack.a");
    Step(60);
    EXPECT_EQ(probe_->events.size(), 1u);
    // The success was announced but not claimed. Finishing it anyway would lose a payment without
    // goods, so it has to stay in the unfinished list.
    EXPECT_TRUE(service_->Finished().empty());
    EXPECT_EQ(service_->Unfinished().size(), 1u);
    EXPECT_FALSE(manager_->ClaimGrant("pack.a")) << "nothing is held once processing ended";
}

TEST_F(PurchaseManagerTest, FailureShowsItsTipAndSendsTheFailureEvent) {
    ASSERT_NO_FATAL_FAILURE(Ready());
    service_->SetDefaultScript({PurchaseOutcome::Fails, 0.1, PurchaseFailureReason::UserCancelled});
    manager_->BuyProductByID("pack.b");
    Step(60);
    // The failure event carries no product id, hence nothing after the space.
    EXPECT_EQ(probe_->events, std::vector<std::string>{"failure "});
    EXPECT_EQ(Tip(), PurchaseManager::kPaymentFalseTip);
    EXPECT_EQ(analytics_.Sent().back(), "PurchaseFailed");
    EXPECT_FALSE(manager_->m_purchaseInProgress);
}

TEST_F(PurchaseManagerTest, TheTestSwitchGrantsAtOnceWithoutTheService) {
    // Ready is not called, so the switch is seen to work with a service that was never started.
    // The claim still succeeds, which lets the receiver take the same path as for a paid result,
    // but no "PurchaseSuccess" is sent.
    manager_->m_grantAtOnce = true;
    manager_->BuyProductByID("anything");
    EXPECT_EQ(probe_->events, std::vector<std::string>{"success anything"});
    EXPECT_EQ(probe_->claimed, std::vector<bool>{true});
    EXPECT_FALSE(manager_->m_purchaseInProgress);
    EXPECT_EQ(analytics_.Sent(), std::vector<std::string>{"buy_anything"});
}

// What the store delivers without a request in this run: a payment from
// before a kill, a restore.
class UnaskedDeliveryTest : public PurchaseManagerTest {
protected:
    void SetUp() override {
        PurchaseManagerTest::SetUp();
        // The ledger is kept in the preferences and so outlasts a test. A transaction id left from
        // an earlier run would be taken as already granted.
        PreferenceStore::DeleteKey(GrantedPurchases::kPrefKey);
    }
    void TearDown() override {
        PreferenceStore::DeleteKey(GrantedPurchases::kPrefKey);
        PurchaseManagerTest::TearDown();
    }
    // Searches by transaction id, since the same product can be bought in more than one
    // transaction.
    bool Finished(const std::string& transaction) const {
        const auto& done = service_->Finished();
        return std::any_of(done.begin(), done.end(),
                           [&](const PurchaseRecord& r) { return r.transactionId == transaction; });
    }
};

TEST_F(UnaskedDeliveryTest, KnownProductIsGrantedOnceLedgerOnesAreFinishedUnpaidUnknownOnesRefused) {
    struct Case {
        const char* what;
        PurchaseRecord purchase;
        bool inLedger;
        std::vector<std::string> events;
        bool finished;
    };
    const Case cases[] = {
        {"a known product", {"pack.a", "t-known", ""}, false, {"success pack.a"}, true},
        {"a transaction granted before", {"pack.b", "t-granted", ""}, true, {}, true},
        {"a product the store does not sell", {"pack.gone", "t-unknown", ""}, false, {}, false},
    };
    ASSERT_NO_FATAL_FAILURE(Ready());
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // Entered before the delivery, as if the goods had been handed out in an earlier run.
        if (c.inLedger) GrantedPurchases::Add(c.purchase.transactionId);
        probe_->events.clear();
        probe_->claimed.clear();
        service_->DeliverAgain(c.purchase);
        Step(5);
        EXPECT_EQ(probe_->events, c.events);
        EXPECT_EQ(Finished(c.purchase.transactionId), c.finished);
        // One flag serves both checks: a finished transaction is in the ledger and the refused one
        // is in neither place. In the second case the entry was there beforehand.
        EXPECT_EQ(GrantedPurchases::Contains(c.purchase.transactionId), c.finished);
        EXPECT_FALSE(manager_->m_purchaseInProgress);

        // Delivered once more: never a second grant.
        probe_->events.clear();
        // The first product is now stopped by the ledger entry that its own grant made, the
        // unknown one again because it is not sold.
        service_->DeliverAgain(c.purchase);
        Step(5);
        EXPECT_TRUE(probe_->events.empty());
    }
    EXPECT_EQ(service_->Unfinished().size(), 1u) << "the unknown product stays with the store";
    // One warning for each of the two deliveries of pack.gone.
    EXPECT_EQ(log_.Count(engine::LogLevel::Warning, {"pack.gone", "does not sell"}), 2);
}

TEST_F(UnaskedDeliveryTest, DeliveredAtStartBeforeTheStoreIsUpIsGrantedOnceItIs) {
    // The store of the main scene is not there yet when the service starts.
    GameEventManager::Unregister(GameEvent::ERT_BUY_STORE_ITEM_SUCCESS);
    // Placed with the service before it starts, so the delivery comes during Ready, when no
    // receiver for a success is registered.
    service_->KeepUnfinished({"pack.a", "t-before-kill", ""});
    ASSERT_NO_FATAL_FAILURE(Ready());
    Step(10);
    EXPECT_TRUE(probe_->events.empty());
    EXPECT_FALSE(Finished("t-before-kill")) << "kept with the store until it can be granted";

    GameEventManager::Register(GameEvent::ERT_BUY_STORE_ITEM_SUCCESS, probe_);
    // The test makes no further call to the manager. Two steps with a receiver in place must be
    // enough for the waiting delivery to go out.
    Step(2);
    EXPECT_EQ(probe_->events, std::vector<std::string>{"success pack.a"});
    EXPECT_EQ(probe_->claimed, std::vector<bool>{true});
    EXPECT_TRUE(Finished("t-before-kill"));
    EXPECT_TRUE(service_->Unfinished().empty());
    EXPECT_TRUE(GrantedPurchases::Contains("t-before-kill"));
    // More frames must not repeat the grant, now that the transaction is finished and in the
    // ledger.
    Step(10);
    EXPECT_EQ(probe_->events.size(), 1u);
}

}  // namespace
