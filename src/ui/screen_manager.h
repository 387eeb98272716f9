#pragma once
// Qev::ScreenManager: shows one screen of the main scene at a time by id,
// switching with the screens' transitions, keeps a back stack of the ids
// left by forward navigation, and handles the back key. Back navigation
// carries the game's rules: leaving a second-mode level takes a heart, an
// unfinished home story is opened instead, and the way back to "main"
// offers an interstitial.
//
// The back key is taken through BackKey::TryConsume in the manager's frame
// update: a popup that is up gets it first; with none, it quits on the home
// screen and goes Back elsewhere.

#include <string>
#include <vector>

#include "engine/core/ref.h"
#include "engine/ui/ui_event.h"
#include "foundation/qev_singleton_component.h"
#include "ui/screen.h"

namespace Qev {

class ScreenManager : public SingletonComponent<ScreenManager> {
    ENGINE_COMPONENT(ScreenManager)

    std::string homeScreenId = "main";
    std::vector<engine::Ref<Screen>> screens;  // in scene order

    // (fromId, toId), on every switch away from a shown screen.
    engine::UIEvent<std::string, std::string> OnSwitchingScreens;
    // (id), whenever a screen has been shown.
    engine::UIEvent<std::string> OnShowingScreen;

    // The current screen's id, or "" before start.
    std::string CurrentScreenId() const;
    const std::string& HomeScreenId() const { return homeScreenId; }
    const std::vector<std::string>& BackStack() const { return backStack; }

    // Forward to a screen; nothing when it is the current one.
    void Show(const std::string& id);
    void Back();
    // Pops up to the id and goes Back to it; Home when the stack lacks it.
    void BackTo(const std::string& id);
    // To the home screen at once, clearing the back stack.
    void Home();

protected:
    void Start() override;
    void Update() override;

private:
    void ShowScreen(const std::string& id, bool back, bool immediate);
    Screen* GetScreenById(const std::string& id) const;
    void ClearBackStack() { backStack.clear(); }
    // The interstitial of the home button, logged through the logging front.
    bool ShowHomeButtonInterstitial();
    void HandleBackKey();

    std::vector<std::string> backStack;
    engine::Ref<Screen> currentScreen;
    bool immediateBack = false;
};

}  // namespace Qev
