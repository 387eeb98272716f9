// The waiting window: a home panel opens the frame after the one in which
// the images were found loaded, and the window closes itself.

#include "ads/ads_manager.h"
#include "data/resource_manager.h"
#include "engine/core/game_object.h"
#include "rewards/daily_dialog.h"
#include "rewards/get_free_coins_dialog.h"
#include "shell/game_screen_dialog.h"
#include "support/engine_fixture.h"
#include "ui/dialog_manager.h"
#include "ui/waiting_window.h"

using engine::GameObject;
using Panel = GameConstants::HomePanelType;

namespace {

class WaitingWindowTest : public testsupport::EngineTest {
protected:
    void SetUp() override {
        EngineTest::SetUp();
        resources_ = GameObject::Create("resources")->AddComponent<ResourceManager>();
        hub_ = GameObject::Create("hub")->AddComponent<GameScreenDialog>();
        hub_->m_dailyDialog = GameObject::Create("daily");
        hub_->m_dailyDialog->AddComponent<DailyDialog>();
        ads_ = GameObject::Create("ads")->AddComponent<AdsManager>();

        GameObject* holder = GameObject::Create("dialogs");
        holder->SetActive(false);
        dialogs_ = holder->AddComponent<DialogManager>();
        dialogs_->m_freeCoinDialog = GameObject::Create("free coins");
        coins_ = dialogs_->m_freeCoinDialog->AddComponent<GetFreeCoinsDialog>();
        holder->SetActive(true);

        GameObject* go = GameObject::Create("waiting");
        window_ = go->AddComponent<WaitingWindow>();
        go->SetActive(false);
        Step();  // the dialog manager starts and hides its dialogs
        hub_->m_dailyDialog->SetActive(false);
    }

    ResourceManager* resources_ = nullptr;
    GameScreenDialog* hub_ = nullptr;
    AdsManager* ads_ = nullptr;
    DialogManager* dialogs_ = nullptr;
    GetFreeCoinsDialog* coins_ = nullptr;
    WaitingWindow* window_ = nullptr;
};

TEST_F(WaitingWindowTest, StoreOpensTheFreeCoinsOfferTheFrameAfterTheImagesWereFound) {
    resources_->m_isImageLoaded = true;  // already loaded before the window opens
    window_->OpenDialog(Panel::STORE);
    EXPECT_TRUE(window_->GetGameObject()->ActiveSelf());
    Step();
    EXPECT_TRUE(window_->m_isReady);
    EXPECT_FALSE(coins_->GetGameObject()->ActiveSelf());
    Step();
    EXPECT_TRUE(coins_->GetGameObject()->ActiveSelf());
    EXPECT_EQ(coins_->m_adsPlacement, AdPlacement::APD_GET_GOLD_HOME_ADS);
    EXPECT_GT(ads_->InterstitialAsks(), 0);
    EXPECT_FALSE(window_->GetGameObject()->ActiveSelf());
}

TEST_F(WaitingWindowTest, WaitsWhileTheImagesLoadAndOpensTheLatestPanelAsked) {
    window_->OpenDialog(Panel::STORE);
    Step(5);
    EXPECT_FALSE(window_->m_isReady);
    window_->OpenDialog(Panel::DAILY);  // asked again while waiting
    resources_->m_isImageLoaded = true;
    Step(2);
    EXPECT_TRUE(hub_->m_dailyDialog->ActiveSelf());
    EXPECT_FALSE(coins_->GetGameObject()->ActiveSelf());
    EXPECT_FALSE(window_->GetGameObject()->ActiveSelf());
}

TEST_F(WaitingWindowTest, APanelWithNothingToOpenStillClosesTheWindow) {
    resources_->m_isImageLoaded = true;
    window_->OpenDialog(Panel::PLAY);
    Step(2);
    EXPECT_FALSE(window_->GetGameObject()->ActiveSelf());
    window_->OpenDialog(Panel::MAIN);
    EXPECT_FALSE(window_->m_isReady) << "opening again waits again";
}

}  // namespace
