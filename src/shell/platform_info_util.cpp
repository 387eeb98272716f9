/*
 * Matches the platform name against fixed strings and builds the base address for it; a name that
 * matches none gives an empty string.
 */
#include "shell/platform_info_util.h"

#include "engine/app/application.h"
#include "engine/assets/paths.h"
#include "foundation/debug_log_util.h"

std::string PlatformInfoUtil::GetStreamingAssetsPath() {
    const std::string& platform = engine::Application::PlatformName();
    // The desktop reads the engine's own streaming-assets folder.
    if (platform == "Linux") {
        std::string url = engine::Paths::ToFileUrl(engine::Paths::StreamingAssetsPath());
        if (url.empty() || url.back() != '/') url += '/';
        return url;
    }
    const std::string dataPath = engine::Paths::AssetsRoot();
    if (platform == DebugLogUtil::kWindowsEditor) return dataPath + "/StreamingAssets/";
    if (platform == DebugLogUtil::kMacEditor) return "file://" + dataPath + "/StreamingAssets/";
    if (platform == "Android") return "jar:file://" + dataPath + "!/assets/";
    if (platform == "IPhonePlayer") return "file://" + dataPath + "/Raw/";
    return "";
}
