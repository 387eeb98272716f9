#pragma once
// Qev::UIAnimationBehaviour: a UI behaviour whose own Shake() does nothing;
// the four-argument Shake of its base stays available beside it.

#include "ui/qev_ui_mono_behaviour.h"

namespace Qev {

class UIAnimationBehaviour : public UIMonoBehaviour {
    ENGINE_COMPONENT(UIAnimationBehaviour)

    using UIMonoBehaviour::Shake;
    void Shake() {}

protected:
    bool WantsUpdates() const override { return false; }
};

}  // namespace Qev
