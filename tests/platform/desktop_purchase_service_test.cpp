// The desktop purchase service as the purchase manager meets it: answers on
// a later frame on the main thread, its catalogue, scripted outcomes, and
// the transactions it keeps until the game says they are done.

#include "platform/desktop_purchase_service.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "engine/core/game_object.h"
#include "engine/ui/text.h"
#include "platform/purchase_panel_presenter.h"
#include "support/engine_fixture.h"

using namespace engine;

namespace {

// Plays the game's side of the purchase service and records what it is told. The service is
// started with product ids and a reference to this listener, and on a later frame hands over the
// store controller through which the tests buy. Results come back as processed records or as
// failures, and the value returned for a record decides whether its transaction is finished or
// kept. With a presenter set, a purchase waits for the panel's answer instead of its script.
class ListenerProbe : public Component, public IPurchaseListener {
    ENGINE_COMPONENT(ListenerProbe)

public:
    void OnInitialized(std::shared_ptr<IStoreController> c, std::shared_ptr<IExtensionProvider> e) override {
        controller = c;
        extensions = e;
    }
    // Both overloads add to one counter, so a failure is seen whichever form the service calls,
    // and calling both would show as two.
    void OnInitializeFailed(InitializationFailureReason) override { ++initFailures; }
    void OnInitializeFailed(InitializationFailureReason, const std::string&) override { ++initFailures; }
    // Returns what the test has set beforehand. Complete finishes the transaction; Pending keeps
    // it in Unfinished until it is confirmed or completed at another start.
    PurchaseProcessingResult ProcessPurchase(const PurchaseRecord& purchase) override {
        processed.push_back(purchase);
        return answer;
    }
    // Both lists grow together, so equal indices belong to the same failure.
    void OnPurchaseFailed(const PurchaseProduct& product, PurchaseFailureReason reason) override {
        failed.push_back(product.id);
        reasons.push_back(reason);
    }

    // Null until a start has succeeded, which is how the tests see that the answer has come.
    std::shared_ptr<IStoreController> controller;
    std::shared_ptr<IExtensionProvider> extensions;
    int initFailures = 0;
    std::vector<PurchaseRecord> processed;
    std::vector<std::string> failed;
    std::vector<PurchaseFailureReason> reasons;
    PurchaseProcessingResult answer = PurchaseProcessingResult::Complete;

protected:
    bool WantsUpdates() const override { return false; }
};

class DesktopPurchaseServiceTest : public testsupport::EngineTest {
protected:
    void SetUp() override {
        EngineTest::SetUp();
        probe_ = GameObject::Create("listener")->AddComponent<ListenerProbe>();
        service_ = std::make_shared<DesktopPurchaseService>();
    }
    // A failed ASSERT leaves this helper but not its caller. Callers wrap it in
    // ASSERT_NO_FATAL_FAILURE, or they would go on with a null controller.
    void Ready() {
        service_->Initialize({"pack.a", "pack.b"}, Ref<IPurchaseListener>(probe_));
        Step(30);
        ASSERT_NE(probe_->controller, nullptr);
    }

    // Not owned here: the component goes with its game object, and the pointer must not be used
    // after that.
    ListenerProbe* probe_ = nullptr;
    std::shared_ptr<DesktopPurchaseService> service_;
};

TEST_F(DesktopPurchaseServiceTest, AnswersTheStartOnALaterFrameWithItsCatalogue) {
    // Zero is the tightest case: even with no delay the answer has to wait for a frame.
    service_->SetInitializeSeconds(0);
    // The empty id in the middle is left out of the catalogue without hiding pack.b behind it.
    service_->Initialize({"pack.a", "", "pack.b"}, Ref<IPurchaseListener>(probe_));
    EXPECT_EQ(probe_->controller, nullptr) << "never inside the call";
    Step(2);
    ASSERT_NE(probe_->controller, nullptr);
    EXPECT_NE(probe_->extensions, nullptr);
    EXPECT_NE(probe_->controller->WithID("pack.b"), nullptr);
    EXPECT_EQ(probe_->controller->WithID(""), nullptr);
    EXPECT_EQ(probe_->controller->WithID("pack.unknown"), nullptr);

    auto failing = std::make_shared<DesktopPurchaseService>();
    failing->SetInitializeFails(true);
    failing->Initialize({"pack.a"}, Ref<IPurchaseListener>(probe_));
    Step(30);
    EXPECT_EQ(probe_->initFailures, 1);
}

TEST_F(DesktopPurchaseServiceTest, PurchasesFollowTheirScripts) {
    ASSERT_NO_FATAL_FAILURE(Ready());
    // pack.a has no script and succeeds by default, so a success and a failure are under way
    // together.
    service_->SetScript("pack.b", {PurchaseOutcome::Fails, 0.1, PurchaseFailureReason::PaymentDeclined});
    probe_->controller->InitiatePurchase("pack.a");
    probe_->controller->InitiatePurchase("pack.b");
    EXPECT_TRUE(probe_->processed.empty());
    Step(60);
    ASSERT_EQ(probe_->processed.size(), 1u);
    EXPECT_EQ(probe_->processed[0].productId, "pack.a");
    EXPECT_EQ(probe_->failed, std::vector<std::string>{"pack.b"});
    // The declined payment leaves no finished transaction, so of two purchases one is counted.
    ASSERT_EQ(service_->Finished().size(), 1u);

    service_->SetScript("pack.a", {PurchaseOutcome::NeverAnswers});
    probe_->controller->InitiatePurchase("pack.a");
    // Ten seconds of frames: the unanswered purchase adds neither a success nor a failure, and
    // both counts stay at 1.
    Step(10 * 60);
    EXPECT_EQ(probe_->processed.size(), 1u);
    EXPECT_EQ(probe_->failed.size(), 1u);
    // Every payment has an id of its own.
    service_->SetScript("pack.b", {});
    // The empty script takes the place of the declining one, so this payment succeeds and gives a
    // second id to compare.
    probe_->controller->InitiatePurchase("pack.b");
    Step(60);
    ASSERT_EQ(probe_->processed.size(), 2u);
    EXPECT_NE(probe_->processed[1].transactionId, probe_->processed[0].transactionId);
}

TEST_F(DesktopPurchaseServiceTest, PendingTransactionsStayUntilConfirmedAndComeAgainAtTheNextStart) {
    ASSERT_NO_FATAL_FAILURE(Ready());
    // Set before the purchase, because the listener returns it at the moment of delivery.
    probe_->answer = PurchaseProcessingResult::Pending;
    probe_->controller->InitiatePurchase("pack.a");
    Step(60);
    ASSERT_EQ(service_->Unfinished().size(), 1u);
    EXPECT_TRUE(service_->Finished().empty());

    // The next start delivers it again.
    probe_->answer = PurchaseProcessingResult::Complete;
    service_->Initialize({"pack.a", "pack.b"}, Ref<IPurchaseListener>(probe_));
    Step(30);
    ASSERT_EQ(probe_->processed.size(), 2u);
    // The repeat carries the transaction id of the first delivery, by which a game can tell it
    // from a new payment.
    EXPECT_EQ(probe_->processed[1].transactionId, probe_->processed[0].transactionId);
    EXPECT_TRUE(service_->Unfinished().empty());

    probe_->answer = PurchaseProcessingResult::Pending;
    probe_->controller->InitiatePurchase("pack.b");
    Step(60);
    // Confirms by product id and takes effect inside the call, with no frame between. Finished
    // then holds two: pack.a from the second start and pack.b from here.
    probe_->controller->ConfirmPendingPurchase("pack.b");
    EXPECT_TRUE(service_->Unfinished().empty());
    EXPECT_EQ(service_->Finished().size(), 2u);
}

TEST_F(DesktopPurchaseServiceTest, ThePanelsCancelIsAFailureAndItsBuyASuccess) {
    ASSERT_NO_FATAL_FAILURE(Ready());
    auto panel = std::make_shared<PurchasePanelPresenter>();
    PurchasePresenter::SetCurrent(panel);
    probe_->controller->InitiatePurchase("pack.a");
    // The panel opens inside InitiatePurchase; it is the answer that takes frames.
    ASSERT_TRUE(panel->IsPresenting());
    Step(10 * 60);
    EXPECT_TRUE(probe_->processed.empty()) << "it waits for the player";
    panel->Cancel();
    Step(2);
    // A cancel has no callback of its own, so a listener has to tell it from a real failure by the
    // reason.
    EXPECT_EQ(probe_->reasons, std::vector<PurchaseFailureReason>{PurchaseFailureReason::UserCancelled});

    probe_->controller->InitiatePurchase("pack.a");
    panel->Confirm();
    Step(60);
    EXPECT_EQ(probe_->processed.size(), 1u);
    // The presenter is set through a static call, not on the service, so it is taken away again
    // here.
    PurchasePresenter::SetCurrent(nullptr);
}

TEST_F(DesktopPurchaseServiceTest, ThePanelNamesAProductAsTheGameDescribesItElseByItsId) {
    ASSERT_NO_FATAL_FAILURE(Ready());
    auto panel = std::make_shared<PurchasePanelPresenter>();
    PurchasePresenter::SetCurrent(panel);
    PurchasePresenter::SetDescriber([](const std::string& id) -> std::optional<ProductDescription> {
        if (id == "pack.a") return ProductDescription{"Pack A", "$1"};
        return std::nullopt;
    });
    // Finds the line anew for each purchase. If it is missing, the text returned matches neither
    // expectation and the test fails with a readable message.
    auto productText = [] {
        GameObject* go = GameObject::Find(std::string(kPurchasePanelName) + "/card/product");
        return go ? go->GetComponent<Text>()->GetText() : std::string("(no product line)");
    };
    probe_->controller->InitiatePurchase("pack.a");
    EXPECT_EQ(productText(), "Pack A for $1");
    panel->Cancel();
    probe_->controller->InitiatePurchase("pack.b");
    EXPECT_EQ(productText(), "pack.b");
    panel->Cancel();
    PurchasePresenter::SetCurrent(nullptr);
}

TEST_F(DesktopPurchaseServiceTest, AGoneListenerHearsNothing) {
    service_->Initialize({"pack.a"}, Ref<IPurchaseListener>(probe_));
    // Destroyed while the answer is still on its way. The service holds the listener through a
    // Ref, which has to show that it is gone.
    GameObject::DestroyImmediate(probe_->GetGameObject());
    Step(30);  // no call into the destroyed listener
    EXPECT_EQ(service_->InitializeCalls(), 1);
}

}  // namespace
