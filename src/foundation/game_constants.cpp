#include "foundation/game_constants.h"

#include <array>
#include <string>

std::string GameConstants::NameOf(GameEventType type) {
    static constexpr std::array<std::string_view, 14> names = {
        "ERT_NONE",
        "ERT_MAX_ADS_INITIALIZE_COMPLETE",
        "ERT_ADMOB_ADS_INITIALIZE_COMPLETE",
        "ERT_NETWORK_DISCONNECT",
        "ERT_NETWORK_RECONNECT",
        "ERT_BUY_STORE_ITEM_SUCCESS",
        "ERT_BUY_STORE_ITEM_FAISE",
        "ERT_CLOSE_SPLASH_SCENE",
        "ERT_LOAD_TEXT_RES_COMPLETE",
        "ERT_OPEN_SCREEN_ADS_CLOSED",
        "ERT_APP_STATE_CHANGE_TO_FOREGROUND",
        "ERT_ENTER_GAME_WITH_NOTIFICATION",
        "ERT_OPEN_QUICK_GET_DAILY_REWORD",
        "ERT_CHECK_CHANNEL_COMPLETE",
    };
    auto i = static_cast<int32_t>(type);
    if (i >= 0 && i < static_cast<int32_t>(names.size())) return std::string(names[static_cast<size_t>(i)]);
    // Numbers from saves or tables may lie outside the names.
    return std::to_string(i);
}
