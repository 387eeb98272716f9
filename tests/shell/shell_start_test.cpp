// Start-up pieces of the shell: version code, scene switching, keep-alive
// objects and the load-time buckets of the splash.

#include <gtest/gtest.h>

#include "data/user_data_container.h"
#include "engine/app/application.h"
#include "engine/core/game_object.h"
#include "engine/core/scene.h"
#include "engine/core/scene_manager.h"
#include "data/resource_manager.h"
#include "shell/dont_destroy.h"
#include "shell/load_main_ui.h"
#include "shell/platform_info_util.h"
#include "engine/assets/paths.h"
#include "shell/game_scene_manager.h"
#include "shell/splash_window.h"
#include "shell/system_setting.h"
#include "support/engine_fixture.h"

namespace {

// Covers small start-up pieces that share little beyond the engine: the version code, scene
// switching, objects kept across loads, splash load-time buckets, the main menu loader and the
// streaming assets path. Several of them branch on the platform name, which tests set through the
// application. That name outlives a single test, so TearDown puts Linux back before the engine is
// taken down.
class ShellStartTest : public testsupport::EngineTest {
protected:
    void TearDown() override {
        engine::Application::SetPlatformName("Linux");
        testsupport::EngineTest::TearDown();
    }
};

TEST_F(ShellStartTest, AndroidVersionCodeFollowsFlagUntilItIsOne) {
    engine::Application::SetPlatformName("Android");
    auto* user = engine::GameObject::Create("user")->AddComponent<UserDataContainer>();
    auto* setting = engine::GameObject::Create("setting")->AddComponent<SystemSetting>();
    EXPECT_EQ(setting->GetBuildVersionCode(), -1);
    user->m_channelData.m_isAdsUser = true;
    EXPECT_EQ(setting->GetBuildVersionCode(), 1);
    // Once the answer has been 1 it is held: clearing the flag does not bring -1 back.
    user->m_channelData.m_isAdsUser = false;
    EXPECT_EQ(setting->GetBuildVersionCode(), 1);
}

TEST_F(ShellStartTest, EditorVersionCodeStaysZero) {
    engine::Application::SetPlatformName("WindowsEditor");
    // The ads flag is set on purpose, since it would give 1 on Android; in the editor it has no
    // say.
    engine::GameObject::Create("user")->AddComponent<UserDataContainer>()->m_channelData.m_isAdsUser = true;
    auto* setting = engine::GameObject::Create("setting")->AddComponent<SystemSetting>();
    EXPECT_EQ(setting->GetBuildVersionCode(), 0);
}

TEST_F(ShellStartTest, SwitchSceneWithAdsInEditorNeverWaits) {
    // The scene leaves a named object behind, so finding that object proves the scene was built.
    engine::SceneManager::Register("next", [](engine::Scene&) { engine::GameObject::Create("inNext"); });
    engine::Application::SetPlatformName("WindowsEditor");
    auto* manager = engine::GameObject::Create("scenes")->AddComponent<GameSceneManager>();
    manager->SwitchSceneWithAds("next");
    // Read before any frame has run: in the editor the wait is over within the call itself, while
    // the scene arrives with the next step.
    EXPECT_TRUE(manager->InterAdsComplete());
    Step();
    EXPECT_NE(engine::GameObject::Find("inNext"), nullptr);
}

TEST_F(ShellStartTest, InterstitialCompleteEndsWaitAfterInitialize) {
    auto* manager = engine::GameObject::Create("scenes")->AddComponent<GameSceneManager>();
    manager->Initialize();
    // The wait is begun by hand, so only the completion dispatched for this placement can end it.
    manager->m_interAdsComplete = false;
    AdListenerRegistry::DispatchInterstitialComplete(AdPlacement::APD_SCENE_SWITCH_MANAGER);
    EXPECT_TRUE(manager->InterAdsComplete());
}

TEST_F(ShellStartTest, EveryDontDestroyObjectSurvivesSceneLoads) {
    // Two kept objects show that the rule holds for each of them and not just for the first; the
    // plain one shows that the load really clears the scene.
    engine::SceneManager::Register("a", [](engine::Scene&) {
        engine::GameObject::Create("keepA")->AddComponent<DontDestroy>();
        engine::GameObject::Create("keepB")->AddComponent<DontDestroy>();
        engine::GameObject::Create("gone");
    });
    engine::SceneManager::Register("b", [](engine::Scene&) {});
    engine::SceneManager::LoadSceneNow("a");
    // Unlike LoadSceneNow above, this load is carried out by the following step.
    engine::SceneManager::LoadScene("b");
    Step();
    EXPECT_NE(engine::GameObject::Find("keepA"), nullptr);
    EXPECT_NE(engine::GameObject::Find("keepB"), nullptr);
    EXPECT_EQ(engine::GameObject::Find("gone"), nullptr);
}

// Needs no engine, as the bucket name is worked out from the seconds alone. A bound belongs to the
// lower bucket: 5.0 is still loadTime5s and 5.001 is the next one, just as 120.0 has a range and
// 120.01 is the time-out.
TEST(SplashLoadTime, BucketsIncludeTheirUpperBound) {
    const std::pair<double, const char*> cases[] = {
        {0.5, "loadTime5s"},           {5.0, "loadTime5s"},          {5.001, "loadTime5s-10s"},
        {30.0, "loadTime25s-30s"},     {30.5, "loadTime30s-40s"},    {90.0, "loadTime60s-90s"},
        {120.0, "loadTime90s-120s"},   {120.01, "loadTimetimeout120s"},
    };
    for (const auto& [seconds, name] : cases) EXPECT_STREQ(SplashWindow::LoadTimeBucket(seconds), name) << seconds;
}

}  // namespace

namespace {

TEST_F(ShellStartTest, MenuShowsAtOnceAndTakesArchivePicturesOnceReady) {
    engine::GameObject* menuItem = engine::GameObject::Create("menuItem");
    // Hidden first, so that being active after the step is the loader's doing.
    menuItem->SetActive(false);
    auto* resources = engine::GameObject::Create("resources")->AddComponent<ResourceManager>();
    auto* loader = engine::GameObject::Create("menu")->AddComponent<LoadMainUI>();
    loader->m_allObjs.push_back(menuItem);
    Step();
    EXPECT_TRUE(menuItem->ActiveSelf());
    EXPECT_FALSE(loader->m_imagesApplied);
    // Hidden again to catch the second showing, which comes when the pictures are ready and
    // m_imagesApplied turns true.
    menuItem->SetActive(false);
    resources->Initialize();  // an empty image table: ready at once
    Step();
    EXPECT_TRUE(loader->m_imagesApplied);
    EXPECT_TRUE(menuItem->ActiveSelf());
    // With the pictures applied the loader's work is done: an item hidden from now on has to stay
    // hidden.
    menuItem->SetActive(false);
    Step();
    EXPECT_FALSE(menuItem->ActiveSelf());
}

}  // namespace

namespace {

TEST_F(ShellStartTest, StreamingAssetsBaseFollowsThePlatform) {
    engine::Paths::SetAssetsRoot("/data");
    const std::pair<const char*, const char*> cases[] = {
        {"WindowsEditor", "/data/StreamingAssets/"},
        {"OSXEditor", "file:///data/StreamingAssets/"},
        {"Android", "jar:file:///data!/assets/"},
        {"IPhonePlayer", "file:///data/Raw/"},
        {"WebGLPlayer", ""},
    };
    // One root gives a different form for each platform: /data becomes a plain path in the Windows
    // editor, a file address on iOS with Raw as its folder, and an entry inside a package on
    // Android.
    for (const auto& [platform, base] : cases) {
        engine::Application::SetPlatformName(platform);
        EXPECT_EQ(PlatformInfoUtil::GetStreamingAssetsPath(), base) << platform;
    }
    engine::Application::SetPlatformName("Linux");
    std::string desktop = PlatformInfoUtil::GetStreamingAssetsPath();
    // Searching backwards from position 0 can match only at the start, so this is a test for the
    // prefix.
    EXPECT_EQ(desktop.rfind("file://", 0), 0u) << desktop;
    EXPECT_EQ(desktop.back(), '/');
}

}  // namespace
