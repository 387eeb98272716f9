// The splash window end to end on a small splash scene and main scene made
// here: backgrounds, fade, bar, preload, app-open ad and hand-over.

#include <algorithm>
#include <chrono>
#include <filesystem>
#include <functional>
#include <thread>

#include <gtest/gtest.h>

#include "ads/ads_manager.h"
#include "platform/admob_sdk.h"
#include "data/data_fixture.h"
#include "data/language_instance.h"
#include "data/resource_manager.h"
#include "engine/app/application.h"
#include "engine/core/scene.h"
#include "engine/core/scene_manager.h"
#include "engine/ui/ui_object.h"
#include "foundation/game_settings.h"
#include "foundation/game_event_manager.h"
#include "services/analysis_event_manager.h"
#include "services/log_instance.h"
#include "shell/dont_destroy.h"
#include "shell/game_global_sys.h"
#include "shell/load_main_ui.h"
#include "shell/splash_window.h"
#include "support/ad_fill.h"
#include "support/analytics_probe.h"
#include "support/fake_presenter.h"
#include "support/shipped_ad_ids.h"
#include "support/wait_until.h"

namespace {

using engine::GameObject;
using State = SplashLoadState;

// Runs the splash from its first frame to the hand-over. SetUp prepares a folder with pictures and
// settings and registers two scenes; loading SplashScene calls BuildSplash, which fills the
// pointers the tests read. The window then goes through its states: waiting for the backgrounds,
// fading, and loading with the bar, the ad and the main scene running side by side. Tests change a
// picture, the ad's fill or the presenter before the start, then step until a state or flag is
// reached.
class SplashWindowTest : public datatest::DataTest {
protected:
    void SetUp() override {
        DataTest::SetUp();
        std::filesystem::path pictures = std::filesystem::path(folder_.Path()) / "streaming" / "background";
        std::filesystem::create_directories(pictures);
        // The pictures are copied into the test's own folder, so a test can delete one without
        // touching the assets.
        for (const char* name : {"loadBg.jpg", "main.jpg"})
            std::filesystem::copy_file(std::string(DOVIK_ASSETS_DIR) + "/StreamingAssets/background/" + name,
                                       pictures / name);
        // The shipped ad ids; the app-open ad answers well inside the bar's time.
        std::filesystem::create_directories(std::filesystem::path(folder_.Path()) / "assets");
        std::filesystem::copy_file(std::string(DOVIK_ASSETS_DIR) + "/settings.json",
                                   std::filesystem::path(folder_.Path()) / "assets" / "settings.json");
        testsupport::QuickAdFill();
        // The builders run when a scene is loaded, not here, so the pointers set by BuildSplash
        // are null until StartSplash or a direct load.
        engine::SceneManager::Register("SplashScene", [this](engine::Scene&) { BuildSplash(); });
        engine::SceneManager::Register("mainGame", [this](engine::Scene&) {
            GameObject* dialogs = GameObject::Create("MainDialogs");
            // Starts hidden: finding it active later shows that the hand-over reached the main
            // scene's dialogs.
            dialogs->SetActive(false);
            GameObject::Create("starter")->AddComponent<MainSceneObjMgr>()->m_mainDialogManager = dialogs;
            ++mainStarts_;
        });
    }

    void BuildSplash() {
        GameObject* root = GameObject::Create("Splash");
        // Stays inactive until all components are added and the window's references are set, so
        // that nothing starts up half wired.
        root->SetActive(false);
        // Keeps the root when mainGame replaces the splash scene. The tests go on reading splash_
        // and panel_ after that load.
        root->AddComponent<DontDestroy>();
        root->AddComponent<GameEventManager>();
        root->AddComponent<LogInstance>();
        analytics_.Install(root);
        root->AddComponent<UserDataContainer>();
        root->AddComponent<LanguageInstance>();
        root->AddComponent<DataLoaderInstance>();
        root->AddComponent<DataStorageManager>();
        root->AddComponent<ResourceManager>();
        ads_ = root->AddComponent<AdsManager>();
        root->AddComponent<GameGlobalSys>();
        GameObject* ui = engine::CreateUIObject("ui", root);
        background_ = engine::CreateUIObject("background", ui)->AddComponent<engine::Image>();
        cover_ = engine::CreateUIObject("cover", ui)->AddComponent<engine::Image>();
        cover_->SetColor(engine::Color(0, 0, 0, 1));
        // Hidden here, so a visible cover later is the window's own start of the fade.
        cover_->GetGameObject()->SetActive(false);
        panel_ = engine::CreateUIObject("panel", ui);
        panel_->SetActive(false);
        bar_ = engine::CreateUIObject("bar", panel_)->AddComponent<engine::Image>();
        text_ = engine::CreateUIObject("text", panel_)->AddComponent<engine::Text>();
        splash_ = root->AddComponent<SplashWindow>();
        splash_->m_loadbar = bar_;
        splash_->m_loadingText = text_;
        splash_->m_loadingPanel = panel_;
        splash_->m_background = background_;
        splash_->m_fadeImage = cover_;
        root->SetActive(true);
    }

    // Each turn runs a frame and sleeps a millisecond, which leaves real time for work outside the
    // frames, such as loading files. Giving up after a number of turns makes a stuck state fail
    // the test rather than hang it.
    bool StepUntil(const std::function<bool()>& done, int frames = 3000) {
        return testsupport::TurnsUntil(
            done,
            [&] {
                Step();
                std::this_thread::sleep_for(std::chrono::milliseconds(1));
            },
            frames);
    }

    // The app-open ad stays on screen until the test closes it.
    std::shared_ptr<testsupport::FakePresenter> HoldTheAd() {
        // Must be in place before the ad is shown, so the tests call this ahead of StartSplash.
        auto panel = std::make_shared<testsupport::FakePresenter>();
        AdPresenter::SetCurrent(panel);
        return panel;
    }
    std::string OpenAdId() const { return testsupport::ShippedSetting(GameSettings::kAdmobOpenScreenId); }

    void StartSplash() {
        // Builds the splash before returning, so the condition below can already read splash_.
        engine::SceneManager::LoadSceneNow("SplashScene");
        ASSERT_TRUE(StepUntil([&] { return splash_->m_state != State::SS_WAIT_BG_IMAGE; }));
    }

    testsupport::AnalyticsProbe analytics_;
    SplashWindow* splash_ = nullptr;
    AdsManager* ads_ = nullptr;
    engine::Image* background_ = nullptr;
    engine::Image* cover_ = nullptr;
    engine::Image* bar_ = nullptr;
    engine::Text* text_ = nullptr;
    GameObject* panel_ = nullptr;
    int mainStarts_ = 0;
};

TEST_F(SplashWindowTest, BothBackgroundsArriveBeforeTheFade) {
    StartSplash();
    UserDataContainer* user = UserDataContainer::GetInstance();
    ASSERT_NE(user->m_defaultLoadSprite, nullptr);
    ASSERT_NE(user->m_defaultMainSprite, nullptr);
    EXPECT_EQ(background_->GetSprite(), user->m_defaultLoadSprite);
    EXPECT_EQ(user->m_defaultLoadSprite->pivot.x, 0.0f);
    EXPECT_TRUE(cover_->GetGameObject()->ActiveSelf());
    EXPECT_TRUE(engine::Application::KeepAwake());
    EXPECT_EQ(text_->GetText(), "0%");
}

TEST_F(SplashWindowTest, FadeTakesOneAndAHalfSecondsThenShowsThePanel) {
    StartSplash();
    // 89 frames of 1/60 s are about 1.48 s, just short of the fade's 1.5 s; the two frames below
    // bring it to about 1.52 s.
    Step(89, 1.0f / 60.0f);
    EXPECT_EQ(splash_->m_state, State::SS_FADE_OUT_BLACK);
    EXPECT_FALSE(panel_->ActiveSelf());
    Step(2, 1.0f / 60.0f);
    EXPECT_EQ(splash_->m_state, State::SS_REAL_LOADING);
    EXPECT_TRUE(panel_->ActiveSelf());
    EXPECT_FALSE(cover_->GetGameObject()->ActiveSelf());
    // The cover is hidden with its full alpha restored, not left transparent by the fade.
    EXPECT_FLOAT_EQ(cover_->GetColor().a, 1.0f);
}

TEST_F(SplashWindowTest, EmptyImageTableLoadsMainSceneAndHandsOver) {
    // Overrides the quick fill from SetUp and has to come before the splash asks for its ad.
    testsupport::NoAdFill();
    StartSplash();
    ASSERT_TRUE(StepUntil([&] { return splash_->m_state == State::SS_REAL_LOADING; }));
    Step();
    EXPECT_TRUE(splash_->m_sceneLoadStarted);
    ASSERT_TRUE(StepUntil([&] { return splash_->m_barDone; }));
    EXPECT_TRUE(splash_->m_barTimed);
    // With no ad to show, the closing counts as done at once and nothing holds the main scene
    // back.
    EXPECT_TRUE(splash_->m_adClosed);
    const auto& asked = AdmobSdk::Current()->LoadRequests();
    EXPECT_NE(std::find(asked.begin(), asked.end(), OpenAdId()), asked.end()) << "the app-open ad was asked for";
    EXPECT_EQ(text_->GetText(), "100%");
    ASSERT_TRUE(StepUntil([&] { return !panel_->ActiveSelf(); }));
    EXPECT_EQ(mainStarts_, 1);
    EXPECT_TRUE(GameObject::Find("MainDialogs")->ActiveSelf());
    EXPECT_EQ(UserDataContainer::GetInstance()->m_splashLoadCounter, 1);
    // First run: one load-time event, never again.
    int reports = 0;
    // The comparison is made first and adds 1 for a match and 0 otherwise, so this counts the
    // events of that name.
    for (const auto& name : analytics_.Sent()) reports += name == "loadSource_complete";
    EXPECT_EQ(reports, 1);
}

TEST_F(SplashWindowTest, TimedBarIsFullSixSecondsAfterStart) {
    StartSplash();
    ASSERT_TRUE(StepUntil([&] { return splash_->m_barTimed; }));
    float timedAt = splash_->m_elapsed;
    // If timing began only near the sixth second, the bar would have no room left to pace itself
    // and the check below would say little.
    ASSERT_LT(timedAt, 5.0f);
    while (!splash_->m_barDone && splash_->m_elapsed < 7.0f) Step(1, 1.0f / 60.0f);
    EXPECT_TRUE(splash_->m_barDone);
    // The margin of 0.05 s is three frames of 1/60 s.
    EXPECT_NEAR(splash_->m_elapsed, 6.0f, 0.05f);
}

TEST_F(SplashWindowTest, ShownAdHoldsActivationUntilItCloses) {
    auto panel = HoldTheAd();
    StartSplash();
    ASSERT_TRUE(StepUntil([&] { return splash_->m_barDone; }));
    EXPECT_TRUE(panel->presenting);
    EXPECT_EQ(panel->last.format, AdFormat::AppOpen);
    EXPECT_FALSE(splash_->m_adClosed);
    Step(30);
    EXPECT_EQ(mainStarts_, 0);
    // The load has been started but is kept from activating, which is why the main scene's builder
    // has not run.
    EXPECT_FALSE(splash_->m_sceneLoad->AllowSceneActivation());
    // Closing the ad is the only thing the test changes here, so the hand-over that follows is its
    // result.
    panel->Close();
    ASSERT_TRUE(StepUntil([&] { return !panel_->ActiveSelf(); }));
    EXPECT_EQ(mainStarts_, 1);
}

TEST_F(SplashWindowTest, FailedAdShowGoesOnAndDropsTheAdEvent) {
    AdScript failsToShow;
    failsToShow.answerSeconds = 0.05;
    failsToShow.showFails = true;
    // Scripted for the app-open id alone: the ad loads after 0.05 s, so it is there when the bar
    // is full, and fails only when shown. It must be set before the splash starts loading ads.
    AdmobSdk::Current()->Scripts().Set(OpenAdId(), failsToShow);
    StartSplash();
    ASSERT_TRUE(StepUntil([&] { return splash_->m_barDone; }));
    // Ten turns are enough because a failed show ends the wait directly; the long time-out plays
    // no part.
    ASSERT_TRUE(StepUntil([&] { return splash_->m_adClosed; }, 10));
    ASSERT_TRUE(StepUntil([&] { return splash_->m_mainSceneStarted; }));
    // Nobody holds the ad event now: a late one changes nothing.
    GameEventManager::Send(GameConstants::GameEventType::ERT_OPEN_SCREEN_ADS_CLOSED);
    EXPECT_EQ(UserDataContainer::GetInstance()->m_splashLoadCounter, 1);
}

TEST_F(SplashWindowTest, LaterRunsSendNoLoadTimeEvent) {
    StartSplash();
    // The container is created with the splash scene, so the flag can be cleared only after the
    // start. It still comes before the bar is done, which is when the first run would have
    // reported.
    UserDataContainer::GetInstance()->m_gameSysSetting.m_isFirstGame = false;
    ASSERT_TRUE(StepUntil([&] { return splash_->m_barDone; }));
    for (const auto& name : analytics_.Sent()) EXPECT_NE(name, "loadSource_complete");
}

}  // namespace

namespace {

TEST_F(SplashWindowTest, LostMainPictureIsTriedAFewTimesThenStartUpGoesOn) {
    // SetUp has already copied the picture, so it is taken away here, before the scene load asks
    // for it.
    std::filesystem::remove(std::filesystem::path(folder_.Path()) / "streaming" / "background" / "main.jpg");
    engine::SceneManager::LoadSceneNow("SplashScene");
    // Every try fails at once; only the pauses between them take time.
    ASSERT_TRUE(StepUntil([&] { return splash_->m_state != State::SS_WAIT_BG_IMAGE; }, 600));
    EXPECT_EQ(splash_->m_mainImageAttempts, splash_->m_mainImageAttemptLimit);
    // A pause stands only between tries, so three tries have two pauses, and at least that much
    // time must have passed.
    EXPECT_GE(splash_->m_elapsed, splash_->m_mainImageRetryPause * float(splash_->m_mainImageAttemptLimit - 1));
    EXPECT_EQ(UserDataContainer::GetInstance()->m_defaultMainSprite, nullptr);
    // The two pictures are independent: losing the main one leaves the loading background in
    // place.
    EXPECT_NE(UserDataContainer::GetInstance()->m_defaultLoadSprite, nullptr);
    EXPECT_TRUE(log_.Has(engine::LogLevel::Warning, "did not arrive after 3 tries"));
    // Start-up goes all the way to the main scene, even though the main sprite stays null.
    ASSERT_TRUE(StepUntil([&] { return !panel_->ActiveSelf() && splash_->m_mainSceneStarted; }));
    EXPECT_EQ(mainStarts_, 1);
}

TEST_F(SplashWindowTest, AdThatNeverReportsClosingTimesOut) {
    auto panel = HoldTheAd();
    StartSplash();
    ASSERT_TRUE(StepUntil([&] { return splash_->m_barDone; }));
    EXPECT_FALSE(splash_->m_adClosed);
    // Frames of 0.1 s make ten to a second of the time-out, and stopping two frames short shows
    // that the main scene is still held back. A 20 s time-out would give 198 frames.
    Step(int(splash_->m_openAdTimeout * 10) - 2, 0.1f);
    EXPECT_EQ(mainStarts_, 0);
    // The ad is never closed in this test, so only the time-out can let the main scene start.
    ASSERT_TRUE(StepUntil([&] { return splash_->m_mainSceneStarted; }, 100));
    EXPECT_EQ(mainStarts_, 1);
    EXPECT_TRUE(log_.Has(engine::LogLevel::Warning, "did not report closing"));
    // A late close event finds nobody registered.
    GameEventManager::Send(GameConstants::GameEventType::ERT_OPEN_SCREEN_ADS_CLOSED);
    // The closing was already counted once by the time-out, and the late event must not add to it.
    EXPECT_EQ(UserDataContainer::GetInstance()->m_splashLoadCounter, 1);
}

}  // namespace
