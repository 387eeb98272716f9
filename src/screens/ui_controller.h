#pragma once
// UIController: the puzzle's screen shell. Declared here with the refreshes
// the puzzle core calls; the puzzle screens fill it out.

#include "foundation/lumora_singleton_component.h"

class UIController : public Lumora::SingletonComponent<UIController> {
    ENGINE_COMPONENT(UIController)

public:
    // The top bar and background for the level just laid out.
    void OnNewLevelStarted() {}
    // The target-hint button and board overlay in the selecting or normal look.
    void UpdatePlayerSelectingHint() {}
    // Refreshes the pack and category list views.
    void UpdateUI() {}

protected:
    bool WantsUpdates() const override { return false; }
};
