// Feeds arbitrary bytes to the reader of server replies: the envelope, the
// Base64 and the cipher of its data, the payload JSON, and each reply
// record's Parse. None may crash; a payload that is read is a JSON object.
// The first byte picks whether the rest is a reply body or a payload text as
// it comes out of the cipher, so the reading past the cipher is reached too.

#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <string>
#include <string_view>

#include "ads/ads_id_config.h"
#include "engine/core/log.h"
#include "foundation/ad_id_forms.h"
#include "services/server_dictionary.h"
#include "services/server_messages.h"
#include "seeds/fuzz_reply_key.h"
#include "services/server_reply_reader.h"

namespace {

void ParseEveryRecord(const ServerDictionary& payload) {
    UserChannelMessage channel;
    channel.Parse(&payload);
    VerifyStatusMessage status;
    status.Parse(&payload);
    AdsConfigMessage config;
    config.Parse(&payload);
    AdsIdConfigMessage ids;
    ids.Parse(&payload);
    if (ids.m_isError) return;
    // What the ad ids hand on must be ids of the unit form, or what was there.
    AdsIDConfig adIds;
    adIds.LoadDefaultIds();
    adIds.ApplyServerAdIds(ids);
    for (std::string_view tier : {AdsIDConfig::ADMOB_INTERSTITIAL_1ST_PLACEMENT_MAIN,
                                  AdsIDConfig::ADMOB_INTERSTITIAL_2ND_PLACEMENT_MAIN,
                                  AdsIDConfig::ADMOB_INTERSTITIAL_3RD_PLACEMENT_MAIN})
        for (const std::string& id : *adIds.GetInterstitialTierIds(tier))
            if (!AdIdForms::IsAdmobUnitId(id)) std::abort();
    auto reward = adIds.GetAdUnitId(AdsIDConfig::ADMOB_REWARD_VIDEO_PLACEMENT);
    if (reward && !reward->empty() && !AdIdForms::IsAdmobUnitId(*reward)) std::abort();
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    static const bool quiet = (engine::Log::SetEchoToStderr(false), true);
    (void)quiet;
    if (size == 0) return 0;
    std::string_view bytes(reinterpret_cast<const char*>(data) + 1, size - 1);

    if (data[0] & 1) {
        if (auto payload = server_values::ParseJson(bytes); payload && payload->is_object()) ParseEveryRecord(*payload);
        return 0;
    }
    auto payload = ServerReplyReader::Read(bytes, fuzzseeds::kFuzzReplyKey);
    if (!payload) return 0;
    if (!payload->is_object()) std::abort();
    ParseEveryRecord(*payload);
    return 0;
}
