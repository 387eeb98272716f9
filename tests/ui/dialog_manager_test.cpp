// The dialog manager: both dialogs hidden at its start, opened through
// their own components with the placement handed on.

#include "ads/ads_manager.h"
#include "engine/core/game_object.h"
#include "rewards/get_free_coins_dialog.h"
#include "rewards/gift_box_dialog.h"
#include "support/engine_fixture.h"
#include "ui/dialog_manager.h"

using engine::GameObject;
using engine::LogLevel;

namespace {

class DialogManagerTest : public testsupport::EngineTest {
protected:
    void SetUp() override {
        EngineTest::SetUp();
        GameObject* holder = GameObject::Create("dialogs");
        // The holder stays inactive while the fields are filled, so the manager wakes with both
        // dialogs already assigned. Activating it earlier would let it wake with empty fields.
        holder->SetActive(false);
        dialogs_ = holder->AddComponent<DialogManager>();
        dialogs_->m_giftBoxDialog = GameObject::Create("gift box");
        gift_ = dialogs_->m_giftBoxDialog->AddComponent<GiftBoxDialog>();
        dialogs_->m_freeCoinDialog = GameObject::Create("free coins");
        coins_ = dialogs_->m_freeCoinDialog->AddComponent<GetFreeCoinsDialog>();
        holder->SetActive(true);
    }

    // Plain pointers into the world, which owns the objects; they are good until the world is
    // reset.
    DialogManager* dialogs_ = nullptr;
    GiftBoxDialog* gift_ = nullptr;
    GetFreeCoinsDialog* coins_ = nullptr;
};

TEST_F(DialogManagerTest, StartHidesBothDialogsWhateverTheSceneLeftThem) {
    // The manager's start runs in the Step below, so it also hides a dialog that was opened before
    // it.
    dialogs_->OpenGiftBoxDialog(AdPlacement::APD_GET_GOLD_RANDOM_ADS);  // before the start
    Step();
    EXPECT_FALSE(gift_->GetGameObject()->ActiveSelf());
    EXPECT_FALSE(coins_->GetGameObject()->ActiveSelf());
}

TEST_F(DialogManagerTest, OpenersHandThePlacementOnUnchanged) {
    Step();
    EXPECT_EQ(DialogManager::GetInstance(), dialogs_);
    dialogs_->OpenGiftBoxDialog(AdPlacement::APD_GET_GOLD_RANDOM_ADS);
    EXPECT_TRUE(gift_->GetGameObject()->ActiveSelf());
    EXPECT_EQ(gift_->m_adsPlacement, AdPlacement::APD_GET_GOLD_RANDOM_ADS);

    // Set by hand as if left from an earlier opening; the opener has to clear it, or the dialog
    // would open as already watched.
    coins_->m_isWatchedAds = true;
    // A different placement from the gift box's, so a fixed or mixed-up value could not pass both
    // checks.
    dialogs_->OpenGetFreeCoinDialog(AdPlacement::APD_GET_GOLD_STORE_ADS);
    EXPECT_TRUE(coins_->GetGameObject()->ActiveSelf());
    EXPECT_EQ(coins_->m_adsPlacement, AdPlacement::APD_GET_GOLD_STORE_ADS);
    EXPECT_FALSE(coins_->m_isWatchedAds);
}

TEST_F(DialogManagerTest, AnObjectWithoutTheDialogSaysWhatToSet) {
    Step();
    // Two ways for a dialog to be missing, an object without the component and no object at all;
    // both openers must log an error and return.
    dialogs_->m_giftBoxDialog = GameObject::Create("not a dialog");
    dialogs_->m_freeCoinDialog = nullptr;
    dialogs_->OpenGiftBoxDialog(AdPlacement::APD_GET_GOLD_RANDOM_ADS);
    dialogs_->OpenGetFreeCoinDialog(AdPlacement::APD_GET_GOLD_HOME_ADS);
    EXPECT_TRUE(log_.Has(LogLevel::Error, "[DialogManager] m_giftBoxDialog has no GiftBoxDialog"));
    EXPECT_TRUE(log_.Has(LogLevel::Error, "[DialogManager] m_freeCoinDialog has no GetFreeCoinsDialog"));
}

}  // namespace
