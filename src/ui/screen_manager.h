#pragma once
// Qev::ScreenManager: screens by id with a back stack. Declared here with the
// two moves of the puzzle core; the UI framework fills it out.

#include "foundation/qev_singleton_component.h"

namespace Qev {

class ScreenManager : public SingletonComponent<ScreenManager> {
    ENGINE_COMPONENT(ScreenManager)

public:
    // Back to the previous screen of the back stack.
    void Back() {}
    // The home screen, with the back stack cleared.
    void Home() {}

protected:
    bool WantsUpdates() const override { return false; }
};

}  // namespace Qev
