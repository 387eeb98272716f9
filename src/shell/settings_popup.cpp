/*
 * Keeps the two switches in step with the stored settings and applies a change at once. A click
 * flips the stored value, updates the toggle and passes the new state to SetSoundOn or SetMusicOn.
 * The privacy entries go to the hub's dialog or straight to the policy page.
 */
#include "shell/settings_popup.h"

#include "data/user_data_container.h"
#include "foundation/game_constants.h"
#include "foundation/game_settings.h"
#include "services/log_instance.h"
#include "shell/game_screen_dialog.h"
#include "shell/music_controller.h"
#include "shell/privacy_dialog.h"
#include "shell/sound_controller.h"

void SettingsPopup::Start() {
    Popup::Start();
    InitData();
}

void SettingsPopup::InitData() {
    if (UserDataContainer* user = UserDataContainer::Instance()) {
        const auto& setting = user->m_gameSysSetting;
        if (musicToggle) musicToggle->SetToggle(setting.m_musicOn, false);
        if (soundToggle) soundToggle->SetToggle(setting.m_soundOn, false);
    }
    LogInstance::Log("Click Setting Icon ", 1);
}

void SettingsPopup::OnclickChangeSound() {
    UserDataContainer* user = UserDataContainer::Instance();
    if (!user) return;
    // The new state comes from the stored setting, not from the toggle, so a click works even when
    // no toggle is set.
    const bool on = !user->m_gameSysSetting.m_soundOn;
    if (soundToggle) soundToggle->SetToggle(on, false);
    SetSoundOn(on);
}

void SettingsPopup::OnClickChangeMusic() {
    UserDataContainer* user = UserDataContainer::Instance();
    if (!user) return;
    const bool on = !user->m_gameSysSetting.m_musicOn;
    if (musicToggle) musicToggle->SetToggle(on, false);
    SetMusicOn(on);
}

// User data must exist: the pointer is used unchecked here and in SetMusicOn, and the click
// handlers test it first.
void SettingsPopup::SetSoundOn(bool on) {
    UserDataContainer::Instance()->m_gameSysSetting.m_soundOn = on;
    // Effects still playing fall silent at once.
    if (!on)
        if (SoundController* sound = SoundController::GetInstance()) sound->StopAllSounds();
}

void SettingsPopup::SetMusicOn(bool on) {
    // Must be stored before PlayMusic, which reads the same switch and would return without
    // starting anything while it is still off.
    UserDataContainer::Instance()->m_gameSysSetting.m_musicOn = on;
    MusicController* music = MusicController::GetInstance();
    if (!music) return;
    if (on) music->PlayMusic(GameConstants::MusicClipId::MC_DEFAULT_BGM);
    else music->StopMusic();
}

void SettingsPopup::OnClickBtnPrivacy() {
    if (GameScreenDialog* hub = GameScreenDialog::GetInstance()) hub->ShowPrivacyDialog();
}

void SettingsPopup::OpenPrivacyURL() { PrivacyDialog::OpenPolicyUrl(GameSettings::Current().PrivacyPolicyUrl()); }
