// The settings popup in the whole game: the icon on the main screen opens
// it over the menu, its switches flip the stored settings, its privacy
// button opens the hub's privacy notice, and the back key closes it.

#include "data/user_data_container.h"
#include "engine/core/game_object.h"
#include "guide/home_story.h"
#include "play/game_driver.h"
#include "secondmode/game_copy_main.h"
#include "shell/game_screen_dialog.h"
#include "shell/settings_popup.h"

using namespace engine;

namespace {

// The fixture gives the test one shared way to the menu, so that its first tap lands on the main
// screen and not on a story dialog.
class SettingsPopupRun : public playtest::GameDriver {
protected:
    void StartAtTheMenu() {
        StartFromSplash();
        ASSERT_TRUE(playtest::MainScreenUp());
        // The story is closed only when one is found, and the ten steps let that settle before the
        // menu is touched.
        if (HomeStory* story = GameObject::FindObjectOfType<HomeStory>()) story->CloseDialog();
        Step(10);
    }
};

TEST_F(SettingsPopupRun, TheMainScreensIconOpensThePopupAndItsButtonsWork) {
    StartAtTheMenu();
    GameObject* icon = GameObject::Find("MainCanvas/screens/main/menu/settings");
    ASSERT_NE(icon, nullptr);
    ASSERT_TRUE(icon->ActiveInHierarchy());
    auto* secondMode = GameObject::FindObjectOfType<GameCopyMain>(true);
    ASSERT_NE(secondMode, nullptr);
    // The second mode keeps its own reference to the icon. It must be the very object found by
    // path, or code that goes through the reference would act on another icon.
    EXPECT_EQ(secondMode->m_settngIconObj.Get(), icon);

    auto* popup = GameObject::FindObjectOfType<SettingsPopup>(true);
    ASSERT_NE(popup, nullptr);
    TapPath("MainCanvas/screens/main/menu/settings/plate");
    ASSERT_TRUE(FramesUntil([&] { return popup->IsShowing(); }, 60));
    Step(30);
    SaveScreenshot("settings_popup");

    UserDataContainer* user = UserDataContainer::Instance();
    // The switches are compared with the values read here, so the test holds whatever the stored
    // defaults are. With music on at first, one tap must leave both the setting and the toggle
    // off.
    const bool musicWas = user->m_gameSysSetting.m_musicOn;
    const bool soundWas = user->m_gameSysSetting.m_soundOn;
    Tap(popup->musicToggle->GetGameObject());
    Tap(popup->soundToggle->GetGameObject());
    Step(2);
    EXPECT_NE(user->m_gameSysSetting.m_musicOn, musicWas);
    EXPECT_NE(user->m_gameSysSetting.m_soundOn, soundWas);
    EXPECT_EQ(popup->musicToggle->IsOn(), !musicWas);

    PressBack();
    ASSERT_TRUE(FramesUntil([&] { return !popup->IsShowing(); }, 60));

    // The back key has just closed the popup, so it is opened a second time to reach the privacy
    // button on its card.
    TapPath("MainCanvas/screens/main/menu/settings/plate");
    ASSERT_TRUE(FramesUntil([&] { return popup->IsShowing(); }, 60));
    Step(30);
    TapPath("MainCanvas/popups/settings/card/privacy");
    Step(5);
    EXPECT_TRUE(GameScreenDialog::GetInstance()->m_privacyDialog->ActiveSelf());
}

}  // namespace
