#pragma once
// UIController: the puzzle's screen shell. Declared here with the refresh
// the screen manager calls before it shows the level lists; the puzzle
// screens fill it out.

#include "foundation/lumora_singleton_component.h"

class UIController : public Lumora::SingletonComponent<UIController> {
    ENGINE_COMPONENT(UIController)

public:
    // Refreshes the pack and category list views (there are none yet).
    void UpdateUI() {}
    // The top bar and background for the level just laid out.
    void OnNewLevelStarted() {}
    // The target-hint button and board overlay in the selecting or normal look.
    void UpdatePlayerSelectingHint() {}
    // The main screen's play button.
    void OnMainScreenPlayClicked() {}

protected:
    bool WantsUpdates() const override { return false; }
};
