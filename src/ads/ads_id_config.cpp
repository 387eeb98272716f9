/*
 * Builds the table of ad-unit ids and answers lookups by placement key. LoadDefaultIds fills a
 * fresh container from the settings; ApplyServerAdIds copies the current container, lays the
 * reply's usable ids over the copy and puts it in place. Since a filled container is not edited, a
 * list handed out by GetInterstitialTierIds keeps its content when a reply comes. Before the first
 * load a unit-id lookup gives an empty string and a tier lookup gives null.
 */
#include "ads/ads_id_config.h"

#include "engine/core/log.h"
#include "foundation/ad_id_forms.h"
#include "foundation/debug_log_util.h"
#include "foundation/game_settings.h"
#include "services/server_messages.h"

namespace {

const std::string& Setting(std::string_view key) { return GameSettings::Current().Value(key); }

std::vector<std::string> SettingList(std::string_view key) {
    const std::string& text = Setting(key);
    return text.empty() ? std::vector<std::string>{} : AdIdForms::SplitIdList(text);
}

// Turns an empty setting into nullopt, which GetAdUnitId passes on, so that a caller can tell an
// unset id from an unknown key.
std::optional<std::string> SettingOrAbsent(std::string_view key) {
    const std::string& text = Setting(key);
    return text.empty() ? std::nullopt : std::optional<std::string>(text);
}

// The reply's ids of the unit-id form, each logged with its position; the
// others are left out, counted in `dropped`.
std::vector<std::string> UnitIdsOf(const std::vector<std::string>& ids, std::string_view line, int& dropped) {
    std::vector<std::string> kept;
    for (const std::string& id : ids) {
        if (!AdIdForms::IsAdmobUnitId(id)) {
            ++dropped;
            continue;
        }
        // The position is the index in the kept list, not in the reply: for one bad id followed by
        // two good ones, the good ones log 0 and 1.
        DebugLogUtil::Log(std::string(line) + id + " pos = " + std::to_string(kept.size()));
        kept.push_back(id);
    }
    return kept;
}

}  // namespace

std::string AdsIDConfig::ADMOB_APP_ID() { return Setting(GameSettings::kAdmobAppId); }
std::string AdsIDConfig::IS_APP_KEY() { return Setting(GameSettings::kIronSourceAppKey); }
std::string AdsIDConfig::TOP_ON_APP_ID() { return Setting(GameSettings::kTopOnAppId); }
std::string AdsIDConfig::TOP_ON_APP_KEY() { return Setting(GameSettings::kTopOnAppKey); }

void AdsIDConfig::LoadDefaultIds() {
    // Starts from an empty container, so a second call drops the ids that a server reply had put
    // in.
    auto ids = std::make_shared<AdsIDContainer>();
    ids->m_maxInterID = ids->m_maxBannerID = ids->m_maxRewardID = ids->m_maxNativeID = "";
    ids->m_admobOpenScreenID = SettingOrAbsent(GameSettings::kAdmobOpenScreenId);
    ids->m_admobInter1stID = SettingList(GameSettings::kAdmobInterstitial1st);
    ids->m_admobInter2ndID = SettingList(GameSettings::kAdmobInterstitial2nd);
    ids->m_admobInter3rdID = SettingList(GameSettings::kAdmobInterstitial3rd);
    // An unset reward id makes no map entry, so GetAdUnitId misses it and goes on to its fallback.
    if (const std::string& reward = Setting(GameSettings::kAdmobRewardId); !reward.empty())
        ids->m_admobRewardID[std::string(ADMOB_REWARD_VIDEO_PLACEMENT)] = reward;
    ids->m_topOnInterID = Setting(GameSettings::kTopOnInterstitialId);
    ids->m_topOnBannerID = Setting(GameSettings::kTopOnBannerId);
    ids->m_topOnRewardID = Setting(GameSettings::kTopOnRewardId);
    ids->m_topOnNativeID = ids->m_topOnOpenAdsID = "";
    m_idContainer = std::move(ids);
}

void AdsIDConfig::ApplyServerAdIds(const AdsIdConfigMessage& reply) {
    // A reply may come before the defaults were loaded; the copy below needs a container to start
    // from.
    if (!m_idContainer) LoadDefaultIds();
    // A reply only adds to what the game has: a list it leaves empty (or
    // fills with ids of no known form) keeps the current ids.
    auto ids = std::make_shared<AdsIDContainer>(*m_idContainer);
    int dropped = 0;
    if (reply.m_openAdsId) {
        if (AdIdForms::IsAdmobUnitId(*reply.m_openAdsId)) {
            ids->m_admobOpenScreenID = reply.m_openAdsId;
            DebugLogUtil::Log("admob::open id = " + *reply.m_openAdsId);
        } else {
            ++dropped;
        }
    }
    // Good ids replace the whole list, they are not appended. Against a current list of three, a
    // reply with one good and one bad id leaves one entry and adds 1 to `dropped`; a reply with
    // two bad ids leaves the three and adds 2.
    auto replace = [&](std::vector<std::string>& list, const std::vector<std::string>& from, std::string_view line) {
        std::vector<std::string> kept = UnitIdsOf(from, line, dropped);
        if (!kept.empty()) list = std::move(kept);
    };
    replace(ids->m_admobInter1stID, reply.m_inter1stIds, "admob::inter 1st id = ");
    replace(ids->m_admobInter2ndID, reply.m_inter2ndIds, "admob::inter 2nd id = ");
    replace(ids->m_admobInter3rdID, reply.m_inter3rdIds, "admob::inter 3rd id = ");
    // The loop ends at the first id that passes, so bad ids behind it are not counted: bad, good,
    // bad adds 1 to `dropped`.
    for (const std::string& id : reply.m_rewardIds) {
        if (!AdIdForms::IsAdmobUnitId(id)) {
            ++dropped;
            continue;
        }
        // Only the first good one: one rewarded unit per placement.
        ids->m_admobRewardID[std::string(ADMOB_REWARD_VIDEO_PLACEMENT)] = id;
        DebugLogUtil::Log("admob::reward id = " + id);
        break;
    }
    if (dropped > 0)
        engine::Log::Warning("[AdsIDConfig] The server's ad-id reply held " + std::to_string(dropped) +
                             " ids that are not ad-unit ids; they are left out.");
    // The finished copy goes in as a whole; lists handed out before still point into the old
    // container.
    m_idContainer = std::move(ids);
}

std::optional<std::string> AdsIDConfig::GetAdUnitId(std::string_view key) const {
    if (!m_idContainer) return std::string();
    const AdsIDContainer& ids = *m_idContainer;
    // A pointer to an optional keeps three cases apart: null for a key that names no single field,
    // a field that is absent, and a field with a value.
    const std::optional<std::string>* picked = nullptr;
    if (key == ADMOB_OPEN_SCREEN_PLACEMENT) picked = &ids.m_admobOpenScreenID;
    else if (key == MAX_INTERSTITIAL_NAME) picked = &ids.m_maxInterID;
    else if (key == MAX_BANNER_NAME) picked = &ids.m_maxBannerID;
    else if (key == MAX_REWARD_VIDEO_NAME) picked = &ids.m_maxRewardID;
    else if (key == MAX_NATIVE_NAME) picked = &ids.m_maxNativeID;
    else if (key == TOP_ON_INTERSTITIAL_PLACEMENT) picked = &ids.m_topOnInterID;
    else if (key == TOP_ON_BANNER_PLACEMENT) picked = &ids.m_topOnBannerID;
    else if (key == TOP_ON_REWARD_VIDEO_PLACEMENT) picked = &ids.m_topOnRewardID;
    else if (key == TOP_ON_NATIVE_PLACEMENT) picked = &ids.m_topOnNativeID;
    else if (key == TOP_ON_OPENADS_PLACEMENT) picked = &ids.m_topOnOpenAdsID;
    if (picked && *picked && !(*picked)->empty()) return **picked;
    if (auto it = ids.m_admobRewardID.find(key); it != ids.m_admobRewardID.end()) return it->second;
    if (auto it = ids.m_admobNativeID.find(key); it != ids.m_admobNativeID.end()) return it->second;
    // Reached when no usable id was found. A named field gives its own value, absent or empty, and
    // other keys give an empty string; the interstitial tier keys end here too, as their ids are
    // lists.
    return picked ? *picked : std::optional<std::string>(std::string());
}

std::shared_ptr<const std::vector<std::string>> AdsIDConfig::GetInterstitialTierIds(std::string_view tierKey) const {
    if (!m_idContainer) return nullptr;
    const AdsIDContainer& ids = *m_idContainer;
    const std::vector<std::string>* list = nullptr;
    // Only the three MAIN keys match; ADMOB_INTERSTITIAL_PLACEMENT, the key GetNetworkOfKey knows,
    // gives null. A tier without ids gives a list that is empty but not null.
    if (tierKey == ADMOB_INTERSTITIAL_1ST_PLACEMENT_MAIN) list = &ids.m_admobInter1stID;
    else if (tierKey == ADMOB_INTERSTITIAL_2ND_PLACEMENT_MAIN) list = &ids.m_admobInter2ndID;
    else if (tierKey == ADMOB_INTERSTITIAL_3RD_PLACEMENT_MAIN) list = &ids.m_admobInter3rdID;
    if (!list) return nullptr;
    // Shares the container's ownership: the list outlives a replaced container.
    return std::shared_ptr<const std::vector<std::string>>(m_idContainer, list);
}
