/*
 * Connects the player's state in memory with the application's life cycle, the server and the ads
 * layer. A five-second tick drives the channel lookup and the start of the local service until
 * each has gone through. Requests go out through Post, and their replies come back through
 * OnMessage, which parses them before anything is changed. Focus changes save on the way out and,
 * on the way back, decide from marks left by other features whether the return is announced.
 */
#include "data/user_data_container.h"

#include "ads/ads_id_config.h"
#include "ads/ads_manager.h"
#include "data/data_storage_manager.h"
#include "engine/app/application.h"
#include "engine/core/log.h"
#include "engine/core/time.h"
#include "foundation/debug_log_util.h"
#include "foundation/prefs_date_util.h"
#include "platform/phone_activity.h"
#include "services/analysis_event_manager.h"
#include "services/network_manager.h"
#include "services/server_api_config.h"
#include "services/server_message_id.h"
#include "services/server_messages.h"
#include "services/server_requests.h"

using Keys = GameConstants::PrefKeys;

namespace {

void RequestBannerAndNative() {
    if (AdsManager* ads = AdsManager::GetInstance()) {
        ads->RequestNativeAd();
        ads->RequestBanner();
    }
}

// Through the network layer; without one (a tool, a test) nothing is sent.
void Post(const std::string& url, int messageId, std::shared_ptr<HttpRequestMessage> request,
          IHttpListener* listener) {
    if (NetworkManager* network = NetworkManager::GetInstance()) {
        network->HttpPostMessage(url, messageId, std::move(request), listener);
        return;
    }
    engine::Log::Info("[UserDataContainer] No NetworkManager; message " + std::to_string(messageId) +
                      " was not sent.");
}

// Parses a fresh record from the reply; false, with a line, when the record
// cannot read it (the reply then changes nothing).
bool ParseReply(ServerMessage& reply, int messageId, const ServerDictionary& data) {
    // A reply that is not an object reaches Parse as null, so the record's own error mark decides
    // both for missing and for malformed data.
    reply.Parse(data.is_object() ? &data : nullptr);
    if (!reply.m_isError) return true;
    engine::Log::Warning("[UserDataContainer] The reply to message " + std::to_string(messageId) +
                         " could not be read; it is dropped.");
    return false;
}

void SetShowLimit(bool limit) {
    if (AdsManager* ads = AdsManager::GetInstance()) ads->SetAdsShowLimit(limit);
}

}  // namespace

void UserDataContainer::Awake() {
    // The first instance to wake keeps the registration; a second one resets its own fields but
    // does not replace it while the reference holds.
    if (!instance_.Get()) instance_ = this;
    InitUserData();
}

void UserDataContainer::InitUserData() {
    // This also clears the channel check mark, so a reset during a run makes the next five-second
    // tick load the channel again. The configuration tables and the fields not named here, such as
    // m_totalSpinTimes, keep their values.
    m_channelData = ChannelData{};
    m_gameSysSetting = DataStruct::GameSysSetting{};
    m_showGuideMark = true;
    m_getDailyReward.fill(false);
    m_propsList.clear();
    m_questsCompletedRecords.fill(false);
    m_contnyInfo = DataStruct::ContnyInfo{};
    m_gameCopySaveData = DataStruct::GameCopySaveData{};
    m_gameCopyData = DataStruct::GameCopyData{};
    m_levelDataInfo.clear();
    m_nextLevelMark = false;
    m_getGiftPrizeMark = false;
    m_chatData = DataStruct::ChatData{};
    m_homeStoryWealthyData = DataStruct::HomeStoryWealthyData{};
    // Must follow the reset of m_gameSysSetting above, which would overwrite it. A missing
    // install-day key is what marks a first game.
    m_gameSysSetting.m_isFirstGame = !PrefsDateUtil::HasKey(Keys::GAME_INSTALL_DAY);
}

void UserDataContainer::Start() {
    GameEventManager::Register(GameConstants::GameEventType::ERT_ENTER_GAME_WITH_NOTIFICATION, this);
}

void UserDataContainer::Update() {
    m_timeCounter5S += engine::Time::DeltaTime();
    if (m_timeCounter5S < 5.0f) return;
    if (!m_channelData.m_channelCheckMark) LoadChannelInfo();
    if (!m_localServiceStarted) OpenLocalService();
    // The overshoot is dropped, not carried over: a tick that fires at 5.4 seconds starts the next
    // count from 0.
    m_timeCounter5S = 0;
    // Bounds how long the mark used by OnApplicationFocus can last: a 0 or 1 set between two ticks
    // falls back to -1 at the next one.
    m_adsSetting.m_firstGetSpeedRetureGame = -1;
}

void UserDataContainer::LoadChannelInfo() {
    if (DebugLogUtil::IsEditorPlatform()) return;
    // The key is written only once a reply has been read, so a value of 0 or more means an earlier
    // run got its answer, and that answer is used without a request. The default of -1 stands for
    // "not asked yet".
    if (PrefsDateUtil::GetInt(Keys::CHECK_CHANNEL_COMPLETE, -1) >= 0) {
        m_channelData.m_channelCheckMark = true;
        m_channelData.m_isAdsUser = PrefsDateUtil::GetInt(Keys::IS_ADS_USER_FOR_ANDROID, -1) > 0;
        SetShowLimit(!m_channelData.m_isAdsUser);
        RequestBannerAndNative();
        return;
    }
    PhoneActivity* activity = PhoneActivity::Current();
    // Leaving here, or on either check below before the mark is set, keeps m_channelCheckMark
    // false, and Update tries again five seconds later.
    if (!activity) return;
    auto available = activity->CallBool("IsCompileInstallReferrer");
    if (!available) {
        DebugLogUtil::LogError(available.Reason());
        return;
    }
    if (!*available || m_channelData.m_channelCheckMark) return;
    // Set before the request goes out: one request per run at most.
    m_channelData.m_channelCheckMark = true;
    // The mark is already set, so a failure here is not tried again by the tick. Nothing has been
    // stored either, which leaves the question open for the next run.
    auto referrer = activity->CallString("GetReffer");
    if (!referrer) {
        DebugLogUtil::LogError(referrer.Reason());
        return;
    }
    m_channelData.m_installReferrer = *referrer;
    Post(ServerApiConfig::GET_USER_CHANNEL(), ServerMessageId::MSG_GET_USER_CHANNEL,
         std::make_shared<UserChannelRequest>(*referrer), this);
}

void UserDataContainer::OpenLocalService() {
    if (DebugLogUtil::IsEditorPlatform()) return;
    PhoneActivity* activity = PhoneActivity::Current();
    // Update checks the flag too, but this method is public and can be called directly; the check
    // here keeps a second start from going out.
    if (!activity || m_localServiceStarted) return;
    auto started = activity->Call("StartLocalService");
    // A failed start leaves the flag false, so the next tick repeats the call.
    if (!started) {
        engine::Log::Error(started.Reason());
        return;
    }
    m_localServiceStarted = true;
}

void UserDataContainer::RequestUpdateAdsId() {
    Post(ServerApiConfig::GET_AD_ID(), ServerMessageId::MSG_UPDATE_ADS_ID_CONFIG, std::make_shared<AdsIdConfigRequest>(),
         this);
}

void UserDataContainer::AddShowRewardVideoTime(int32_t n) {
    m_adsSetting.m_playVideoTimes += n;
    m_adsSetting.m_totalPlayVideoCounts += n;
}

void UserDataContainer::OnMessage(int messageId, const ServerDictionary& data) {
    switch (messageId) {
        case ServerMessageId::MSG_GET_VERIFY_STATUS: {
            VerifyStatusMessage reply;
            if (!ParseReply(reply, messageId, data)) return;
            // Kept inverted: a reply status of true clears m_isCommonStatus and turns the show
            // limit on. The channel reply sets the same limit, so whichever arrives last decides
            // it.
            m_isCommonStatus = !reply.m_status;
            SetShowLimit(reply.m_status);
            return;
        }
        case ServerMessageId::MSG_GET_USER_CHANNEL: OnUserChannelReply(data); return;
        case ServerMessageId::MSG_REQUEST_ADS_CONFIG: {
            AdsConfigMessage reply;
            if (!ParseReply(reply, messageId, data)) return;
            if (AdsManager* ads = AdsManager::GetInstance()) ads->UpdateAdsConfig(reply);
            return;
        }
        case ServerMessageId::MSG_UPDATE_ADS_ID_CONFIG: {
            AdsIdConfigMessage reply;
            if (!ParseReply(reply, messageId, data)) return;
            ApplyAdsIdConfig(&reply);
            return;
        }
        default: return;
    }
}

void UserDataContainer::OnUserChannelReply(const ServerDictionary& data) {
    UserChannelMessage reply;
    // Not an answer: nothing is stored, so the next run asks again.
    if (!ParseReply(reply, ServerMessageId::MSG_GET_USER_CHANNEL, data)) return;
    m_channelData.m_isAdsUser = reply.m_isAdUser;
    AnalysisEventManager::Send(m_channelData.m_isAdsUser ? "User_1" : "User_0");
    SetShowLimit(!m_channelData.m_isAdsUser);
    // These two keys are what LoadChannelInfo reads in later runs: the first stops further
    // requests, the second brings back the answer as 1 or 0.
    PrefsDateUtil::SetInt(Keys::CHECK_CHANNEL_COMPLETE, 1);
    PrefsDateUtil::SetInt(Keys::IS_ADS_USER_FOR_ANDROID, m_channelData.m_isAdsUser ? 1 : 0);
    RequestBannerAndNative();
}

void UserDataContainer::ApplyAdsIdConfig(const AdsIdConfigMessage* message) {
    if (!message) return;
    // The config takes the new ids before the ads manager is told to reload. Without a manager the
    // ids are still applied to the config.
    AdsIDConfig::GetInstance()->ApplyServerAdIds(*message);
    if (AdsManager* ads = AdsManager::GetInstance()) ads->ReloadAdsID();
}

void UserDataContainer::FlushWhenLoadingComplete() {
    engine::Log::Info("UserDataContainer::FlushWhenLoadingComplete");
    std::string stored = PrefsDateUtil::GetString(Keys::TODAY_DATE, "");
    if (!PrefsDateUtil::IsTodayDateString(stored))
        PrefsDateUtil::SetString(Keys::TODAY_DATE, PrefsDateUtil::GetTodayDateString());
}

void UserDataContainer::StoreDayAndSave() {
    PrefsDateUtil::SetString(Keys::TODAY_DATE, PrefsDateUtil::GetTodayDateString());
    DataStorageManager::SaveUserData();
    engine::Application::SetKeepAwake(false);
}

void UserDataContainer::OnApplicationFocus(bool focused) {
    if (!focused) {
        // Arms the skip for the coming return: 0 turns into 1 here, and the return then leaves
        // early at the check for 1. A value of -1 stays as it is, so an ordinary return is
        // announced.
        if (m_adsSetting.m_firstGetSpeedRetureGame == 0) m_adsSetting.m_firstGetSpeedRetureGame = 1;
        StoreDayAndSave();
        return;
    }
    if (m_adsSetting.m_storeRetureGame) {
        // The return from the store's payment sheet: swallowed once, so a
        // purchase that never reported back cannot keep the resume window
        // away for the rest of the run.
        m_adsSetting.m_storeRetureGame = false;
        return;
    }
    // The marks are used up one per return, the store's first. If both are set, this one waits for
    // the return after that.
    if (m_adsSetting.m_chatInputRetureGame) {
        m_adsSetting.m_chatInputRetureGame = false;
        return;
    }
    // Leaves m_adsRetureGame untouched as well; the 1 itself is cleared by the next tick of
    // Update, not here.
    if (m_adsSetting.m_firstGetSpeedRetureGame == 1) return;
    DebugLogUtil::Log("[UserDataContainer] Back in the foreground");
    // A return from an ad sends no event, but its mark is cleared below, so the following return
    // is announced again.
    if (!m_adsSetting.m_adsRetureGame)
        GameEventManager::Send(GameConstants::GameEventType::ERT_APP_STATE_CHANGE_TO_FOREGROUND);
    m_adsSetting.m_adsRetureGame = false;
    m_adsSetting.m_firstGetSpeedRetureGame = -1;
}

void UserDataContainer::OnApplicationQuit() { StoreDayAndSave(); }
