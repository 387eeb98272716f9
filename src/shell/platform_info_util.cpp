#include "shell/platform_info_util.h"

#include "engine/assets/paths.h"

std::string PlatformInfoUtil::GetStreamingAssetsPath() {
    std::string url = engine::Paths::ToFileUrl(engine::Paths::StreamingAssetsPath());
    if (url.empty() || url.back() != '/') url += '/';
    return url;
}
