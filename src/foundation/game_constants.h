#pragma once
// The game's vocabulary: enumerations passed between features and numeric
// constants. Every number here is stored in saves, used as a table key or
// compared with numbers from the configuration tables, so none may change.
// Value names keep their historical spellings letter for letter.

#include <cstdint>
#include <string>
#include <string_view>

class GameConstants {
public:
    GameConstants() = delete;

    // Event kinds of the game event bus.
    enum class GameEventType : int32_t {
        ERT_NONE = 0,
        ERT_MAX_ADS_INITIALIZE_COMPLETE = 1,
        ERT_ADMOB_ADS_INITIALIZE_COMPLETE = 2,
        ERT_NETWORK_DISCONNECT = 3,
        ERT_NETWORK_RECONNECT = 4,
        ERT_BUY_STORE_ITEM_SUCCESS = 5,
        ERT_BUY_STORE_ITEM_FAISE = 6,
        ERT_CLOSE_SPLASH_SCENE = 7,
        ERT_LOAD_TEXT_RES_COMPLETE = 8,
        ERT_OPEN_SCREEN_ADS_CLOSED = 9,
        ERT_APP_STATE_CHANGE_TO_FOREGROUND = 10,
        ERT_ENTER_GAME_WITH_NOTIFICATION = 11,
        ERT_OPEN_QUICK_GET_DAILY_REWORD = 12,
        ERT_CHECK_CHANNEL_COMPLETE = 13,
    };
    // "ERT_CLOSE_SPLASH_SCENE"; the number as text for values without a name.
    static std::string NameOf(GameEventType type);

    // The m_type of a sound-table entry.
    enum class SoundClipId : int32_t {
        SC_UNKNOWN = -1,
        SC_BTN_CLICK = 0,
        SC_WORD_INVALID = 1,
        SC_WORD_CORRECT = 2,
        SC_WORD_ALREADY_FOUND = 3,
        SC_WORD_EXTRA = 4,
        SC_LETTER_SELECTED = 5,
        SC_COINS_AWARDED = 6,
        SC_HINT_USED = 7,
        SC_SHUFFLE = 8,
    };

    // The m_type of a music-table entry.
    enum class MusicClipId : int32_t { MC_UNKNOWN = -1, MC_DEFAULT_BGM = 0 };

    // Entries of the ad manager's per-kind waterfalls.
    enum class AdNetworkType : int32_t {
        AAT_NONE = 0,
        AAT_MAX = 1,
        AAT_ADMOB = 2,
        AAT_IRONSOURCE = 3,
        ATT_TOP_ON = 4,
        AAT_ALL = 5,
    };

    enum class ConnectType : int32_t { ECT_HTTP = 1, ECT_TCP = 2 };

    // Row indices of the text table for texts that code shows directly.
    enum class LanguageTextId : int32_t {
        VIDEO_ADS_NOT_READY = 56,
        CHAT_GUIDE_START_1 = 57,
        CONNECT_WORD_1 = 58,
        CONNECT_WORD_2 = 59,
        CONNECT_WORD_3 = 60,
        CONNECT_WORD_COMPLETE = 61,
    };

    // State of one day cell of the 28-day reward calendar.
    enum class DailyStatus : int32_t {
        DS_TODAY = 0,
        DS_TOMORROW = 1,
        DS_SPECIAL_GIFTS = 2,
        DS_NO_GET = 3,
        DS_HAS_GET = 4,
        DS_BEFOREDAY_NO_GET = 5,
    };

    // The three boosters; also the m_id of their PropsData (4 is coins).
    enum class HintKind : int32_t { HINT_TARGET = 1, HINT = 2, HINT_MULTI = 3 };

    // Where a granted prize comes from.
    enum class PrizeSource : int32_t {
        DAILY = 1,
        QUESTS = 2,
        GIF_BOX = 3,
        GAME_COPY = 4,
        SEND_START_COIN = 5,
        ATTACK_ACTION = 6,
        BOSS_REWARD = 7,
    };

    // Home-screen entries the main screen hub routes to.
    enum class HomePanelType : int32_t {
        MAIN = 1,
        DAILY = 2,
        QUESTS = 3,
        STORE = 4,
        LEVEL_LIST = 5,
        PLAY = 6,
        SPIN = 7,
        DIALOGUE = 8,
    };

    enum class GuideType : int32_t { START_GUIDE = 1, LEVEL_GUIDE = 2 };

    // Which generation of the home dialogs is shown.
    enum class UiVersionMark : int32_t { OLD_UI = 0, NEW_UI = 1 };

    // The furnishings of the home story room, in the order of their buttons.
    enum class HomeStoryItem : int32_t {
        DOOR = 0,
        WINDOW = 1,
        PICTURE = 2,
        FIRETABLE = 3,
        FIRE = 4,
        CARPET = 5,
        DESK = 6,
        SEAT = 7,
        LAMP = 8,
    };

    // Named image ids of the image archive (image_res_id.h).
    enum class ImageResId : int32_t;

    // Bounds of the interstitial unit-id tiers, by the stored show count.
    static constexpr int32_t INTER_SHOW_TIER_1 = 3;
    static constexpr int32_t INTER_SHOW_TIER_2 = 10;
    static constexpr int32_t INTER_SHOW_TIER_2_RELOAD = 9;
    static constexpr int32_t DAILY_DAYS = 28;
    static constexpr int32_t QUEST_COUNT = 11;

    // The second game mode.
    struct GcConstants {
        static constexpr int32_t GC_CATEGORY_COUNT = 5;
        static constexpr int32_t GC_MAX_HEARTS = 3;
        static constexpr double GC_HEART_MINUTES = 30.0;
        static constexpr int32_t GC_HEART_REFILL_COINS = 280;
    };

    // Stars needed to restore each home-story item.
    struct HomeStoryStarCost {
        static constexpr int32_t DOOR = 3;
        static constexpr int32_t WINDOW = 5;
        static constexpr int32_t PICTURE = 5;
        static constexpr int32_t FIRETABLE = 10;
        static constexpr int32_t FIRE = 10;
        static constexpr int32_t CARPET = 12;
        static constexpr int32_t DESK = 12;
        static constexpr int32_t SEAT = 12;
        static constexpr int32_t LAMP = 15;
        // By item, in HomeStoryItem order; 0 for a number outside it.
        static constexpr int32_t Of(HomeStoryItem item) {
            constexpr int32_t costs[] = {DOOR, WINDOW, PICTURE, FIRETABLE, FIRE, CARPET, DESK, SEAT, LAMP};
            auto i = static_cast<int32_t>(item);
            return i >= 0 && i < 9 ? costs[i] : 0;
        }
    };

    // Preference-store keys shared by several features.
    struct PrefKeys {
        static constexpr std::string_view GAME_CORE_DATA = "GameCoreData";
        static constexpr std::string_view GAME_INSTALL_DAY = "GameInstallDay";
        static constexpr std::string_view TODAY_DATE = "todayDate";
        static constexpr std::string_view DAILY_RECORD = "DailyRecord";
        static constexpr std::string_view CHECK_CHANNEL_COMPLETE = "CheckChannelComplete";
        static constexpr std::string_view IS_ADS_USER_FOR_ANDROID = "IsAdsUserForAndroid";
        static constexpr std::string_view ADMOB_INTER_SHOW_COUNT = "AdmobInterShowCount";
    };
};

#include "foundation/image_res_id.h"
