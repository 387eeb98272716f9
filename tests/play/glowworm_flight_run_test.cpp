// The free glowworms in the whole game: the offer's video pays, the offer
// goes, and the glowworms fly over the puzzle screen onto their words.

#include "ads/ad_listener_registry.h"
#include "engine/core/game_object.h"
#include "guide/home_story.h"
#include "play/game_driver.h"
#include "rewards/free_glowworm_dialog.h"
#include "screens/glowworm_move_dialog.h"
#include "shell/game_screen_dialog.h"

using namespace engine;
using playtest::CurrentScreen;

namespace {

using GlowwormFlightRun = playtest::GameDriver;

TEST_F(GlowwormFlightRun, APaidOfferSendsTheGlowwormsOverThePuzzleScreen) {
    StartFromSplash();
    ASSERT_TRUE(playtest::MainScreenUp());
    // The home story may be open over the main screen; closing it first leaves the play button
    // free for the tap.
    if (HomeStory* story = GameObject::FindObjectOfType<HomeStory>()) story->CloseDialog();
    Step(10);
    TapPath("MainCanvas/screens/main/menu/play_button");
    ASSERT_TRUE(FramesUntil([] { return CurrentScreen() == "game"; }));
    GameController* game = GameController::Instance();
    // The game screen can be up before its word list has loaded, so the test waits for the list as
    // well.
    ASSERT_TRUE(FramesUntil([&] { return game->ValidWords() != nullptr; }));
    Step(30);

    GameScreenDialog* hub = GameScreenDialog::GetInstance();
    ASSERT_TRUE(hub->m_glowwormMoveDialog);
    auto* flight = hub->m_glowwormMoveDialog->GetComponent<GlowwormMoveDialog>();
    ASSERT_NE(flight, nullptr);
    // Inactive here, so finding it active further down shows that the reward opened it.
    EXPECT_FALSE(hub->m_glowwormMoveDialog->ActiveSelf());
    hub->m_lvExceedFourBoardNum = 2;
    hub->ShowFreeGlowwormDialog();
    Step();
    // The reward is dispatched directly, with no video played. No frame runs before the checks
    // below, so the offer must close and the flight must open within this call.
    AdListenerRegistry::DispatchRewardComplete(AdPlacement::APD_GET_FREE_GLOWWORM_ADS);
    EXPECT_FALSE(hub->m_freeGlowwormDialog->ActiveSelf()) << "the offer stays after its video paid";
    ASSERT_TRUE(hub->m_glowwormMoveDialog->ActiveSelf());
    ASSERT_GT(flight->FlyingCount(), 0) << "the first level has no word for a glowworm";

    for (int i = 0; i < 96; ++i) Frame();  // 1.6 s: the first glowworm half-way to its word
    SaveScreenshot("glowworm_flight");
    // The flight has to hide its own dialog. With the 96 frames above it gets 496 in all, about
    // 8.3 s at 60 a second.
    ASSERT_TRUE(FramesUntil([&] { return !hub->m_glowwormMoveDialog->ActiveSelf(); }, 400))
        << "the glowworms never left the screen";
}

}  // namespace
