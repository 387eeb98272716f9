#include "shell/settings_popup.h"

#include "data/user_data_container.h"
#include "services/log_instance.h"

void SettingsPopup::InitData() {
    if (UserDataContainer* user = UserDataContainer::Instance()) {
        const auto& setting = user->m_gameSysSetting;
        if (musicToggle) musicToggle->SetToggle(setting.m_musicOn, false);
        if (soundToggle) soundToggle->SetToggle(setting.m_soundOn, false);
    }
    LogInstance::Log("Click Setting Icon ", 1);
}
