#include "data/data_storage_manager.h"

#include <algorithm>

#include "ads/ads_manager.h"
#include "data/base64.h"
#include "data/save_manager.h"
#include "data/user_data_container.h"
#include "economy/props_controller.h"
#include "engine/assets/file_system.h"
#include "engine/assets/paths.h"
#include "engine/core/log.h"
#include "engine/prefs/preference_store.h"
#include "foundation/prefs_date_util.h"

using Keys = GameConstants::PrefKeys;

namespace {

constexpr const char* kDamagedKey = "GameCoreDataDamaged";

template <size_t N>
void CopyFlags(std::array<bool, N>& to, const std::vector<bool>& from) {
    // Never past either end: a short stored array leaves the rest as it was.
    for (size_t i = 0; i < N && i < from.size(); ++i) to[i] = from[i];
}

}  // namespace

void DataStorageManager::Awake() {
    if (!instance_.Get()) instance_ = this;
}

void DataStorageManager::LoadLocalSavedData() {
    PrefsDateUtil::StoreTodaySecondsOnce(Keys::GAME_INSTALL_DAY);
    LoadUserData();
    FlushData();
    if (UserDataContainer* container = UserDataContainer::GetInstance()) container->FlushWhenLoadingComplete();
}

void DataStorageManager::LoadUserData() {
    UserDataContainer* container = UserDataContainer::GetInstance();
    if (!engine::PreferenceStore::HasKey(Keys::GAME_CORE_DATA)) {
        if (container) container->m_gameSysSetting.m_isFirstGame = true;
        return;
    }
    std::string text = engine::PreferenceStore::GetString(Keys::GAME_CORE_DATA, "");
    // The stored text is untrusted: any failure below keeps it aside and deletes it.
    auto bytes = Base64::Decode(text);
    engine::Result<DataSerializeContainer> snapshot = engine::Fail(bytes ? std::string() : bytes.Reason());
    if (bytes) snapshot = DataSerializeContainer::Deserialize(*bytes);
    if (snapshot) {
        for (const std::string& note : snapshot->FillMissingRecords())
            engine::Log::Warning("[DataStorageManager] GameCoreData: " + note + ".");
        if (!PrefsDateUtil::IsTodayDateString(snapshot->m_todayDayTime)) {
            snapshot->m_todayDayTime = PrefsDateUtil::GetTodayDateString();
            snapshot->m_sysSetting->m_isReceiveRewards = false;
        }
        m_saveData = std::move(*snapshot);
    } else {
        engine::Log::Warning("Unable to deserialize data for key, deleting......");
        KeepDamagedText(text, snapshot.Reason());
        engine::PreferenceStore::DeleteKey(Keys::GAME_CORE_DATA);
        m_saveData.reset();
    }
    m_isDataLoaded = true;
}

void DataStorageManager::KeepDamagedText(const std::string& text, const std::string& reason) {
    std::string folder = engine::Paths::PersistentDataPath();
    const std::string path = engine::FileSystem::FirstFreeName(
        [&](int n) { return folder + "/GameCoreData-damaged-" + std::to_string(n) + ".txt"; }, 1, 999);
    auto written = path.empty() ? engine::Result<void>(engine::Fail("no free file name")) :
                                  engine::FileSystem::WriteAtomic(path, text);
    if (written) {
        keptDamagedPath_ = path;
        engine::Log::Warning("[DataStorageManager] GameCoreData could not be read (" + reason +
                             "); the stored text was kept in " + path + ".");
        return;
    }
    // The file could not be written: keep it in the store instead of losing it.
    engine::PreferenceStore::SetString(kDamagedKey, text);
    keptDamagedPath_.clear();
    engine::Log::Warning("[DataStorageManager] GameCoreData could not be read (" + reason +
                         "); the stored text was kept under the key " + kDamagedKey + " (" + written.Reason() + ").");
}

void DataStorageManager::FlushData() {
    UserDataContainer* c = UserDataContainer::GetInstance();
    if (!c) {
        engine::Log::Warning("[DataStorageManager] FlushData needs the UserDataContainer; create it first.");
        return;
    }
    if (m_saveData && m_isDataLoaded) {
        const DataSerializeContainer& s = *m_saveData;
        c->m_gameSysSetting.m_musicOn = s.m_sysSetting->m_musicOn;
        c->m_gameSysSetting.m_soundOn = s.m_sysSetting->m_soundOn;
        c->m_gameSysSetting.m_isReceiveRewards = s.m_sysSetting->m_isReceiveRewards;
        c->m_adsSetting.m_showSplashAds = s.m_showSplashAds;
        c->m_totalSpinTimes = s.m_totalSpinTimes;
        if (!s.m_propsList->empty()) c->m_propsList = *s.m_propsList;
        CopyFlags(c->m_getDailyReward, *s.m_getDailyReward);
        CopyFlags(c->m_questsCompletedRecords, *s.m_questsCompletedRecords);
        c->m_showGuideMark = s.m_showGuideMark;
        c->m_showDailyGuideMark = s.m_showDailyGuideMark;
        c->m_completedWordsNum = s.m_completedWordsNum;
        c->m_completedBonusWordsNum = s.m_completedBonusWordsNum;
        c->m_agreePrivacyMark = s.m_agreePrivacyMark;
        c->m_contnyInfo = *s.m_contnyInfo;
        c->m_hasShowMoveAdsMark = s.m_hasShowMoveAdsMark;
        c->m_gameCopySaveData = *s.m_gameCopySaveData;
        c->m_showGameCopyMark = s.m_showGameCopyMark;
        c->m_firstSendCoinMark = s.m_firstSendCoinMark;
        c->m_firstSpinWheelMark = s.m_firstSpinWheelMark;
        if (AdsManager* ads = AdsManager::GetInstance()) ads->SetRemoveAdsFlag(s.m_removeInterAds);
        c->m_splashLoadCounter = s.m_splashLoadCounter;
        c->m_resumeLoadCounter = s.m_resumeLoadCounter;
        c->m_levelDataInfo.clear();
        for (const auto& [key, record] : *s.m_levelDataInfo) c->m_levelDataInfo[record.m_level] = record;
        c->m_chatData = *s.m_chatData;
        c->m_homeStoryWealthyData = *s.m_homeStoryWealthyData;
        c->m_usedStarCount = s.m_usedStarCount;
        c->m_storySecondGuideCompleteMark = s.m_storySecondGuideCompleteMark;
    }
    if (!c->m_gameSysSetting.m_isFirstGame) return;
    // First-run values of a new player.
    c->m_gameSysSetting.m_musicOn = true;
    c->m_gameSysSetting.m_soundOn = true;
    c->m_gameSysSetting.m_isReceiveRewards = false;
    c->m_adsSetting.m_playVideoTimes = 0;
    PropsController::InitPropsData();
    c->m_getDailyReward.fill(false);
    c->m_showGuideMark = true;
    c->m_completedWordsNum = 0;
    c->m_completedBonusWordsNum = 0;
    c->m_questsCompletedRecords.fill(false);
    c->m_agreePrivacyMark = false;
    c->m_contnyInfo = DataStruct::ContnyInfo{};
    c->m_hasShowMoveAdsMark = false;
    c->m_gameCopySaveData.m_cateIndexLast = 1;
    c->m_gameCopySaveData.m_copyLevelLast = 1;
    c->m_gameCopySaveData.m_copyLeveIndexLast = 1;
    c->m_gameCopySaveData.m_gcCateCompleteMarks.fill(false);
    c->m_gameCopySaveData.m_heartNum = 3;
    c->m_showGameCopyMark = false;
    c->m_firstSendCoinMark = true;
    c->m_firstSpinWheelMark = true;
    c->m_showDailyGuideMark = true;
    c->m_splashLoadCounter = 0;
    c->m_resumeLoadCounter = 0;
    c->m_chatData.m_freeChatTimes = 3;
    c->m_chatData.m_lookAdsTimes = 0;
    c->m_chatData.m_adsRemainTimes = 0;
    c->m_homeStoryWealthyData = DataStruct::HomeStoryWealthyData{};
    c->m_usedStarCount = 0;
    c->m_storySecondGuideCompleteMark = false;
}

DataSerializeContainer DataStorageManager::BuildSnapshot() {
    DataSerializeContainer s;
    s.CreateRecords();
    s.m_version = DataSerializeContainer::kVersion;
    const UserDataContainer* c = UserDataContainer::GetInstance();
    if (!c) return s;
    s.m_sysSetting->m_musicOn = c->m_gameSysSetting.m_musicOn;
    s.m_sysSetting->m_soundOn = c->m_gameSysSetting.m_soundOn;
    s.m_sysSetting->m_isReceiveRewards = c->m_gameSysSetting.m_isReceiveRewards;
    if (!c->m_propsList.empty()) s.m_propsList = c->m_propsList;
    s.m_exitTimeAsSecond = PrefsDateUtil::GetNowSecondsString();
    s.m_showSplashAds = c->m_adsSetting.m_showSplashAds;
    s.m_showWalkGifBoxLvl = false;
    s.m_todayDayTime = PrefsDateUtil::GetTodayDateString();
    s.m_firstOpenGame = c->m_gameSysSetting.m_isFirstGame;
    s.m_totalSpinTimes = c->m_totalSpinTimes;
    s.m_getDailyReward = std::vector<bool>(c->m_getDailyReward.begin(), c->m_getDailyReward.end());
    const AdsManager* ads = AdsManager::GetInstance();
    s.m_removeInterAds = ads && ads->GetRemoveAdsFlag();
    s.m_showGuideMark = c->m_showGuideMark;
    s.m_storySecondGuideCompleteMark = c->m_storySecondGuideCompleteMark;
    s.m_completedWordsNum = c->m_completedWordsNum;
    s.m_completedBonusWordsNum = c->m_completedBonusWordsNum;
    s.m_openSpeedNum = 0;
    s.m_questsCompletedRecords =
        std::vector<bool>(c->m_questsCompletedRecords.begin(), c->m_questsCompletedRecords.end());
    s.m_agreePrivacyMark = c->m_agreePrivacyMark;
    s.m_contnyInfo = c->m_contnyInfo;
    s.m_hasShowMoveAdsMark = c->m_hasShowMoveAdsMark;
    s.m_gameCopySaveData = c->m_gameCopySaveData;
    s.m_showGameCopyMark = c->m_showGameCopyMark;
    s.m_firstSendCoinMark = c->m_firstSendCoinMark;
    s.m_firstSpinWheelMark = c->m_firstSpinWheelMark;
    for (const auto& [key, record] : c->m_levelDataInfo) (*s.m_levelDataInfo)[record.m_level] = record;
    s.m_showDailyGuideMark = c->m_showDailyGuideMark;
    s.m_splashLoadCounter = c->m_splashLoadCounter;
    s.m_resumeLoadCounter = c->m_resumeLoadCounter;
    s.m_chatData = c->m_chatData;
    s.m_homeStoryWealthyData = c->m_homeStoryWealthyData;
    s.m_usedStarCount = c->m_usedStarCount;
    s.m_isGetSpeedServicePermission = false;
    return s;
}

void DataStorageManager::SaveUserData() {
    if (!UserDataContainer::GetInstance()) {
        engine::Log::Warning("[DataStorageManager] SaveUserData needs the UserDataContainer; nothing was saved.");
        return;
    }
    DataSerializeContainer snapshot = BuildSnapshot();
    // The stored text is replaced only once the whole snapshot is in memory.
    std::string text = Base64::Encode(snapshot.Serialize());
    engine::PreferenceStore::SetString(Keys::GAME_CORE_DATA, text);
    if (DataStorageManager* self = GetInstance()) self->m_saveData = std::move(snapshot);
    // A change of the user data is an action's: it lands now, with the puzzle save.
    SaveManager::Commit();
}
