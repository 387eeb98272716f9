#pragma once
// SettingsPopup: the popup with the music and sound switches. Declared here
// with the fill-in the popup base runs when it is shown; the application
// shell adds the switches' handlers and the privacy link.

#include "engine/core/ref.h"
#include "ui/popup.h"
#include "ui/toggle_slider.h"

class SettingsPopup : public Qev::Popup {
    ENGINE_COMPONENT(SettingsPopup)

public:
    // Shows the stored music and sound settings on the two switches.
    void InitData();

    engine::Ref<Qev::ToggleSlider> musicToggle;
    engine::Ref<Qev::ToggleSlider> soundToggle;
};
