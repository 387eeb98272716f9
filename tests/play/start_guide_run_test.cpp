// The first run's start guide on the real main screen: the hole opens over
// the whole screen, closes onto radius 255 around Play, dims the rest, and
// lets only Play take a tap, which hides the guide.

#include "engine/render/material.h"
#include "engine/render/screenshot.h"
#include "guide/home_story.h"
#include "guide/new_user_guide_start.h"
#include "guide/spotlight_image.h"
#include "play/game_driver.h"
#include "shell/game_screen_dialog.h"
#include "support/screen_sample.h"

using namespace engine;
using testsupport::MeanLuminance;
using testsupport::ScreenRect;

namespace {

using StartGuideRun = playtest::GameDriver;

// The order matters: the plain screen is captured first, then the guide is switched on and its
// hole measured at the start, after one step and at rest. The tap outside the hole comes before
// the tap on Play, because the latter hides the guide and leaves the main screen.
TEST_F(StartGuideRun, TheHoleClosesOnPlayAndOnlyPlayTakesTheTap) {
    StartFromSplash();
    ASSERT_TRUE(playtest::MainScreenUp());
    if (HomeStory* story = GameObject::FindObjectOfType<HomeStory>()) story->CloseDialog();
    Step(10);
    GameScreenDialog* hub = GameScreenDialog::GetInstance();
    ASSERT_NE(hub, nullptr);
    GameObject* guideObj = hub->m_newUserGuideStartObj.Get();
    ASSERT_NE(guideObj, nullptr);
    auto* guide = guideObj->GetComponent<NewUserGuideStart>();
    ASSERT_NE(guide, nullptr) << "the hub's start guide object carries no guide";
    GameObject* play = GameObject::Find("MainCanvas/screens/main/menu/play_button");
    GameObject* logo = GameObject::Find("MainCanvas/screens/main/menu/logo");
    GameObject* daily = GameObject::Find("MainCanvas/screens/main/menu/feature_icons/daily");
    ASSERT_TRUE(play && logo && daily);
    // This picture without the guide is the baseline for both brightness checks below.
    auto before = Screenshot::Capture();
    ASSERT_TRUE(before.Ok()) << before.Reason();

    guideObj->SetActive(true);
    const std::shared_ptr<Material> material = guide->m_guideMaterial;
    ASSERT_NE(material, nullptr);
    // No step lies between SetActive and these reads, so activation itself must already have set
    // the hole's centre and its opening size.
    const Vec4 centre = material->GetVector(SpotlightImage::kCenter);
    EXPECT_NEAR(centre.x, 0, 0.01f);
    EXPECT_NEAR(centre.y, RectOf(play)->AnchoredPosition().y, 0.01f);
    // Open to the farthest corner of the 1080 x 1920 canvas from Play.
    EXPECT_NEAR(material->GetFloat(SpotlightImage::kSize), std::hypot(540.0f, 960.0f + 190.0f), 1.0f);
    Step(1);
    // The radius starts near 1270, the hypotenuse of 540 and 1150. After one step it must still be
    // above 755, which shows that the hole shrinks over time and does not jump to 255.
    EXPECT_GT(material->GetFloat(SpotlightImage::kSize), 255 + 500) << "the hole shut at once";
    Step(150);
    EXPECT_NEAR(material->GetFloat(SpotlightImage::kSize), 255, 0.5f);
    SaveScreenshot("start_guide_on_play");

    auto shown = Screenshot::Capture();
    ASSERT_TRUE(shown.Ok()) << shown.Reason();
    // The label lies inside the hole and the logo outside it, so one pair of captures checks both
    // sides: the logo must lose more than 0.1 of mean luminance, while the label may shift by 0.03
    // at most.
    const Vec4 label = ScreenRect(play->FindChild("label"));
    const Vec4 top = ScreenRect(logo);
    EXPECT_LT(MeanLuminance(*shown, top), MeanLuminance(*before, top) - 0.1f) << "the screen is not dimmed";
    EXPECT_NEAR(MeanLuminance(*shown, label), MeanLuminance(*before, label), 0.03f) << "Play lies in the dark";

    Tap(daily);  // outside the hole: the overlay keeps it
    Step(30);
    EXPECT_EQ(playtest::CurrentScreen(), "main");
    EXPECT_TRUE(guideObj->ActiveSelf());
    // Either dialog may be absent from the scene, which is fine; one that exists must still be
    // inactive.
    for (const char* name : {"daily", "daily_v2"}) {
        if (GameObject* d = GameObject::Find(std::string("MainCanvas/MainDialogs/") + name)) {
            EXPECT_FALSE(d->ActiveSelf()) << name << " opened through the overlay";
        }
    }

    Tap(play);
    EXPECT_TRUE(FramesUntil([] { return playtest::CurrentScreen() == "game"; }, 600)) << "Play took no tap";
    EXPECT_FALSE(guideObj->ActiveSelf()) << "play left the start guide up";
}

}  // namespace
