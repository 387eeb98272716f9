#pragma once
// The message ids that tag every server exchange and select the reply
// record. Only 9 and 11 are sent; the others have no sender in this game.

struct ServerMessageId {
    static constexpr int MSG_USE_RFIRST_OPEN = 1;
    static constexpr int MSG_ACTIVE_GAME = 2;
    static constexpr int MSG_EVENT_LOG = 3;
    static constexpr int MSG_GET_ALL_CATEGORY = 4;
    static constexpr int MSG_GET_WALLPAPER_BY_CATEGORY = 5;
    static constexpr int MSG_GET_WALLPAPER_DETAIL = 6;
    static constexpr int MSG_SEARCH_WALLPAPER = 7;
    static constexpr int MSG_GET_VERIFY_STATUS = 8;
    static constexpr int MSG_GET_USER_CHANNEL = 9;
    static constexpr int MSG_REQUEST_ADS_CONFIG = 10;
    static constexpr int MSG_UPDATE_ADS_ID_CONFIG = 11;
};
