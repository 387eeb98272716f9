// The tip in the whole game: its manager is up once the splash has handed
// over, and a tip reads over the main screen and goes again.

#include "engine/render/screenshot.h"
#include "guide/home_story.h"
#include "guide/tip_manager.h"
#include "play/game_driver.h"
#include "scenes/tip_canvas_builder.h"
#include "support/screen_sample.h"

using namespace engine;
using testsupport::MeanLuminance;
using testsupport::ScreenRect;

namespace {

using TipOverMainScreen = playtest::GameDriver;

TEST_F(TipOverMainScreen, ATipReadsOverTheMainScreenAndGoes) {
    StartFromSplash();
    ASSERT_TRUE(playtest::MainScreenUp());
    if (HomeStory* story = GameObject::FindObjectOfType<HomeStory>()) story->CloseDialog();
    Step(10);

    TipManager* tips = TipManager::GetInstance();
    ASSERT_NE(tips, nullptr) << "no tip manager on the main screen";
    EXPECT_EQ(tips->GetGameObject()->Name(), scenes::kTipCanvasName);
    GameObject* label = tips->m_tipsText->GetGameObject();
    EXPECT_FALSE(label->ActiveSelf()) << "a tip shows before any was asked for";

    auto before = Screenshot::Capture();
    ASSERT_TRUE(before.Ok()) << before.Reason();
    tips->ShowTips("Ads is not ready!", 2);
    Step(3);
    ASSERT_TRUE(label->ActiveInHierarchy());
    SaveScreenshot("tip_over_main_screen");
    auto shown = Screenshot::Capture();
    ASSERT_TRUE(shown.Ok()) << shown.Reason();

    // The pill lies wholly on the screen, in its lower half, and darkens
    // what it covers so the light letters stand out.
    const Vec4 pill = ScreenRect(label->GetTransform()->GetChild(0)->GetGameObject());
    EXPECT_GE(pill.x, 0);
    EXPECT_GE(pill.y, 0);
    EXPECT_LE(pill.z, float(shown->Width()));
    EXPECT_LT(pill.w, shown->Height() / 2.0f);
    EXPECT_LT(MeanLuminance(*shown, pill), MeanLuminance(*before, pill) - 0.2f);
    EXPECT_LT(MeanLuminance(*shown, pill), 0.35f);

    Step(150);
    EXPECT_FALSE(label->ActiveSelf()) << "the tip outlived its 2 seconds";

    // A tip lying over a button lets the tap through to it.
    GameObject* play = GameObject::Find("MainCanvas/screens/main/menu/play_button");
    ASSERT_NE(play, nullptr);
    tips->ShowTips("Payment false!", 2);
    label->GetTransform()->SetPosition(play->GetTransform()->Position());
    Step(2);
    ASSERT_TRUE(testsupport::Overlaps(ScreenRect(label), ScreenRect(play)));
    Tap(play);
    EXPECT_TRUE(FramesUntil([] { return playtest::CurrentScreen() == "game"; }, 600))
        << "the tip caught the tap meant for the button beneath";
}

}  // namespace
