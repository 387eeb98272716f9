#pragma once
// AdsIDConfig: the one place that knows the ad networks' identifiers: the
// placement keys the ad manager's waterfalls use, the networks' app ids and
// keys, and the ad-unit id behind each key. It starts with the ids of the
// settings file and takes the server's ad-id reply over them, list by list.

#include <map>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "foundation/plain_singleton.h"

class AdsIdConfigMessage;

class AdsIDConfig : public PlainSingleton<AdsIDConfig> {
public:
    // The networks' app ids and keys: the settings file's values.
    static std::string ADMOB_APP_ID();
    static constexpr std::string_view MAX_SDK_KEY = "";
    static std::string IS_APP_KEY();
    static std::string TOP_ON_APP_ID();
    static std::string TOP_ON_APP_KEY();

    // Placement keys; each holds the text of its own name.
    static constexpr std::string_view ADMOB_INTERSTITIAL_PLACEMENT = "ADMOB_INTERSTITIAL_PLACEMENT";
    static constexpr std::string_view ADMOB_INTERSTITIAL_1ST_PLACEMENT_MAIN = "ADMOB_INTERSTITIAL_1ST_PLACEMENT_MAIN";
    static constexpr std::string_view ADMOB_INTERSTITIAL_2ND_PLACEMENT_MAIN = "ADMOB_INTERSTITIAL_2ND_PLACEMENT_MAIN";
    static constexpr std::string_view ADMOB_INTERSTITIAL_3RD_PLACEMENT_MAIN = "ADMOB_INTERSTITIAL_3RD_PLACEMENT_MAIN";
    static constexpr std::string_view ADMOB_BANNER_PLACEMENT = "ADMOB_BANNER_PLACEMENT";
    static constexpr std::string_view ADMOB_REWARD_VIDEO_PLACEMENT = "ADMOB_REWARD_VIDEO_PLACEMENT";
    static constexpr std::string_view ADMOB_NATIVE_1ST_PLACEMENT = "ADMOB_NATIVE_1ST_PLACEMENT";
    static constexpr std::string_view ADMOB_NATIVE_2ND_PLACEMENT = "ADMOB_NATIVE_2ND_PLACEMENT";
    static constexpr std::string_view ADMOB_OPEN_SCREEN_PLACEMENT = "ADMOB_OPEN_SCREEN_PLACEMENT";
    static constexpr std::string_view MAX_INTERSTITIAL_NAME = "MAX_INTERSTITIAL_NAME";
    static constexpr std::string_view MAX_BANNER_NAME = "MAX_BANNER_NAME";
    static constexpr std::string_view MAX_REWARD_VIDEO_NAME = "MAX_REWARD_VIDEO_NAME";
    static constexpr std::string_view MAX_NATIVE_NAME = "MAX_NATIVE_NAME";
    static constexpr std::string_view IS_INTERSTITIAL_NAME = "IS_INTERSTITIAL_NAME";
    static constexpr std::string_view IS_BANNER_NAME = "IS_BANNER_NAME";
    static constexpr std::string_view IS_REWARD_VIDEO_NAME = "IS_REWARD_VIDEO_NAME";
    static constexpr std::string_view TOP_ON_INTERSTITIAL_PLACEMENT = "TOP_ON_INTERSTITIAL_PLACEMENT";
    static constexpr std::string_view TOP_ON_BANNER_PLACEMENT = "TOP_ON_BANNER_PLACEMENT";
    static constexpr std::string_view TOP_ON_REWARD_VIDEO_PLACEMENT = "TOP_ON_REWARD_VIDEO_PLACEMENT";
    static constexpr std::string_view TOP_ON_NATIVE_PLACEMENT = "TOP_ON_NATIVE_PLACEMENT";
    static constexpr std::string_view TOP_ON_OPENADS_PLACEMENT = "TOP_ON_OPENADS_PLACEMENT";

    struct AdsIDContainer {
        std::vector<std::string> m_admobInter1stID;
        std::vector<std::string> m_admobInter2ndID;
        std::vector<std::string> m_admobInter3rdID;
        std::map<std::string, std::string, std::less<>> m_admobRewardID;
        std::map<std::string, std::string, std::less<>> m_admobNativeID;
        std::optional<std::string> m_admobOpenScreenID;
        std::optional<std::string> m_maxInterID, m_maxBannerID, m_maxRewardID, m_maxNativeID;
        std::optional<std::string> m_topOnInterID, m_topOnBannerID, m_topOnRewardID, m_topOnNativeID,
            m_topOnOpenAdsID;
    };

    // The settings file's ids (GameSettings::Current()).
    void LoadDefaultIds();
    // The reply's non-empty lists, of ids in their network's form, over the
    // current ones.
    void ApplyServerAdIds(const AdsIdConfigMessage& reply);

    // "" for a key without an id; absent for a missing app-open id.
    std::optional<std::string> GetAdUnitId(std::string_view key) const;
    // The id list of an interstitial tier key; null for any other key. It
    // shares the container's own list and keeps it alive after a reply
    // replaces the container.
    std::shared_ptr<const std::vector<std::string>> GetInterstitialTierIds(std::string_view tierKey) const;

    bool HasIds() const { return m_idContainer != nullptr; }

private:
    // Never changed once filled; a new one replaces it.
    std::shared_ptr<const AdsIDContainer> m_idContainer;
};
