#pragma once
// SettingsPopup: the music and sound switches and the way to the privacy
// policy. The switches mirror UserDataContainer::m_gameSysSetting each time
// the popup is shown; a flip takes effect on the players at once and reaches
// the saved data with the next save.

#include "engine/core/ref.h"
#include "ui/popup.h"
#include "ui/toggle_slider.h"

class SettingsPopup : public Qev::Popup {
    ENGINE_COMPONENT(SettingsPopup)

public:
    // Shows the stored music and sound settings on the two switches.
    void InitData();
    void OnclickChangeSound();
    void OnClickChangeMusic();
    // The privacy notice of the hub.
    void OnClickBtnPrivacy();
    // The configured policy address, through the privacy notice's checks.
    void OpenPrivacyURL();

    engine::Ref<Qev::ToggleSlider> musicToggle;
    engine::Ref<Qev::ToggleSlider> soundToggle;

protected:
    void Start() override;
    bool WantsUpdates() const override { return false; }

private:
    void SetSoundOn(bool on);
    void SetMusicOn(bool on);
};
