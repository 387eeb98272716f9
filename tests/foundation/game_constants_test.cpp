// The enumerations' numbers are stored in saves and tables: they are pinned
// here, with the names whose odd spellings must stay.

#include <gtest/gtest.h>

#include "foundation/ad_placement.h"
#include "foundation/game_constants.h"

namespace {

using GC = GameConstants;
using Img = GC::ImageResId;

constexpr int N(auto v) { return static_cast<int>(v); }

// The image ids count up by one, with 30 to 39 left out.
static_assert(N(Img::UI_MAIN_BTN_PLAY) == 1 && N(Img::UI_MAIN_SPIN_ICON) == 5);
static_assert(N(Img::UI_COMMON_PRIZEBG) == 10 && N(Img::UI_QUSETS_GREAT_ICON) == 20);
static_assert(N(Img::UI_QUSETS_TITLE_BG) == 29 && N(Img::UI_CONTYEFF_AMAZING) == 40);
static_assert(N(Img::UI_GLOWWORM_1) == 46 && N(Img::UI_GLOWWORM_8) == 53);
static_assert(N(Img::UI_LASTEFF_1) == 54 && N(Img::UI_LASTEFF_8) == 61 && N(Img::UI_SPIN_ARROW) == 62);
static_assert(N(Img::UI_GC_MAIN_BEE) == 67 && N(Img::UI_GC_MAP_MAPBG_1) == 70 && N(Img::UI_GC_MAP_MAPBG_8) == 77);
static_assert(N(Img::UI_GC_MAP_STEP_1) == 78 && N(Img::UI_GC_MAP_STEP_8) == 85);
static_assert(N(Img::UI_GC_MAP_STEP_PRIZE_1_1) == 86 && N(Img::UI_GC_MAP_STEP_PRIZE_5_2) == 95);
static_assert(N(Img::UI_GC_MAIN_GCBG) == 96 && N(Img::UI_GC_BEE_1) == 97 && N(Img::UI_GC_BEE_9) == 105);
static_assert(N(Img::UI_GC_START_BG) == 106 && N(Img::UI_LEVELCOMPLETE_BG) == 110 && N(Img::UI_STROE_MOREGOLD) == 113);
static_assert(N(Img::STORY_COMMON_COLDSHAKE) == 114 && N(Img::STORY_BEAUTY_CARPET) == 116);
static_assert(N(Img::STORY_BEAUTY_WINDOW) == 125 && N(Img::STORY_GIRL_BEAUTY) == 126);
static_assert(N(Img::STORY_POOR_CARPET) == 128 && N(Img::STORY_POOR_WINDOW) == 139);

TEST(GameConstants, StoredNumbersReadBackAsTheirValues) {
    EXPECT_EQ(static_cast<GC::HintKind>(2), GC::HintKind::HINT);
    EXPECT_EQ(static_cast<GC::DailyStatus>(2), GC::DailyStatus::DS_SPECIAL_GIFTS);
    EXPECT_EQ(static_cast<AdPlacement>(7), AdPlacement::ADD_GET_FREE_COMPLETE_GIFT_PRIZE_ADS);
}

TEST(GameConstants, EveryEnumerationKeepsItsNumbers) {
    struct Case {
        int value, expected;
    };
    const Case cases[] = {
        {N(GC::GameEventType::ERT_NONE), 0},
        {N(GC::GameEventType::ERT_BUY_STORE_ITEM_FAISE), 6},
        {N(GC::GameEventType::ERT_CLOSE_SPLASH_SCENE), 7},
        {N(GC::GameEventType::ERT_OPEN_QUICK_GET_DAILY_REWORD), 12},
        {N(GC::GameEventType::ERT_CHECK_CHANNEL_COMPLETE), 13},
        {N(GC::SoundClipId::SC_UNKNOWN), -1},
        {N(GC::SoundClipId::SC_BTN_CLICK), 0},
        {N(GC::SoundClipId::SC_SHUFFLE), 8},
        {N(GC::MusicClipId::MC_UNKNOWN), -1},
        {N(GC::MusicClipId::MC_DEFAULT_BGM), 0},
        {N(GC::AdNetworkType::ATT_TOP_ON), 4},
        {N(GC::AdNetworkType::AAT_ALL), 5},
        {N(GC::ConnectType::ECT_HTTP), 1},
        {N(GC::ConnectType::ECT_TCP), 2},
        {N(GC::LanguageTextId::VIDEO_ADS_NOT_READY), 56},
        {N(GC::LanguageTextId::CONNECT_WORD_COMPLETE), 61},
        {N(GC::DailyStatus::DS_TODAY), 0},
        {N(GC::DailyStatus::DS_BEFOREDAY_NO_GET), 5},
        {N(GC::HintKind::HINT_TARGET), 1},
        {N(GC::HintKind::HINT_MULTI), 3},
        {N(GC::PrizeSource::DAILY), 1},
        {N(GC::PrizeSource::BOSS_REWARD), 7},
        {N(GC::HomePanelType::MAIN), 1},
        {N(GC::HomePanelType::DIALOGUE), 8},
        {N(GC::GuideType::LEVEL_GUIDE), 2},
        {N(GC::UiVersionMark::OLD_UI), 0},
        {N(GC::UiVersionMark::NEW_UI), 1},
        {N(GC::HomeStoryItem::DOOR), 0},
        {N(GC::HomeStoryItem::LAMP), 8},
        {N(AdPlacement::ATD_NONE), 0},
        {N(AdPlacement::APD_DAILY_TASK), 8},
        {N(AdPlacement::APD_COMPLETE_GIF_PRIZE_INT), 14},
    };
    for (const auto& c : cases) EXPECT_EQ(c.value, c.expected);
}

TEST(GameConstants, NumericConstantsAndStarCosts) {
    EXPECT_EQ(GC::INTER_SHOW_TIER_1, 3);
    EXPECT_EQ(GC::INTER_SHOW_TIER_2, 10);
    EXPECT_EQ(GC::INTER_SHOW_TIER_2_RELOAD, 9);
    EXPECT_EQ(GC::DAILY_DAYS, 28);
    EXPECT_EQ(GC::QUEST_COUNT, 11);
    EXPECT_EQ(GC::GcConstants::GC_CATEGORY_COUNT, 5);
    EXPECT_EQ(GC::GcConstants::GC_MAX_HEARTS, 3);
    EXPECT_DOUBLE_EQ(GC::GcConstants::GC_HEART_MINUTES, 30.0);
    EXPECT_EQ(GC::GcConstants::GC_HEART_REFILL_COINS, 280);
    const int costs[] = {3, 5, 5, 10, 10, 12, 12, 12, 15};
    for (int i = 0; i < 9; ++i) EXPECT_EQ(GC::HomeStoryStarCost::Of(static_cast<GC::HomeStoryItem>(i)), costs[i]);
    EXPECT_EQ(GC::HomeStoryStarCost::Of(static_cast<GC::HomeStoryItem>(9)), 0);
}

TEST(GameConstants, PreferenceKeysAreTheStoredTexts) {
    EXPECT_EQ(GC::PrefKeys::GAME_CORE_DATA, "GameCoreData");
    EXPECT_EQ(GC::PrefKeys::GAME_INSTALL_DAY, "GameInstallDay");
    EXPECT_EQ(GC::PrefKeys::TODAY_DATE, "todayDate");
    EXPECT_EQ(GC::PrefKeys::DAILY_RECORD, "DailyRecord");
    EXPECT_EQ(GC::PrefKeys::CHECK_CHANNEL_COMPLETE, "CheckChannelComplete");
    EXPECT_EQ(GC::PrefKeys::IS_ADS_USER_FOR_ANDROID, "IsAdsUserForAndroid");
    EXPECT_EQ(GC::PrefKeys::ADMOB_INTER_SHOW_COUNT, "AdmobInterShowCount");
}

TEST(GameConstants, EventNamesForLogsCoverStrayNumbers) {
    EXPECT_EQ(GC::NameOf(GC::GameEventType::ERT_BUY_STORE_ITEM_FAISE), "ERT_BUY_STORE_ITEM_FAISE");
    EXPECT_EQ(GC::NameOf(GC::GameEventType::ERT_CHECK_CHANNEL_COMPLETE), "ERT_CHECK_CHANNEL_COMPLETE");
    EXPECT_EQ(GC::NameOf(static_cast<GC::GameEventType>(42)), "42");
    EXPECT_EQ(GC::NameOf(static_cast<GC::GameEventType>(-1)), "-1");
}

}  // namespace
