// The ad panel and the banner strip as the window run shows them, headless:
// the countdown on unscaled time, the two callbacks, the back key taken from
// the game, which taps reach the game beneath, and how both look over the
// main screen.

#include "platform/ad_panel_presenter.h"

#include <gtest/gtest.h>


#include <chrono>
#include <memory>
#include <string>
#include <thread>
#include <vector>

#include "engine/app/application.h"
#include "engine/app/input.h"
#include "engine/assets/bitmap.h"
#include "engine/assets/paths.h"
#include "engine/core/scene_manager.h"
#include "engine/core/time.h"
#include "engine/prefs/preference_store.h"
#include "engine/render/screenshot.h"
#include "engine/ui/button.h"
#include "engine/ui/canvas.h"
#include "engine/ui/canvas_scaler.h"
#include "engine/ui/event_system.h"
#include "engine/ui/image.h"
#include "engine/ui/ui_object.h"
#include "effects/black_screen_spread.h"
#include "guide/home_story.h"
#include "scenes/scenes.h"
#include "support/ad_fill.h"
#include "support/screen_sample.h"
#include "support/temp_folder.h"
#include "support/ui_fixture.h"
#include "support/wait_until.h"
#include "ui/back_key.h"
#include "ui/screen_manager.h"

using namespace engine;

namespace {

constexpr float kStep = 0.25f;  // exact in binary: the countdown lands on whole seconds
const std::string kPanel = std::string(kAdPanelName) + "/card/";

// The game's back handling: whoever takes the key through BackKey.
class BackProbe : public Component {
    ENGINE_COMPONENT(BackProbe)

    int presses = 0;

protected:
    void Update() override {
        if (BackKey::TryConsume()) ++presses;
    }
};

// Null both when the object is not found and when it has no Text.
Text* TextAt(const std::string& path) {
    GameObject* go = GameObject::Find(path);
    return go ? go->GetComponent<Text>() : nullptr;
}

// A missing label comes back as a marker with its path, so a comparison fails with a readable
// message instead of dereferencing null.
std::string Shown(const std::string& part) {
    Text* text = TextAt(kPanel + part);
    return text ? text->GetText() : "<no " + part + ">";
}

class AdPanelPresenterTest : public testsupport::UITest {
protected:
    void SetUp() override {
        UITest::SetUp();
        // Input is static state, so it is reset before and after each test; a key left down by one
        // would otherwise reach the next.
        Input::Reset();
        // Off the screen, so the pointer rests on no button until a test taps.
        Input::MovePointer({-100, -100});
        presenter_ = std::make_shared<AdPanelPresenter>();
        AdPresenter::SetCurrent(presenter_);
    }
    void TearDown() override {
        presenter_.reset();
        Input::Reset();
        UITest::TearDown();
    }

    // A full-screen button of the game on a canvas sorted as high as any of
    // the game's, and the game's back handler.
    void BuildGame() {
        GameObject* canvas = CreateUIObject("Game");
        canvas->AddComponent<Canvas>()->sortingOrder = 200;
        canvas->AddComponent<CanvasScaler>()->matchWidthOrHeight = 0.5f;
        GameObject* button = CreateUIObject("button", canvas);
        StretchToParent(RectOf(button));
        button->AddComponent<Image>();
        // The image gives the button a surface that taps can hit; each click that gets past the
        // panel or the strip is counted here.
        button->AddComponent<Button>()->onClick.AddListener([this] { ++gameClicks_; });
        back_ = canvas->AddComponent<BackProbe>();
    }

    // The tag goes in front of both events, so two ads can share events_ and still be told apart:
    // "first " gives "first closed". The result is the presenter's own answer, false when it
    // refuses the ad.
    bool Present(AdFormat format, float seconds, const std::string& tag = "") {
        AdPresentation ad;
        ad.format = format;
        ad.network = "first network";
        ad.unitId = "unit-7";
        ad.seconds = seconds;
        return presenter_->Present(ad, {[this, tag] { events_.push_back(tag + "watched"); },
                                        [this, tag] { events_.push_back(tag + "closed"); }});
    }

    void Frame(float dt = kStep) {
        Step(1, dt);
        // Has to follow the step: ending the input frame first would drop the presses before any
        // component had seen them.
        Input::EndFrame();
    }
    void Frames(int n, float dt = kStep) {
        for (int i = 0; i < n; ++i) Frame(dt);
    }
    // Press and release fall on separate frames, so the UI sees the pointer go down and then up.
    // At the default step this moves a countdown on by 0.5 s.
    void Tap(Vec2 point) {
        Input::PressPointer(point);
        Frame();
        Input::ReleasePointer(point);
        Frame();
    }
    void TapCentreOf(const std::string& path) {
        Vec2 point;
        // A failed assertion leaves only this helper, and the calling test carries on without the
        // tap.
        ASSERT_TRUE(EventSystem::ScreenCenterOf(GameObject::Find(path), point)) << path << " is not on screen";
        Tap(point);
    }
    // Like a tap, this takes two frames, so 0.5 s of countdown at the default step.
    void PressBack() {
        Input::PressKey(Key::Escape);
        Frame();
        Input::ReleaseKey(Key::Escape);
        Frame();
    }

    std::shared_ptr<AdPanelPresenter> presenter_;
    std::vector<std::string> events_;
    int gameClicks_ = 0;
    BackProbe* back_ = nullptr;
};

TEST_F(AdPanelPresenterTest, CountdownStepsInWholeSecondsOnUnscaledTimeWhileTheGameIsPaused) {
    BuildGame();
    Time::SetTimeScale(0);
    ASSERT_TRUE(Present(AdFormat::Rewarded, 3));
    // A frame of no length lets the panel update while the full 3 s remain.
    Frame(0);
    EXPECT_EQ(Shown("face/countdown"), "3");
    EXPECT_EQ(Shown("message"), "Watch to the end for your reward");

    struct Row {
        int frames;  // of kStep seconds since the last row
        const char* countdown;
    };
    // The countdown shows the remaining time rounded up. The rows end at 0.25, 1, 1.75, 2 and 2.75
    // s, which leaves 2.75, 2, 1.25, 1 and 0.25 s and so shows 3, 2, 2, 1, 1.
    const Row rows[] = {{1, "3"}, {3, "2"}, {3, "2"}, {1, "1"}, {3, "1"}};
    for (const Row& row : rows) {
        Frames(row.frames);
        EXPECT_EQ(Shown("face/countdown"), row.countdown) << "at " << Time::UnscaledTime() << " s";
        EXPECT_TRUE(events_.empty()) << "before the end";
    }
    Frame();  // 3 s
    EXPECT_EQ(events_, std::vector<std::string>{"watched"});
    EXPECT_EQ(Shown("message"), "Reward earned");
    // Five more seconds, in which a countdown that ran on past zero could report the reward a
    // second time.
    Frames(20);
    EXPECT_EQ(events_, std::vector<std::string>{"watched"}) << "once, and no close without the player";
    EXPECT_TRUE(presenter_->IsPresenting()) << "the panel stays until it is closed";
    EXPECT_EQ(Time::TotalTime(), 0) << "the game stayed paused";
}

TEST_F(AdPanelPresenterTest, ClosingEndsThePanelOnceAndTheBackKeyNeverReachesTheGame) {
    struct Row {
        const char* name;
        bool byBackKey;
        int framesBeforeClose;  // of a 3 s countdown
        std::vector<std::string> events;
    };
    // Four frames are 1 s into the countdown. Sixteen are 4 s, past its end, so the watched event
    // must come before the closed one.
    const Row rows[] = {
        {"close button before the end", false, 4, {"closed"}},
        {"close button after the end", false, 16, {"watched", "closed"}},
        {"back key before the end", true, 4, {"closed"}},
        {"back key after the end", true, 16, {"watched", "closed"}},
    };
    BuildGame();
    Frame();
    for (const Row& row : rows) {
        SCOPED_TRACE(row.name);
        events_.clear();
        back_->presses = 0;
        ASSERT_TRUE(Present(AdFormat::Rewarded, 3));
        Frames(row.framesBeforeClose);
        // Looked up while the panel shows, because the object is checked again after it has been
        // put away.
        Ref<GameObject> panel = GameObject::Find(kAdPanelName);
        ASSERT_NE(panel, nullptr);
        if (row.byBackKey) PressBack();
        else TapCentreOf(kPanel + "close");
        // Runs beyond the 3 s of the countdown, so a closed panel that kept counting would add a
        // late "watched".
        Frames(20);
        EXPECT_EQ(events_, row.events);
        EXPECT_FALSE(presenter_->IsPresenting());
        EXPECT_FALSE(panel->ActiveSelf()) << "the panel is put away";
        EXPECT_EQ(back_->presses, 0) << "the game saw the back key";
        EXPECT_EQ(gameClicks_, 0) << "the close tap went through";
        // Proves that the probe does hear the key, without which the zero above would mean
        // nothing. The unchanged events show that the hidden panel ignores it.
        PressBack();
        EXPECT_EQ(back_->presses, 1) << "with the panel gone the back key is the game's again";
        EXPECT_EQ(events_, row.events);
    }
}

TEST_F(AdPanelPresenterTest, OnePanelAtATimeEachShowingForItsOwnAd) {
    BuildGame();
    ASSERT_TRUE(Present(AdFormat::Interstitial, 2, "first "));
    EXPECT_TRUE(presenter_->IsPresenting());
    EXPECT_FALSE(Present(AdFormat::Rewarded, 9, "second ")) << "a second panel over the first";
    Frame();
    EXPECT_EQ(Shown("title"), "Advertisement") << "the first ad's panel is untouched";
    TapCentreOf(kPanel + "close");
    // Only the first ad's tag may appear: a refused ad gets neither callback.
    EXPECT_EQ(events_, std::vector<std::string>{"first closed"});

    // Shown again: its texts and countdown are the new ad's, from the start.
    struct Row {
        AdFormat format;
        const char* title;
        const char* message;
    };
    // The app-open ad follows the rewarded one on purpose of the check: its empty message fails if
    // the earlier text is left in the reused panel.
    const Row rows[] = {{AdFormat::Rewarded, "Rewarded video", "Watch to the end for your reward"},
                        {AdFormat::AppOpen, "Sponsored", ""},
                        {AdFormat::Interstitial, "Advertisement", ""}};
    for (const Row& row : rows) {
        SCOPED_TRACE(row.title);
        ASSERT_TRUE(Present(row.format, 5));
        Frame();
        EXPECT_EQ(Shown("title"), row.title);
        EXPECT_EQ(Shown("message"), row.message);
        // 4.75 s remain after one frame, rounded up to 5. Time carried over from the ad before
        // would show a smaller number.
        EXPECT_EQ(Shown("face/countdown"), "5");
        const std::string source = Shown("source");
        EXPECT_NE(source.find("first network"), std::string::npos) << source;
        EXPECT_NE(source.find("unit-7"), std::string::npos) << source;
        // Closes the panel, since the next row's Present() is refused while this one is up.
        PressBack();
    }
}

TEST_F(AdPanelPresenterTest, PanelTakesEveryTapWhileTheBannerTakesOnlyItsOwnStrip) {
    BuildGame();
    Frame();
    // The screen is 540 x 960 with y counted from the bottom: one point lies above the strip, one
    // inside it, and one near the top left corner, well away from the centre.
    const Vec2 middle{270, 480}, bottom{270, 20}, corner{10, 950};

    presenter_->ShowBanner("second network", "banner-1");
    presenter_->ShowBanner("second network", "banner-1");  // the keeper shows it again and again
    Frame();
    EXPECT_TRUE(presenter_->IsBannerVisible());
    // The rectangle holds the left and bottom edges in x and y, and the right and top edges in z
    // and w, so w - y is the height.
    const Vec4 strip = testsupport::ScreenRect(GameObject::Find(std::string(kAdBannerName) + "/strip"));
    EXPECT_NEAR(strip.y, 0, 1);
    EXPECT_NEAR(strip.w - strip.y, 50, 1) << "50 of 960 high";
    EXPECT_NEAR(strip.z - strip.x, 540, 1) << "the screen's width";
    EXPECT_EQ(TextAt(std::string(kAdBannerName) + "/strip/text")->GetText(), "Banner \u2014 second network");
    Tap(bottom);
    EXPECT_EQ(gameClicks_, 0) << "a tap on the strip";
    Tap(middle);
    EXPECT_EQ(gameClicks_, 1) << "a tap above the strip";

    ASSERT_TRUE(Present(AdFormat::Interstitial, 5));
    // Three taps take 1.5 s, so the 5 s countdown is still running. The bottom point also lies on
    // the banner, which stays up under the panel.
    for (Vec2 p : {middle, bottom, corner}) Tap(p);
    EXPECT_EQ(gameClicks_, 1) << "a tap under the panel";
    TapCentreOf(kPanel + "close");

    presenter_->HideBanner();
    Frame();
    EXPECT_FALSE(presenter_->IsBannerVisible());
    Tap(bottom);
    // One click from before the panel and one from the tap just made; a close tap that leaked
    // through would make it three.
    EXPECT_EQ(gameClicks_, 2) << "the strip's place is the game's again";
}

TEST_F(AdPanelPresenterTest, PanelStaysUpAcrossASceneSwitch) {
    SceneManager::Register("AdTestNext", [](Scene&) { CreateUIObject("next"); });
    BuildGame();
    ASSERT_TRUE(Present(AdFormat::Rewarded, 2));
    Frames(2);
    SceneManager::LoadSceneNow("AdTestNext");
    // With the two frames before the switch this makes 1 s, so 1 s of 2 is left. The switch
    // neither restarts the countdown nor takes time from it.
    Frames(2);
    ASSERT_NE(GameObject::Find("next"), nullptr);
    // The probe that back_ points to went with the old scene, so this test must not use back_ from
    // here on.
    EXPECT_EQ(GameObject::Find("Game"), nullptr) << "the old scene is gone";
    EXPECT_TRUE(presenter_->IsPresenting());
    EXPECT_EQ(Shown("face/countdown"), "1");
    Frames(4);
    EXPECT_EQ(events_, std::vector<std::string>{"watched"});
    TapCentreOf(kPanel + "close");
    EXPECT_EQ(events_, (std::vector<std::string>{"watched", "closed"}));
}

// The whole game started to its main screen, as the player sees it.
class AdPanelOverTheGame : public AdPanelPresenterTest {
protected:
    void SetUp() override {
        AdPanelPresenterTest::SetUp();
        // The data path is set before the store is reset, so nothing can be opened under the
        // earlier path in between.
        Paths::SetPersistentDataPath(data_.Path());
        PreferenceStore::ResetForTesting();
        // The game's own ads would take the panel these tests present.
        testsupport::NoAdFill();
    }
    void TearDown() override {
        // The base class goes first, while data_ still exists: the folder is a member and is
        // removed only when the fixture is destroyed.
        AdPanelPresenterTest::TearDown();
        PreferenceStore::ResetForTesting();
    }

    void StartAtTheMainScreen() {
        scenes::RegisterScenes();
        SceneManager::LoadSceneNow("SplashScene");
        // The main screen counts as reached once the camera's black-screen effect has switched
        // itself off and the screen manager reports "main". Exists() is asked before Instance(),
        // as the manager may not be there in the early frames.
        auto atTheMenu = [] {
            GameObject* camera = GameObject::Find("Main Camera");
            auto* reveal = camera ? camera->GetComponent<BlackScreenSpread>() : nullptr;
            return reveal && !reveal->Enabled() && Qev::ScreenManager::Exists() &&
                   Qev::ScreenManager::Instance()->CurrentScreenId() == "main";
        };
        int i = 0;
        ASSERT_TRUE(testsupport::TurnsUntil(atTheMenu,
                                            [&] {
                                                Frame(1.0f / 60);
                                                // Frames here run as fast as the machine allows; a
                                                // millisecond of sleep on every fourth turn gives
                                                // work that depends on real time a chance to
                                                // proceed.
                                                if (i++ % 4 == 0) std::this_thread::sleep_for(std::chrono::milliseconds(1));
                                            },
                                            3000))
            << "the game never reached its main screen";
        // An open story dialog would lie over the main screen that the tests look at and send keys
        // to. The ten frames after it, a sixth of a second, let the screen settle.
        if (HomeStory* story = GameObject::FindObjectOfType<HomeStory>()) story->CloseDialog();
        Frames(10, 1.0f / 60);
    }

    testsupport::TempFolder data_;
};

TEST_F(AdPanelOverTheGame, BannerAndRewardedPanelOverTheMainScreen) {
    StartAtTheMainScreen();
    presenter_->ShowBanner("first network", "banner-1");
    Frame();
    SaveScreenshot("ad_banner");
    auto frame = Screenshot::Capture();
    ASSERT_TRUE(frame.Ok()) << frame.Reason();
    const Vec4 strip = testsupport::ScreenRect(GameObject::Find(std::string(kAdBannerName) + "/strip"));
    // Stops 4 pixels below the strip's top edge, and the next sample starts 2 above it, so neither
    // average mixes in the border.
    EXPECT_LT(testsupport::MeanLuminance(*frame, {strip.x, strip.y, strip.z, strip.w - 4}), 0.1f)
        << "the strip is dark";
    EXPECT_GT(testsupport::MeanLuminance(*frame, {0, strip.w + 2, 540, strip.w + 40}), 0.2f)
        << "the game shows right above it";

    ASSERT_TRUE(Present(AdFormat::Rewarded, 5));
    Frames(9);  // 2.25 s in
    EXPECT_EQ(Shown("face/countdown"), "3");
    SaveScreenshot("ad_rewarded_panel");
    // The callback steps frames of no length, so the countdown stands still and the label keeps
    // its text while its contrast is measured.
    EXPECT_GE(testsupport::LabelContrast(*TextAt(kPanel + "title"), [this] { Frame(0); }), 4.5f);
    EXPECT_GE(testsupport::LabelContrast(*TextAt(kPanel + "face/countdown"), [this] { Frame(0); }), 4.5f);
}

TEST_F(AdPanelOverTheGame, BackKeyClosesTheAdNotTheGame) {
    StartAtTheMainScreen();
    ASSERT_TRUE(Present(AdFormat::Interstitial, 5));
    // One press must do one thing. Had the main screen consumed it too, the game would already be
    // quitting, as the second press shows.
    PressBack();
    EXPECT_EQ(events_, std::vector<std::string>{"closed"});
    EXPECT_FALSE(Application::IsQuitting()) << "the main screen took the back key as well";
    PressBack();
    EXPECT_TRUE(Application::IsQuitting()) << "without the panel the main screen's back key quits";
}

}  // namespace
