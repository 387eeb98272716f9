#pragma once
// The two lucky games as the main scene builds them, over the hub, the
// image archive and an ad manager whose stand-in networks have a rewarded
// video loaded. Videos are shown on a presenter the test drives: watched to
// the end, closed early, or refused by the network. The networks' work runs
// on the main thread as the frames step.

#include <algorithm>
#include <functional>
#include <memory>
#include <vector>

#include "ads/ads_manager.h"
#include "data/data_loader_instance.h"
#include "data/resource_manager.h"
#include "engine/app/input.h"
#include "engine/core/random.h"
#include "engine/ui/button.h"
#include "engine/ui/canvas.h"
#include "engine/ui/canvas_scaler.h"
#include "engine/ui/event_system.h"
#include "foundation/game_event_manager.h"
#include "platform/ad_presenter.h"
#include "platform/admob_sdk.h"
#include "platform/topon_sdk.h"
#include "rewards/lucky_card_dialog.h"
#include "rewards/lucky_chest_dialog.h"
#include "rewards/show_prize_dialog.h"
#include "scenes/lucky_games_builder.h"
#include "shell/hub_fixture.h"
#include "support/ad_fill.h"
#include "support/driven_services.h"
#include "support/fake_presenter.h"
#include "support/shipped_ad_ids.h"
#include "support/wait_until.h"

namespace luckytest {

using engine::GameObject;

// Each prize the grant dialog was opened with.
struct Grant {
    DataStruct::PropsData prize;
    bool second = false;  // a second prize came with it
};

class LuckyGamesTest : public hubtest::HubTest {
protected:
    void SetUp() override {
        HubTest::SetUp();
        engine::Random::Seed(11);
        engine::Input::MovePointer({-100, -100});
        GameObject::Create("bus")->AddComponent<GameEventManager>();
        game_->SetLastCompletedLevelNumber(5);
        testsupport::UseShippedAdIds();

        GameObject* services = GameObject::Create("resources");
        auto* resources = services->AddComponent<ResourceManager>();
        ASSERT_TRUE(services->AddComponent<DataLoaderInstance>()->LoadImageItemData());
        resources->Initialize();
        // The archive is read on the web requests' thread: waited for by the wall clock.
        ASSERT_TRUE(testsupport::WaitUntil([&] { return resources->IsLoadingImageComplete(); }, [&] { Step(); }))
            << "the image archive never loaded";

        GameObject* canvas = engine::CreateUIObject("canvas");
        canvas->AddComponent<engine::Canvas>();
        canvas->AddComponent<engine::CanvasScaler>()->referenceResolution = {1080, 1920};
        GameObject* dialogs = engine::CreateUIObject("dialogs", canvas);
        engine::RectOf(dialogs)->SetAnchors({0, 0}, {1, 1});
        engine::RectOf(dialogs)->SetSizeDelta({0, 0});
        card_ = scenes::BuildLuckyCardDialog(dialogs);
        chest_ = scenes::BuildLuckyChestDialog(dialogs);
        hub_->m_luckyCardDialog = card_->GetGameObject();
        hub_->m_luckyChestDialog = chest_->GetGameObject();
        hub_->m_showPrizeDialog = Dialog<ShowPrizeDialog>("show prize");
        prizeDialog_ = On<ShowPrizeDialog>(hub_->m_showPrizeDialog);

        presenter_ = std::make_shared<testsupport::FakePresenter>();
        AdPresenter::SetCurrent(presenter_);
    }

    // The networks start; with `filled`, until a rewarded video is ready.
    // `showFails`: every loaded video fails when it is asked to show.
    void StartAds(bool filled = true, bool showFails = false) {
        if (filled) testsupport::QuickAdFill();
        else testsupport::NoAdFill();
        if (showFails) {
            AdScript script;
            script.answerSeconds = 0.05;
            script.showFails = true;
            AdmobSdk::Current()->Scripts().SetDefault(script);
            TopOnSdk::Current()->Scripts().SetDefault(script);
        }
        ads_ = GameObject::Create("ads")->AddComponent<AdsManager>();
        ads_->SetAdsShowLimit(false);
        FramesFor(1.0f);
        if (filled) {
            ASSERT_TRUE(FramesUntil([&] { return ads_->IsRewardVideoReady(); }));
        }
    }

    // The networks' work runs as the frames step: exact counts of frames.
    template <class F>
    bool FramesUntil(F done, float seconds = 5.0f, float dt = 1.0f / 60.0f) {
        return testsupport::StepsUntil(done, [&] { NetworkFrame(dt); }, static_cast<long long>(seconds / dt));
    }
    void FramesFor(float seconds, float dt = 1.0f / 60.0f) {
        for (float t = 0; t < seconds; t += dt) NetworkFrame(dt);
    }
    void NetworkFrame(float dt) { StepAndNote(dt); }

    // One frame, noting every opening of the grant dialog.
    void StepAndNote(float dt = 1.0f / 60.0f) {
        Step(1, dt);
        engine::Input::EndFrame();
        if (prizeDialog_ && prizeDialog_->OpenCount() > grantsSeen_) {
            grantsSeen_ = prizeDialog_->OpenCount();
            grants_.push_back({prizeDialog_->m_prize1, prizeDialog_->m_prize2.has_value()});
        }
    }

    // A press and release on the centre of `go`, through the pointer path.
    void Tap(GameObject* go) {
        engine::Vec2 p;
        ASSERT_TRUE(engine::EventSystem::ScreenCenterOf(go, p)) << go->Name();
        engine::Input::PressPointer(p);
        StepAndNote();
        engine::Input::ReleasePointer(p);
        StepAndNote();
    }

    // The video on screen runs to its end, or is closed early; then the
    // frames until the ad manager has handed its result on.
    void WatchVideo() {
        ASSERT_TRUE(presenter_->presenting) << "no video on screen";
        presenter_->Watch();
        presenter_->Close();
        ASSERT_TRUE(FramesUntil([&] { return !ads_->m_isFadeScreenShow; }));
        StepAndNote();
    }
    void CloseVideoEarly() {
        ASSERT_TRUE(presenter_->presenting) << "no video on screen";
        presenter_->Close();
        ASSERT_TRUE(FramesUntil([&] { return !ads_->m_isFadeScreenShow; }));
        StepAndNote();
    }
    // Frames until the stand-in has a new video loaded after the last show.
    void NextVideoReady() { ASSERT_TRUE(FramesUntil([&] { return ads_->IsRewardVideoReady(); })); }

    static bool Usable(const engine::Ref<GameObject>& go) {
        auto* button = go ? go->GetComponent<engine::Button>() : nullptr;
        return button && button->Enabled() && button->interactable;
    }
    static bool Interactable(const engine::Ref<GameObject>& go) {
        auto* button = go ? go->GetComponent<engine::Button>() : nullptr;
        return button && button->interactable;
    }
    static bool Shown(const engine::Ref<GameObject>& go) { return go && go->ActiveInHierarchy(); }
    static float Width(const engine::Ref<GameObject>& go) { return engine::RectOf(go.Get())->SizeDelta().x; }

    // The card game from its opening to the end of the deal, when the cards
    // can be picked (the whirl ends about 5.2 s in).
    void OpenCardsDealt() {
        hub_->ShowLuckyCardDialog();
        ASSERT_TRUE(FramesUntil([&] { return Usable(card_->m_cardObjs[0]); }, 8.0f));
    }
    // The chest from its opening until the chests can be chosen (3 s in).
    void OpenChestsReady() {
        hub_->ShowLuckyChestDialog();
        ASSERT_TRUE(FramesUntil([&] { return Usable(chest_->m_chestObjs[0]); }, 5.0f));
    }

    testsupport::DrivenServices driven_;
    LuckyCardDialog* card_ = nullptr;
    LuckyChestDialog* chest_ = nullptr;
    ShowPrizeDialog* prizeDialog_ = nullptr;
    AdsManager* ads_ = nullptr;
    std::shared_ptr<testsupport::FakePresenter> presenter_;
    std::vector<Grant> grants_;
    int grantsSeen_ = 0;
};

// Prizes as (id, count) pairs, sorted, to compare draws with grants.
inline std::vector<std::pair<int, int>> Sorted(const std::vector<DataStruct::PropsData>& prizes) {
    std::vector<std::pair<int, int>> out;
    for (const auto& p : prizes) out.emplace_back(p.m_id, p.m_count);
    std::sort(out.begin(), out.end());
    return out;
}

}  // namespace luckytest
