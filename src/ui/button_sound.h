#pragma once
// Qev::ButtonSound: plays the sound named soundId through the sound
// controller whenever the button on its object is clicked. The listener is
// added when the component is created.

#include <string>

#include "engine/core/component.h"

namespace Qev {

class ButtonSound : public engine::Component {
    ENGINE_COMPONENT(ButtonSound)

    std::string soundId;

protected:
    void Awake() override;
    bool WantsUpdates() const override { return false; }

private:
    void OnClick();
};

}  // namespace Qev
