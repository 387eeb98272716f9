#pragma once
// DataStruct: the plain records the features hand to each other. Rows of the
// configuration tables list their fields in column order: the table reader
// fills them cell by cell, so that order is the tables' file format. Save
// records are stored field by field with the user data, so their names and
// types are part of the saved format too.
//
// A record made with its constructor has every field zero, false or empty,
// except where a default is written here. PropsData starts with m_discount 0
// like every other field; code that makes a booster or prize record uses
// PropsRecords (props_records.h), which sets -1 for "no discount".

#include <array>
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "engine/core/game_object.h"
#include "engine/core/math.h"
#include "engine/core/ref.h"
#include "engine/core/time.h"
#include "engine/render/texture.h"
#include "foundation/game_constants.h"

namespace engine {
class AudioClip;
}
class LevelData;
class LevelSaveData;
class GcLevelDataEx;

class DataStruct {
public:
    DataStruct() = delete;

    // A calendar date with time of day, in local time.
    using DateTime = engine::LocalDateTime;
    using SceneObject = engine::Ref<engine::GameObject>;

    // ---- Configuration rows ----

    // "databin/DailyItem", keyed by m_day.
    struct DailyXmlItemData {
        int32_t m_day = 0;
        int32_t m_prizeType_1 = 0;  // 2: a timed booster discount; else a count
        int32_t m_prizeId_1 = 0;    // PropsData id: 1 to 3 a booster, 4 coins
        int32_t m_prizeNum_1 = 0;   // the count, or the discount's minutes
        float m_discount_1 = 0;     // tenths of the price, -1 for none
        int32_t m_prizeType_2 = 0;  // -1: the day has no second prize
        int32_t m_prizeId_2 = 0;
        int32_t m_prizeNum_2 = 0;
        float m_discount_2 = 0;
    };

    // "databin/PropsPriceItem", keyed by m_propsId.
    struct PropsPriceXmlItem {
        int32_t m_propsId = 0;     // HintKind value
        int32_t m_propsPrice = 0;  // coins for one use
    };

    // "databin/storeItem", keyed by m_id.
    struct StoreItemInfo {
        int32_t m_id = 0;
        int32_t m_golden = 0;
        float m_oldPrice = 0;
        float m_realPrice = 0;
        bool m_removeAds = false;  // read as true unless the cell is "0"
        std::string m_itemIDInStore;
        int32_t m_item1_id = 0;
        int32_t m_item1_count = 0;
        int32_t m_item2_id = 0;
        int32_t m_item2_count = 0;
    };

    // "databin/questsItem", keyed by m_id.
    struct QuestsItemInfo {
        int32_t m_id = 0;
        int32_t m_type = 0;
        int32_t m_content = 0;  // text-table index of the description
        int32_t m_contnyNum = 0;
        int32_t m_count = 0;    // target count
        int32_t m_prize_1 = 0;
        int32_t m_prize_num_1 = 0;
        int32_t m_prize_2 = 0;
        int32_t m_prize_num_2 = 0;
    };

    // "databin/imageItem", kept as a list in row order.
    struct ImageItemInfo {
        int32_t m_id = 0;
        std::string m_url;  // entry name in the image archive
    };

    // "databin/categoryItem", keyed by m_id.
    struct CategoryItemInfo {
        int32_t m_id = 0;
        int32_t m_openLevel = 0;
        int32_t m_cateBg = 0;
        int32_t m_lineImg = 0;
        int32_t m_levelNum = 0;
        int32_t m_levelIndexNum = 0;
        std::string m_path;  // level file i is m_path + i + ".json"
    };

    // "databin/gameCopyItem", keyed by m_id.
    struct GameCopyItemInfo {
        int32_t m_id = 0;
        int32_t m_categoryId = 0;
        int32_t m_levelIndex = 0;
        int32_t m_bgImg = 0;
        int32_t m_level = 0;
        int32_t m_prizeType_1 = 0;  // -1 for none
        int32_t m_prizeNum_1 = 0;
        int32_t m_prizeType_2 = 0;
        int32_t m_prizeNum_2 = 0;
    };

    // ---- Save records ----

    struct GameSysSetting {
        bool m_musicOn = false;
        bool m_soundOn = false;
        bool m_isReceiveRewards = false;
        bool m_isFirstGame = true;
    };

    struct PropsCountData {
        int32_t m_hintTargetCount = 0;
        int32_t m_hintCount = 0;
        int32_t m_hintMultiCount = 0;
    };

    // A booster the player holds, or a prize travelling between dialogs.
    struct PropsData {
        int32_t m_id = 0;                // 1 to 3 HintKind, 4 coins, 0 no prize
        int32_t m_count = 0;
        float m_discountTimeCount = 0;   // minutes of the current discount
        DateTime m_discountTime_s{};     // when its countdown started
        float m_discount = 0;            // price factor in tenths; -1 none
        bool m_timerMark = false;        // the countdown start was stamped
    };

    struct ContnyInfo {
        int32_t m_goodNum = 0;
        int32_t m_greatNum = 0;
        int32_t m_excellentNum = 0;
        int32_t m_amazingNum = 0;
        int32_t m_unbelievableNum = 0;
        int32_t m_outstandingNum = 0;
    };

    struct UserLevelData {
        int32_t m_level = 0;
        int32_t m_usePropsCount = 0;
        int32_t m_starCount = 0;
        bool m_hasGetGiftPrizeMark = false;
    };

    struct GameCopySaveData {
        int32_t m_cateIndexLast = 0;
        int32_t m_copyLevelLast = 0;
        int32_t m_copyLeveIndexLast = 0;
        std::array<bool, GameConstants::GcConstants::GC_CATEGORY_COUNT> m_gcCateCompleteMarks{};
        DateTime m_heartTimeStart{};
        int32_t m_heartNum = 0;
    };

    struct ChatData {
        int32_t m_freeChatTimes = 0;
        int32_t m_lookAdsTimes = 0;
        int32_t m_adsRemainTimes = 0;
    };

    struct HomeStoryWealthyData {
        bool bgMark = false;
        bool doorMark = false;
        bool windowMark = false;
        bool pictureMark = false;
        bool firetableMark = false;
        bool fireMark = false;
        bool carpetMark = false;
        bool deskMark = false;
        bool seatMark = false;
        bool lampMark = false;
        bool personMark = false;
    };

    // ---- Records of the running game ----

    struct GameAdsParameter {
        bool m_showSplashAds = false;
        int32_t m_playVideoTimes = 0;
        bool m_adsRetureGame = false;
        bool m_storeRetureGame = false;
        bool m_chatInputRetureGame = false;
        int32_t m_firstGetSpeedRetureGame = -1;
        int32_t m_adsCounter = 0;
        int32_t m_totalPlayVideoCounts = 0;
        int32_t m_totalSpinAdsCounts = 0;
        int32_t m_playSpinAdsCounts = 0;
    };

    struct MusicInfo {
        std::string m_name;
        std::shared_ptr<engine::AudioClip> m_audioClip;
        GameConstants::MusicClipId m_type = GameConstants::MusicClipId::MC_UNKNOWN;
        bool m_playAndLoopOnStart = false;
        float m_clipVolume = 1;
    };

    struct SoundInfo {
        std::string m_name;
        std::shared_ptr<engine::AudioClip> m_audioClip;
        GameConstants::SoundClipId m_type = GameConstants::SoundClipId::SC_UNKNOWN;
        float m_clipVolume = 1;
    };

    struct DailyData {
        int32_t m_id = 0;
        SceneObject m_itemObj;
        GameConstants::DailyStatus m_dailyStatus = GameConstants::DailyStatus::DS_TODAY;
    };

    struct ImageResourceDetail {
        int32_t m_index = 0;
        std::string m_url;
        // Encoded image bytes, shared with the texture that decodes them when shown.
        std::shared_ptr<const std::vector<uint8_t>> m_stream;
        std::shared_ptr<engine::Sprite> m_sprite;  // made on first use
    };

    struct GlowwormBoardData {
        std::string m_word;
        bool m_vertical = false;
        SceneObject m_startCellObj;
        SceneObject m_endCellObj;
    };

    struct GameCopyData {
        int32_t m_cateIndex = 0;
        int32_t m_copyLevel = 0;
        int32_t m_copyLevelIndex = 0;
        bool m_levelWon = false;
        int32_t m_heartCount = 0;
        int32_t m_moveCount = 0;
        bool m_isMoving = false;
    };

    struct GcCategoryInfo {
        std::shared_ptr<engine::Sprite> m_background;
        // Read and replaced as a whole.
        std::vector<std::shared_ptr<GcLevelDataEx>> m_levelDataExs;
    };

    struct GcPackInfo {
        engine::Color m_color{0, 1, 0, 1};
        std::shared_ptr<GcCategoryInfo> m_gcCategoryInfo;
    };

    struct GcActiveLevel {
        std::shared_ptr<GcPackInfo> m_gcPackInfo;
        std::shared_ptr<GcCategoryInfo> m_gcCategoryInfo;
        std::shared_ptr<LevelData> m_gcLevelData;
        std::shared_ptr<LevelSaveData> m_gcLevelSaveData;
        std::shared_ptr<GcLevelDataEx> m_gclevelDataEx;
    };

    struct CellPosition {
        int32_t x = 0;
        int32_t y = 0;
    };

    struct GcMoveData {
        int32_t m_index = 0;
        SceneObject m_moveObj;
        SceneObject m_boardObj;
        CellPosition m_boardCellPos;
        int32_t m_preIndex = 0;  // -1: no previous index, the copy is hidden
    };
};
