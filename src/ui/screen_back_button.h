#pragma once
// Qev::ScreenBackButton: the button that goes Back through the screen
// manager. It is invisible on the home screen, fades in when the player
// leaves it and fades out on the way back.

#include <string>

#include "engine/core/component.h"

namespace Qev {

class ScreenBackButton : public engine::Component {
    ENGINE_COMPONENT(ScreenBackButton)

    float fadeDuration = 0.5f;  // seconds

protected:
    void Start() override;
    void OnDestroy() override;
    bool WantsUpdates() const override { return false; }

private:
    void OnSwitchingScreens(const std::string& fromId, const std::string& toId);
    void Fade(float from, float to);

    int switchListener = 0;  // the id of the subscription, 0 while none
};

}  // namespace Qev
