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

protected:
    bool WantsUpdates() const override { return false; }
};
