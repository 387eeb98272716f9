#pragma once
// HomeStory: the home story room. Declared with its entry point, which keeps
// the eleven restored items and shows the room, its next button, which
// leads to play, and its back button, which leads home; the tutorials
// subsystem builds out the room.

#include <array>

#include "engine/core/game_object.h"
#include "engine/core/ref.h"
#include "shell/hub_dialog.h"

class HomeStory : public HubDialog {
    ENGINE_COMPONENT(HomeStory)

public:
    // Background, door, window, picture, fire table, fire, carpet, desk,
    // seat, lamp, person.
    using Marks = std::array<bool, 11>;

    void ShowHomeScene(bool bg, bool door, bool window, bool picture, bool firetable, bool fire, bool carpet,
                       bool desk, bool seat, bool lamp, bool person);
    // Hides the room and plays on: the next level from the level-complete
    // popup when one is showing, else as the main screen's play button.
    void OnClickBtnNext();
    // Until the room can be restored, back leaves it as a finished room's
    // does: the level-complete popup closes with "back" and the main
    // screen shows.
    void OnClickBtnBack();

    // Tells the player how many more stars a furnishing needs.
    void ShowNotEnoughStarDialog(int missingStars);
    // Leaves the room without going anywhere; the caller decides what shows.
    void HideDialog();
    void ControlFyingSnow(bool on);

    Marks m_marks{};
    engine::Ref<engine::GameObject> m_notEnoughStarDialog;  // carries NotEnoughStarDialog
    // The room's falling snow, once the room has one.
    engine::Ref<engine::GameObject> m_snowObj;
};
