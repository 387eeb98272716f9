#pragma once
// The hub with the prize dialogs as the game builds them, on a data folder
// of the test's own: the player's data and its storage, the puzzle save,
// the booster price table, the prize games as plain dialogs, and on demand
// the ad manager over networks that answer at once, with a video panel the
// test watches to the end or closes. The networks' work runs on the main
// thread as the frames step, so every wait here is an exact count of frames.

#include <memory>
#include <optional>

#include <nlohmann/json.hpp>

#include "ads/ad_listener_registry.h"
#include "ads/ads_manager.h"
#include "data/data_loader_instance.h"
#include "data/data_storage_manager.h"
#include "data/resource_manager.h"
#include "data/save_manager.h"
#include "economy/props_controller.h"
#include "engine/assets/file_system.h"
#include "engine/ui/canvas.h"
#include "engine/ui/canvas_scaler.h"
#include "foundation/game_event_manager.h"
#include "rewards/get_complete_gif_prize_dialog.h"
#include "rewards/get_prize_dialog.h"
#include "rewards/lucky_card_dialog.h"
#include "rewards/lucky_chest_dialog.h"
#include "rewards/show_prize_dialog.h"
#include "rewards/spin_wheel_dialog.h"
#include "scenes/prize_dialogs_builder.h"
#include "shell/hub_fixture.h"
#include "support/ad_fill.h"
#include "support/built_archive.h"
#include "support/driven_services.h"
#include "support/fake_presenter.h"
#include "support/shipped_ad_ids.h"
#include "support/temp_folder.h"
#include "support/wait_until.h"

namespace rewardstest {

inline DataStruct::PropsData Prize(int id, int count, float discount = -1, float minutes = 0) {
    DataStruct::PropsData prize;
    prize.m_id = id;
    prize.m_count = count;
    prize.m_discount = discount;
    prize.m_discountTimeCount = minutes;
    return prize;
}
inline DataStruct::PropsData NoPrize() { return Prize(-1, 0); }

class PrizeTest : public hubtest::HubTest {
protected:
    void SetUp() override {
        HubTest::SetUp();
        engine::Paths::SetPersistentDataPath(folder_.Path());
        engine::GameObject::Create("bus")->AddComponent<GameEventManager>();
        engine::GameObject* data = engine::GameObject::Create("data");
        data->AddComponent<DataStorageManager>();
        auto* loader = data->AddComponent<DataLoaderInstance>();
        (void)loader->LoadPropsPriceItemData();
        (void)loader->LoadImageItemData();  // image ids to pictures, as the game maps them
        saves_ = data->AddComponent<SaveManager>();
        saves_->Register(game_);
        PropsController::InitPropsData();

        // The built image archive, so the dialogs show their pictures.
        auto* resources = data->AddComponent<ResourceManager>();
        ASSERT_TRUE(testsupport::LoadBuiltArchive(*resources)) << "the built image archive is missing";

        engine::GameObject* canvas = engine::CreateUIObject("canvas");
        canvas->AddComponent<engine::Canvas>();
        canvas->AddComponent<engine::CanvasScaler>()->matchWidthOrHeight = 0.5f;
        hub_->m_spinDialog = Dialog<SpinWheelDialog>("spin");
        hub_->m_luckyCardDialog = Dialog<LuckyCardDialog>("lucky card");
        hub_->m_luckyChestDialog = Dialog<LuckyChestDialog>("lucky chest");
        scenes::BuildPrizeDialogs(canvas, *hub_);
        presenter_ = std::make_shared<testsupport::FakePresenter>();
        AdPresenter::SetCurrent(presenter_);
        Step();
    }
    void TearDown() override {
        AdListenerRegistry::UnregisterRewardListener(hub_);
        HubTest::TearDown();
    }

    // The ad manager with a rewarded video loaded.
    void StartAds() {
        testsupport::UseShippedAdIds();
        testsupport::QuickAdFill();
        ads_ = engine::GameObject::Create("ads")->AddComponent<AdsManager>();
        ads_->SetAdsShowLimit(false);
        ASSERT_TRUE(Frames([&] { return ads_->IsRewardVideoReady(); })) << "no video loaded";
    }
    // The video on screen plays to its end or is closed before it; then
    // the frames that hand its reward over.
    void FinishVideo(bool watched) {
        ASSERT_TRUE(Frames([&] { return presenter_->presenting; })) << "no video on screen";
        if (watched) presenter_->Watch();
        presenter_->Close();
        // The close is handled once the dim layer is gone and the next video asked for.
        ASSERT_TRUE(Frames([&] {
            return !ads_->m_isFadeScreenShow && (ads_->IsRewardLoading() || ads_->IsRewardVideoReady());
        })) << "the close of the video was never handled";
    }
    // Frames until `done`, for at most `frames` frames.
    template <class F>
    bool Frames(F done, int frames = 600) {
        return testsupport::StepsUntil(done, [&] { Step(); }, frames);
    }

    ShowPrizeDialog* Grant() const { return On<ShowPrizeDialog>(hub_->m_showPrizeDialog); }
    GetPrizeDialog* Claim() const { return On<GetPrizeDialog>(hub_->m_getPrizeDialog); }
    GetPrizeDialog* FreeClaim() const { return On<GetPrizeDialog>(hub_->m_getFreePrizeDialog); }
    GetCompleteGifPrizeDialog* Gift() const { return On<GetCompleteGifPrizeDialog>(hub_->m_getCompleteGifPrizeDialog); }
    static bool Shown(const engine::Ref<engine::GameObject>& go) { return go && go->ActiveSelf(); }
    static int Boosters(int id) { return PropsController::SelectPropsData(id)->m_count; }

    // What reached storage: the puzzle save's coins, and the player's data
    // as a new start would read it back.
    int SavedCoins() const {
        auto text = engine::FileSystem::ReadAll(SaveManager::SaveFilePath());
        if (!text) return -1;
        auto json = nlohmann::json::parse(*text, nullptr, false);
        return json.is_object() && json.contains("save") ? json["save"].value("coins", 0) : -1;
    }
    static std::string SavedUserData() {
        return engine::PreferenceStore::GetString(GameConstants::PrefKeys::GAME_CORE_DATA, "");
    }

    testsupport::DrivenServices driven_;
    testsupport::TempFolder folder_;
    SaveManager* saves_ = nullptr;
    AdsManager* ads_ = nullptr;
    std::shared_ptr<testsupport::FakePresenter> presenter_;
};

}  // namespace rewardstest
