/*
 * Works out the build version code on Android from the ads-user flag; on other platforms the
 * stored value is returned unchanged.
 */
#include "shell/system_setting.h"

#include <string>

#include "data/user_data_container.h"
#include "engine/app/application.h"
#include "foundation/debug_log_util.h"

int SystemSetting::GetBuildVersionCode() {
    if (m_buildVersionCode > 0) return m_buildVersionCode;
    if (DebugLogUtil::IsEditorPlatform()) return m_buildVersionCode;
    const std::string& platform = engine::Application::PlatformName();
    if (platform == "Android") {
        UserDataContainer* user = UserDataContainer::GetInstance();
        // Missing user data gives -1, which the first check does not keep, so a later call can
        // still reach 1.
        m_buildVersionCode = user && user->m_channelData.m_isAdsUser ? 1 : -1;
    } else if (platform == "IPhonePlayer") {
        DebugLogUtil::Log("m_buildVersionCode=== " + std::to_string(m_buildVersionCode));
    }
    return m_buildVersionCode;
}
