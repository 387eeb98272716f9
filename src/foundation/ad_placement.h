#pragma once
// The place in the game that asks for an ad. It keys the ad listener
// registry and travels with every rewarded-video and interstitial request.
// The first and the eighth name keep their odd prefixes on purpose.

#include <cstdint>

enum class AdPlacement : int32_t {
    ATD_NONE = 0,
    APD_GET_GOLD_RANDOM_ADS = 1,
    APD_GET_DAILY_PRIZE_ADS = 2,
    APD_GET_GOLD_STORE_CLOSE_ADS = 3,
    APD_GET_FREE_GLOWWORM_ADS = 4,
    APD_LUCKY_CARD_PRIZE_ADS = 5,
    APD_LUCKY_CHEST_PRIZE_ADS = 6,
    ADD_GET_FREE_COMPLETE_GIFT_PRIZE_ADS = 7,
    APD_DAILY_TASK = 8,
    APD_GET_GOLD_HOME_ADS = 9,
    APD_GET_GOLD_STORE_ADS = 10,
    APD_START_COMPLETED_LEVEL_ADS = 11,
    APD_SPIN_WHEEL = 12,
    APD_SCENE_SWITCH_MANAGER = 13,
    APD_COMPLETE_GIF_PRIZE_INT = 14,
};
