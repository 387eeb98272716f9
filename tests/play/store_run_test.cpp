// The store in the whole game: opened from the main screen's store button,
// its rows laid out from the store table, and what each kind of result
// grants, through the desktop purchase service answering headless.

#include <algorithm>
#include <fstream>
#include <memory>
#include <sstream>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "ads/ad_listener_registry.h"
#include "ads/ads_manager.h"
#include "shell/game_screen_dialog.h"
#include "data/data_storage_manager.h"
#include "data/user_data_container.h"
#include "economy/granted_purchases.h"
#include "economy/props_controller.h"
#include "economy/purchase_manager.h"
#include "economy/store_dialog.h"
#include "economy/store_item_dialog.h"
#include "engine/assets/paths.h"
#include "engine/core/game_object.h"
#include "engine/prefs/preference_store.h"
#include "engine/ui/rect_transform.h"
#include "foundation/game_event_manager.h"
#include "guide/home_story.h"
#include "guide/tip_manager.h"
#include "platform/desktop_purchase_service.h"
#include "platform/purchase_panel_presenter.h"
#include "play/game_driver.h"
#include "puzzle/game_controller.h"
#include "rewards/get_free_coins_dialog.h"
#include "secondmode/game_copy_main.h"
#include "secondmode/gc_map_dialog.h"
#include "engine/ui/ui_object.h"

using namespace engine;

namespace {

using GameEvent = GameConstants::GameEventType;

// Shared ground for the store tests: a save past the first levels, the way into the store, and
// short readers for coins, boosters, tips and the close button. The readers fetch live state on
// each call, so a test stores the old value before it buys and compares afterwards.
class StoreRun : public playtest::GameDriver {
protected:
    void SetUp() override {
        GameDriver::SetUp();
        // The save is written after the base SetUp and before a test starts the game, so the
        // splash loads it. It names no coins, which is why the tests compare against a count taken
        // at run time.
        data_.Write("save.json",
                    nlohmann::json{{"save", {{"version", 2}, {"last_completed_level_number", 5}}}}.dump());
    }

    // The main screen, the purchase service ready, the store open.
    void OpenStore() {
        StartFromSplash();
        if (HomeStory* story = GameObject::FindObjectOfType<HomeStory>()) story->CloseDialog();
        ASSERT_TRUE(FramesUntil([] { return PurchaseManager::IsInitialized(); })) << "the store never got ready";
        // The cast reaches the desktop service's test controls, such as scripts, the catalogue and
        // the finished list. With another service in place it gives null, and the assert stops
        // here. A fatal assert leaves only this helper, so callers wrap OpenStore in
        // ASSERT_NO_FATAL_FAILURE.
        service_ = std::dynamic_pointer_cast<DesktopPurchaseService>(PurchaseService::Current());
        ASSERT_NE(service_, nullptr);
        TapPath("MainCanvas/screens/main/menu/store/plate");
        ASSERT_TRUE(FramesUntil([] { return StoreDialog::GetInstance() != nullptr; }, 60));
        store_ = StoreDialog::GetInstance();
        Step(30);
    }

    // Rows are found by table id, not by place, since places shift when row 2 goes. Null means
    // that no such row is laid out now, and tests use that to prove a row has gone. Look the row
    // up again after a rebuild instead of keeping the pointer.
    StoreItemDialog* Row(int id) {
        for (auto& row : store_->m_storeItemObjs)
            if (auto* item = row ? row->GetComponent<StoreItemDialog>() : nullptr; item && item->m_itemInfo.m_id == id)
                return item;
        return nullptr;
    }
    // A press on the row's own buy button (rows are copies of one template,
    // so this also checks each copy buys its own row).
    void Buy(int id) {
        StoreItemDialog* row = Row(id);
        ASSERT_NE(row, nullptr) << "no row " << id;
        ASSERT_TRUE(row->m_buyBtn) << "row " << id << " has no buy button";
        // The click event is invoked directly, without a pointer tap, so a row need not be
        // scrolled into view to be bought.
        row->m_buyBtn->onClick.Invoke();
    }
    static int Coins() { return GameController::Instance()->Coins(); }
    static int Boosters(int id) { return PropsController::SelectPropsData(id)->m_count; }
    // Up while a purchase is pending; each way a purchase can end, be it paid, failed, refused or
    // timed out, has to lower it again.
    static bool StoreReturn() { return UserDataContainer::GetInstance()->m_adsSetting.m_storeRetureGame; }
    // The close button is hidden while a purchase is pending, so tests wait on it as the sign that
    // the purchase has ended.
    bool CloseShown() { return store_->m_closeObj->ActiveSelf(); }
    // An inactive label counts as no tip, so text left over from an earlier tip is not taken for a
    // new one.
    static std::string Tip() {
        TipManager* tips = TipManager::GetInstance();
        return tips && tips->m_tipsText && tips->m_tipsText->GetGameObject()->ActiveSelf() ? tips->m_tipsText->GetText() : "";
    }
    // The coins on disk, as the next start reads them.
    std::string SavedFile() {
        // The file is opened anew on each call, and one that cannot be opened gives an empty
        // string.
        std::ifstream in(data_.Path() + "/save.json");
        std::stringstream text;
        text << in.rdbuf();
        return text.str();
    }

    std::shared_ptr<DesktopPurchaseService> service_;
    // Not owned, and null until OpenStore has run; Row and CloseShown need it set.
    StoreDialog* store_ = nullptr;
};

// Heights come in the order of the store's own list, so comparing the whole vector checks order,
// spacing and row count together.
std::vector<float> RowHeights(const StoreDialog& store) {
    std::vector<float> ys;
    for (const auto& row : store.m_storeItemObjs) ys.push_back(row->GetComponent<RectTransform>()->AnchoredPosition().y);
    return ys;
}

TEST_F(StoreRun, RowsStand325ApartAndRowTwoGoesOnceAdsAreRemoved) {
    ASSERT_NO_FATAL_FAILURE(OpenStore());
    SaveScreenshot("store");
    const int rows = int(UserDataContainer::GetInstance()->m_storeItemTable.size());
    ASSERT_GE(rows, 6);
    std::vector<float> expected;
    // Places 0, 1 and 2 stand at 1620, 1295 and 970. These are whole numbers that a float holds
    // exactly, so the vectors can be compared without a tolerance.
    for (int place = 0; place < rows; ++place) expected.push_back(1620 - 325.0f * place);
    EXPECT_EQ(RowHeights(*store_), expected);
    EXPECT_TRUE(Row(1)->m_freeObj->ActiveSelf());
    EXPECT_FALSE(Row(1)->m_priceObj->GetGameObject()->ActiveSelf());
    EXPECT_TRUE(Row(2)->m_prizeNoAdsObj->ActiveSelf());
    EXPECT_EQ(Row(3)->m_priceObj->GetText(), "$0.99");
    EXPECT_FALSE(Row(3)->m_propsObj->ActiveSelf()) << "a pack without bonuses hides the panel";
    EXPECT_TRUE(Row(5)->m_propsObj->ActiveSelf());
    EXPECT_EQ(Row(5)->m_propsObj->Child(2)->Child(1)->GetComponent<Text>()->GetText(), "x1");

    store_->OnClickClose();
    // The flag is raised while the store is closed, so it is the reopening that must lay the rows
    // out without row 2.
    AdsManager::GetInstance()->SetRemoveAdsFlag(true);
    store_->OpenDialog();
    // Without row 2 the list starts at 1465 and keeps the 325 step, so the next row stands at
    // 1140. The loop begins at place 1 because the first height is already in, and ends one row
    // short of the full table.
    expected = {1465};
    for (int place = 1; place < rows - 1; ++place) expected.push_back(1465 - 325.0f * place);
    EXPECT_EQ(RowHeights(*store_), expected);
    EXPECT_EQ(Row(2), nullptr);
    EXPECT_EQ(store_->m_contentTrm->SizeDelta().y, 3260);
}

TEST_F(StoreRun, TheBonusTagStandsOnlyOnPacksThatGiveBoostersOnTop) {
    ASSERT_NO_FATAL_FAILURE(OpenStore());
    for (const auto& [id, info] : UserDataContainer::GetInstance()->m_storeItemTable) {
        SCOPED_TRACE("row " + std::to_string(id));
        // An id above zero in either item slot means that the pack carries a booster, so one
        // filled slot is enough for both the tag and the panel.
        const bool bonus = info.m_item1_id > 0 || info.m_item2_id > 0;
        ASSERT_NE(Row(id), nullptr);
        EXPECT_EQ(Row(id)->m_moreObj->ActiveSelf(), bonus);
        EXPECT_EQ(Row(id)->m_propsObj->ActiveSelf(), bonus);
    }
}

TEST_F(StoreRun, TheConfirmPanelNamesWhatTheRowSellsAndItsPrice) {
    ASSERT_NO_FATAL_FAILURE(OpenStore());
    auto panel = std::make_shared<PurchasePanelPresenter>();
    // With a presenter set, a purchase waits for an answer on its panel instead of being settled
    // by the service alone.
    PurchasePresenter::SetCurrent(panel);
    // The three rows cover the three wordings: ad removal alone, coins alone, and coins together
    // with ad removal.
    const struct {
        int row;
        const char* text;
    } cases[] = {{2, "No Ads for $2.99"}, {3, "200 Coins for $0.99"}, {6, "2600 Coins and No Ads for $9.99"}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.row);
        Buy(c.row);
        Step(5);
        ASSERT_TRUE(panel->IsPresenting());
        GameObject* product = GameObject::Find(std::string(kPurchasePanelName) + "/card/product");
        ASSERT_NE(product, nullptr);
        EXPECT_EQ(product->GetComponent<Text>()->GetText(), c.text);
        if (c.row == 3) SaveScreenshot("purchase_panel_named");
        TapPath(std::string(kPurchasePanelName) + "/card/cancel");
        // The next row may be bought only once this cancel has been handled, because a press
        // during a pending purchase is ignored.
        ASSERT_TRUE(FramesUntil([&] { return CloseShown(); }, 60));
    }
    // The current presenter is shared beyond this test, so it is taken down for those that expect
    // headless answers.
    PurchasePresenter::SetCurrent(nullptr);
}

TEST_F(StoreRun, PaidPackFliesTenCoinsFromItsRowAndSavesBeforeTheStoreHearsItIsDone) {
    ASSERT_NO_FATAL_FAILURE(OpenStore());
    const int coins = Coins(), hints = Boosters(2), targets = Boosters(1);
    // The pack and the coin's position are copied before the purchase, so the later checks do not
    // depend on the row still being there or unchanged.
    const DataStruct::StoreItemInfo pack = Row(5)->m_itemInfo;
    const Vec3 from = Row(5)->m_goldImgObj->GetTransform()->Position();
    // What a kill right at the store's finish would leave on disk.
    std::string savedAtFinish;
    std::string prefsAtFinish;
    // The callback runs as the service finishes the transaction and reads both files at that
    // moment. Reading them after the wait would only show that they were saved at some point, not
    // that saving came before finishing.
    service_->SetOnFinished([&](const PurchaseRecord&) {
        savedAtFinish = SavedFile();
        std::ifstream in(PreferenceStore::FilePath());
        std::stringstream text;
        text << in.rdbuf();
        prefsAtFinish = text.str();
    });
    Buy(5);
    EXPECT_TRUE(StoreReturn());
    EXPECT_FALSE(CloseShown()) << "no closing while the store asks";
    // The wait ends on the first frame with a new coin count, early enough for the flying coins to
    // be still at their start.
    ASSERT_TRUE(FramesUntil([&] { return Coins() != coins; }, 120));
    EXPECT_EQ(Coins(), coins + pack.m_golden);
    // The earlier counts were read for boosters 2 and 1, so these two checks rely on the pack
    // listing 2 in its first slot and 1 in its second.
    EXPECT_EQ(Boosters(pack.m_item1_id), hints + pack.m_item1_count);
    EXPECT_EQ(Boosters(pack.m_item2_id), targets + pack.m_item2_count);
    EXPECT_TRUE(CloseShown());
    EXPECT_FALSE(StoreReturn());

    int atRow = 0, flying = 0;
    GameObject* flyLayer = GameObject::Find("MainCanvas/fly_layer");
    for (size_t i = 0; i < flyLayer->ChildCount(); ++i) {
        GameObject* coin = flyLayer->Child(i);
        // Inactive children of the layer are not in flight and must not be counted.
        if (!coin->ActiveSelf()) continue;
        ++flying;
        Vec3 at = coin->GetTransform()->Position();
        // A coin counts as waiting when it is less than one unit from the row's coin on both axes.
        if (std::abs(at.x - from.x) < 1 && std::abs(at.y - from.y) < 1) ++atRow;
    }
    EXPECT_EQ(flying, 10);
    EXPECT_GE(atRow, 9) << "all but the first wait on the row's coin";

    ASSERT_EQ(service_->Finished().size(), 1u);
    EXPECT_TRUE(service_->Unfinished().empty());
    EXPECT_TRUE(GrantedPurchases::Contains(service_->Finished()[0].transactionId));
    EXPECT_NE(savedAtFinish.find(std::to_string(coins + pack.m_golden)), std::string::npos)
        << "the coins were on disk before the transaction finished";
    EXPECT_NE(prefsAtFinish.find(service_->Finished()[0].transactionId), std::string::npos);

    // The store delivers it again (a restore): finished, not paid twice.
    service_->DeliverAgain(service_->Finished()[0]);
    Step(10);
    // The recorded transaction id is what stops a second payment: the finished list grows to two
    // while coins and boosters stay put.
    EXPECT_EQ(Coins(), coins + pack.m_golden);
    EXPECT_EQ(Boosters(pack.m_item1_id), hints + pack.m_item1_count);
    EXPECT_EQ(service_->Finished().size(), 2u);
}

// Two ways to fail are tried in turn, a cancel on the panel and a payment declined by the service.
// Both must end in the same tip, with no coins paid and no transaction finished.
TEST_F(StoreRun, FailedOrCancelledPurchaseGivesTheCloseButtonBackAndNothingElse) {
    ASSERT_NO_FATAL_FAILURE(OpenStore());
    auto panel = std::make_shared<PurchasePanelPresenter>();
    PurchasePresenter::SetCurrent(panel);
    const int coins = Coins();
    Buy(3);
    Step(5);
    ASSERT_TRUE(panel->IsPresenting());
    SaveScreenshot("purchase_panel");
    TapPath(std::string(kPurchasePanelName) + "/card/cancel");
    ASSERT_TRUE(FramesUntil([&] { return CloseShown(); }, 60));
    EXPECT_EQ(Tip(), PurchaseManager::kPaymentFalseTip);
    EXPECT_FALSE(StoreReturn());
    EXPECT_FALSE(PurchaseManager::GetInstance()->m_purchaseInProgress);

    PurchasePresenter::SetCurrent(nullptr);
    // The first tip has to be gone by now, since the second failure shows the same text and could
    // not be told apart from it.
    Step(3 * 60);  // the tip goes
    service_->SetScript("dovik.coins.500", {PurchaseOutcome::Fails, 0.2, PurchaseFailureReason::PaymentDeclined});
    Buy(4);
    ASSERT_TRUE(FramesUntil([&] { return CloseShown(); }, 60));
    EXPECT_EQ(Tip(), PurchaseManager::kPaymentFalseTip);
    EXPECT_EQ(Coins(), coins);
    EXPECT_TRUE(service_->Finished().empty());
}

TEST_F(StoreRun, PurchaseRefusedBeforeItStartsClearsTheStoreReturnFlag) {
    // The catalogue lacks the row's product: the store refuses at once.
    ASSERT_NO_FATAL_FAILURE(OpenStore());
    // Two kinds of refusal are set up: row 4's product is listed but marked false, and row 5's is
    // not listed at all.
    service_->SetCatalogue({{"dovik.coins.200", true}, {"dovik.coins.500", false}});
    const int coins = Coins();
    for (int id : {4, 5}) {
        Step(3 * 60);
        Buy(id);
        // No step lies between the press and these checks, so the refusal must be complete within
        // the click itself, with tip, flag and close button all settled.
        EXPECT_EQ(Tip(), PurchaseManager::kPurchaseFailedTip) << "row " << id;
        EXPECT_FALSE(StoreReturn()) << "no result will come to clear it";
        EXPECT_TRUE(CloseShown());
    }
    // A late result would have shown up in these 60 steps; the empty request list then confirms
    // that the service was never asked.
    Step(60);
    EXPECT_EQ(Coins(), coins);
    EXPECT_TRUE(service_->PurchaseRequests().empty());
}

TEST_F(StoreRun, UnansweredPurchaseTimesOutAndTheNextOneGoesThrough) {
    ASSERT_NO_FATAL_FAILURE(OpenStore());
    service_->SetScript("dovik.coins.200", {PurchaseOutcome::NeverAnswers});
    const int coins = Coins();
    Buy(3);
    // At 60 steps a second this is 30 seconds, and the purchase must still be pending. The wait
    // below allows 31 more, so the timeout has to fall within that span.
    Step(30 * 60);
    Buy(4);  // still waiting: ignored
    EXPECT_EQ(service_->PurchaseRequests().size(), 1u);
    EXPECT_FALSE(CloseShown());
    ASSERT_TRUE(FramesUntil([&] { return CloseShown(); }, 31 * 60));
    EXPECT_FALSE(PurchaseManager::GetInstance()->m_purchaseInProgress);
    EXPECT_EQ(Tip(), PurchaseManager::kTimedOutTip);
    EXPECT_FALSE(StoreReturn());

    // The same press that was ignored during the wait must now go through, which shows that the
    // timeout freed the manager for a new purchase.
    Buy(4);
    ASSERT_TRUE(FramesUntil([&] { return Coins() != coins; }, 120));
    EXPECT_EQ(Coins(), coins + Row(4)->m_itemInfo.m_golden);
}

TEST_F(StoreRun, RemoveAdsRowRemovesAdsAtOnceAndGrantsNothingElse) {
    ASSERT_NO_FATAL_FAILURE(OpenStore());
    const int coins = Coins(), hints = Boosters(2);
    const size_t rows = store_->m_storeItemObjs.size();
    Buy(2);
    ASSERT_TRUE(FramesUntil([] { return AdsManager::GetInstance()->GetRemoveAdsFlag(); }, 120));
    ASSERT_TRUE(DataStorageManager::GetInstance()->SaveData());
    EXPECT_TRUE(DataStorageManager::GetInstance()->SaveData()->m_removeInterAds) << "saved at once";
    EXPECT_EQ(store_->m_storeItemObjs.size(), rows - 1);
    EXPECT_EQ(Row(2), nullptr);
    // Row 3 has moved up to the second place of the shorter list, 1465 - 325 = 1140.
    EXPECT_EQ(Row(3)->GetComponent<RectTransform>()->AnchoredPosition().y, 1140);
    EXPECT_EQ(Coins(), coins);
    EXPECT_EQ(Boosters(2), hints);
}

TEST_F(StoreRun, CoinPackWithAdRemovalPaysAndSavesNowAndDropsRowTwoTwoSecondsLater) {
    ASSERT_NO_FATAL_FAILURE(OpenStore());
    const DataStruct::StoreItemInfo pack = Row(6)->m_itemInfo;
    ASSERT_TRUE(pack.m_removeAds);
    const int coins = Coins();
    Buy(6);
    ASSERT_TRUE(FramesUntil([&] { return Coins() != coins; }, 120));
    EXPECT_EQ(Coins(), coins + pack.m_golden);
    EXPECT_TRUE(AdsManager::GetInstance()->GetRemoveAdsFlag());
    EXPECT_TRUE(DataStorageManager::GetInstance()->SaveData()->m_removeInterAds)
        << "quitting now keeps what was paid for";
    // Coins, flag and save are already done here, but row 2 stays for two seconds. It must still
    // be there after 60 steps and be gone after 135, on either side of the 120 that two seconds
    // take.
    EXPECT_NE(Row(2), nullptr);
    Step(60);
    EXPECT_NE(Row(2), nullptr);
    Step(75);
    EXPECT_EQ(Row(2), nullptr);
    EXPECT_EQ(Coins(), coins + pack.m_golden) << "the rebuild grants nothing";
}

TEST_F(StoreRun, BackKeyClosesTheStoreAndItsRowsGo) {
    ASSERT_NO_FATAL_FAILURE(OpenStore());
    // The hub must hold the store as its shown dialog before the back key is pressed.
    EXPECT_EQ(GameScreenDialog::GetInstance()->m_showDialog.Get(), store_->GetGameObject());
    PressBack();
    Step(2);
    EXPECT_FALSE(store_->GetGameObject()->ActiveSelf());
    EXPECT_TRUE(store_->m_storeItemObjs.empty());
    // The video row listens for the reward of this placement. If its listener stayed behind, a
    // later reward would be sent to a destroyed row.
    EXPECT_FALSE(AdListenerRegistry::HasRewardListener(AdPlacement::APD_GET_GOLD_STORE_ADS))
        << "destroyed rows leave the ad registry";
}

TEST_F(StoreRun, StraySuccessEventGrantsNothing) {
    ASSERT_NO_FATAL_FAILURE(OpenStore());
    const int coins = Coins(), hints = Boosters(2);
    // The chosen row and the success event are made to look like a real purchase, but no purchase
    // was started. The event alone must not pay out.
    StoreDialog::m_chooseStoreItemInfo = Row(5)->m_itemInfo;
    GameEventManager::Send(GameEvent::ERT_BUY_STORE_ITEM_SUCCESS,
                           GameEventManager::MakeArgs({Row(5)->m_itemInfo.m_itemIDInStore}));
    Step(10);
    EXPECT_EQ(Coins(), coins);
    EXPECT_EQ(Boosters(2), hints);
}

TEST_F(StoreRun, ProductTheStoreDoesNotKnowShowsPurchaseFailedAndGrantsNothing) {
    ASSERT_NO_FATAL_FAILURE(OpenStore());
    // A row whose product the store's catalogue lacks.
    DataStruct::StoreItemInfo stray = Row(3)->m_itemInfo;
    stray.m_itemIDInStore = "dovik.not.in.catalogue";
    // Only the product id changes. The row keeps id 3, so Buy(3) still finds it and now asks for a
    // product that the catalogue lacks.
    Row(3)->LoadData(stray);
    const int coins = Coins();
    Buy(3);
    EXPECT_EQ(Tip(), PurchaseManager::kPurchaseFailedTip);
    // And a result for a product the catalogue lacks, that nobody asked for.
    service_->DeliverAgain({"dovik.not.in.catalogue", "unasked-1", ""});
    Step(30);
    EXPECT_EQ(Coins(), coins);
    EXPECT_EQ(service_->Unfinished().size(), 1u) << "the store keeps what was not granted";
}

// The game was killed after the store took the money and before the game
// heard of it: the store delivers the payment again at the next start.
TEST_F(StoreRun, PaymentsDeliveredAgainAtStartAreGrantedOnceWithoutOpeningTheStore) {
    // This replaces the fixture's save before the game starts and sets a known base of 100 coins
    // for the sums below.
    data_.Write("save.json",
                nlohmann::json{{"save", {{"version", 2}, {"coins", 100}, {"last_completed_level_number", 5}}}}.dump());
    // The id is recorded as granted in advance, standing for a kill that came after the grant but
    // before the store was told.
    GrantedPurchases::Add("earlier-granted");
    auto service = std::dynamic_pointer_cast<DesktopPurchaseService>(PurchaseService::Current());
    ASSERT_NE(service, nullptr);
    struct Case {
        PurchaseRecord purchase;
        // Holds the expected end for both records: whether the service lists the transaction as
        // finished and whether the game has noted it as granted. The two must agree in each case.
        bool finished;
    };
    const Case cases[] = {
        {{"dovik.coins.500", "earlier-paid", ""}, true},        // paid, never granted: granted now
        {{"dovik.coins.200", "earlier-granted", ""}, true},     // granted before the kill: finished, unpaid
        {{"dovik.not.in.catalogue", "earlier-unknown", ""}, false},  // refused, kept by the store
    };
    // The payments are queued before the splash, so they are already waiting when the game first
    // meets the service.
    for (const Case& c : cases) service->KeepUnfinished(c.purchase);

    StartFromSplash();
    // Two of the three can finish, the new payment and the one granted before; the unknown product
    // stays unfinished.
    ASSERT_TRUE(FramesUntil([&] { return service->Finished().size() == 2; }, 600));
    const DataStruct::StoreItemInfo* pack = UserDataContainer::FindRow(UserDataContainer::GetInstance()->m_storeItemTable, 4);
    ASSERT_NE(pack, nullptr);
    ASSERT_EQ(pack->m_itemIDInStore, "dovik.coins.500");
    // Only the 500 pack adds to the base. Had the 200 pack been paid again, the sum would be too
    // high.
    EXPECT_EQ(Coins(), 100 + pack->m_golden);
    EXPECT_EQ(Boosters(pack->m_item1_id), pack->m_item1_count) << "the bonus booster; a fresh player has none";
    for (const Case& c : cases) {
        SCOPED_TRACE(c.purchase.transactionId);
        const auto& done = service->Finished();
        EXPECT_EQ(std::any_of(done.begin(), done.end(),
                              [&](const PurchaseRecord& r) { return r.transactionId == c.purchase.transactionId; }),
                  c.finished);
        EXPECT_EQ(GrantedPurchases::Contains(c.purchase.transactionId), c.finished);
    }
    ASSERT_EQ(service->Unfinished().size(), 1u);
    EXPECT_EQ(service->Unfinished()[0].transactionId, "earlier-unknown");
    EXPECT_NE(SavedFile().find(std::to_string(100 + pack->m_golden)), std::string::npos) << "the coins are on disk";

    // A restore delivers it once more: nothing more is paid.
    service->DeliverAgain(cases[0].purchase);
    Step(10);
    EXPECT_EQ(Coins(), 100 + pack->m_golden);
    EXPECT_EQ(service->Finished().size(), 3u);
}

TEST_F(StoreRun, CoinsBoughtOverTheSecondModesMapCountUpOnItsCoinText) {
    ASSERT_NO_FATAL_FAILURE(OpenStore());
    // A bare map with just a coin text stands in for the real dialog, and handing it to the second
    // mode makes it the map that the purchase has to update.
    GameObject* map = CreateUIObject("gc_map", GameObject::Find("MainCanvas"));
    auto* mapDialog = map->AddComponent<GcMapDialog>();
    mapDialog->m_coinsNumext = CreateUIObject("coins", map)->AddComponent<Text>();
    GameCopyMain::GetInstance()->m_gcMapDialog = map;
    const int coins = Coins();
    Buy(3);
    ASSERT_TRUE(FramesUntil([&] { return Coins() != coins; }, 120));
    // The text counts up over time, so it is compared only after 40 more steps, when it must have
    // reached the full amount.
    Step(40);
    EXPECT_EQ(mapDialog->m_coinsNumext->GetText(), std::to_string(Coins()));
}

class StoreVideoRun : public StoreRun {
protected:
    void SetUp() override {
        StoreRun::SetUp();
        // Video ads are filled for this fixture only. The flag is set before OpenStore starts the
        // game, and the test then waits until a reward video is ready.
        adsFilled_ = true;
    }
};

TEST_F(StoreVideoRun, VideoRowPays25AndClosingThenShowsNoFreeCoinsOffer) {
    ASSERT_NO_FATAL_FAILURE(OpenStore());
    ASSERT_TRUE(FramesUntil([] { return AdsManager::GetInstance()->IsRewardVideoReady(); }));
    const int coins = Coins();
    Buy(1);
    // The free row pays only after its video, so the limit is 1800 steps instead of the 120 given
    // to a paid pack.
    ASSERT_TRUE(FramesUntil([&] { return Coins() != coins; }, 30 * 60));
    EXPECT_EQ(Coins(), coins + StoreItemDialog::kVideoCoins);
    EXPECT_TRUE(store_->m_playAdsMark);
    EXPECT_FALSE(StoreReturn());
    store_->OnClickClose();
    Step(2);
    auto* offer = GameObject::FindObjectOfType<GetFreeCoinsDialog>(true);
    ASSERT_NE(offer, nullptr);
    EXPECT_FALSE(offer->GetGameObject()->ActiveSelf());

    // The mark left by the video covers one visit only. Opening the store again must drop it, so
    // that closing without a video brings up the offer.
    store_->OpenDialog();
    Step(2);
    store_->OnClickClose();
    EXPECT_TRUE(offer->GetGameObject()->ActiveSelf()) << "no video this time: the offer shows";
}

}  // namespace
