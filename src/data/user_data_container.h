#pragma once
// UserDataContainer: the one place where the running game keeps what it
// knows about the player: the configuration tables read at start-up, the
// saved state (copied to and from the snapshot by DataStorageManager), the
// marks features leave for each other, and the distribution channel.
//
// Besides holding data it asks for the user channel every 5 seconds until
// it is known, answers the server's replies, saves on focus loss and quit,
// and announces the return to the foreground.

#include <array>
#include <cstdint>
#include <memory>
#include <string>
#include <unordered_map>
#include <vector>

#include "data/channel_data.h"
#include "engine/core/component.h"
#include "engine/core/ref.h"
#include "foundation/data_struct.h"
#include "foundation/game_event_manager.h"
#include "services/http_listener.h"

class AdsIdConfigMessage;

class UserDataContainer : public engine::Component,
                          public IHttpListener,
                          public GameEventManager::IEventReceiver {
    ENGINE_COMPONENT(UserDataContainer)

public:
    using DailyFlags = std::array<bool, GameConstants::DAILY_DAYS>;
    using QuestFlags = std::array<bool, GameConstants::QUEST_COUNT>;

    // The registered instance (set when it is created; no lookup).
    static UserDataContainer* GetInstance() { return instance_.Get(); }
    static UserDataContainer* Instance() { return instance_.Get(); }

    // A row of a keyed configuration table, or nullptr when the table lacks
    // it: a table that failed to load is empty, so its rows read as missing.
    template <class Row>
    static const Row* FindRow(const std::unordered_map<int32_t, Row>& table, int32_t id) {
        auto it = table.find(id);
        return it == table.end() ? nullptr : &it->second;
    }

    // ---- Configuration tables (loaded by DataLoaderInstance) ----
    std::unordered_map<int32_t, DataStruct::DailyXmlItemData> m_dailyItemTable;
    std::unordered_map<int32_t, DataStruct::PropsPriceXmlItem> m_propsPriceItemTable;
    std::unordered_map<int32_t, DataStruct::StoreItemInfo> m_storeItemTable;
    std::unordered_map<int32_t, DataStruct::QuestsItemInfo> m_questsItemTable;
    std::vector<DataStruct::ImageItemInfo> m_imageItemTable;
    std::unordered_map<int32_t, DataStruct::GameCopyItemInfo> m_gameCopyItemTable;
    std::unordered_map<int32_t, DataStruct::CategoryItemInfo> m_categoryItemTable;
    std::vector<std::string> m_storeIDList;

    // ---- Player state; "(saved)" travels with the snapshot ----
    std::vector<DataStruct::PropsData> m_propsList;  // (saved)
    int32_t m_totalSpinTimes = 0;                    // (saved)
    ChannelData m_channelData;
    DataStruct::GameSysSetting m_gameSysSetting;     // (saved, but not m_isFirstGame)
    DataStruct::GameAdsParameter m_adsSetting;       // only m_showSplashAds is saved
    GameConstants::UiVersionMark m_showUIMark = GameConstants::UiVersionMark::OLD_UI;
    DailyFlags m_getDailyReward{};                   // (saved) index = day - 1
    float m_timeCounter5S = 0;
    std::shared_ptr<engine::Sprite> m_defaultLoadSprite;
    std::shared_ptr<engine::Sprite> m_defaultMainSprite;
    bool m_showGuideMark = true;                     // (saved)
    bool m_storySecondGuideCompleteMark = false;     // (saved)
    int32_t m_completedWordsNum = 0;                 // (saved)
    int32_t m_completedBonusWordsNum = 0;            // (saved)
    QuestFlags m_questsCompletedRecords{};           // (saved) index = quest id - 1
    bool m_agreePrivacyMark = false;                 // (saved)
    int32_t m_contnyWordNum = 0;
    DataStruct::ContnyInfo m_contnyInfo;             // (saved)
    bool m_hasShowMoveAdsMark = false;               // (saved)
    bool m_showMoveAdsMark = false;
    DataStruct::GameCopySaveData m_gameCopySaveData;  // (saved)
    DataStruct::GameCopyData m_gameCopyData;
    bool m_gameCopyGetPrizeMark = false;
    bool m_isGameCopyLevel = false;                  // a second-mode level is being played
    int32_t m_gcLevelBeeNum = 0;
    bool m_showGameCopyMark = false;                 // (saved)
    int32_t m_firstStartGcLevel = 0;
    bool m_firstStartGcMark = false;
    bool m_firstSendCoinMark = false;                // (saved)
    bool m_levelStart_2 = false;
    bool m_getSendCoinMark = false;
    bool m_levelComplete_1 = false;                  // level 1 just completed the first time
    bool m_firstSpinWheelMark = false;               // (saved)
    std::unordered_map<int32_t, DataStruct::UserLevelData> m_levelDataInfo;  // (saved) by level number
    bool m_nextLevelMark = false;
    bool m_getGiftPrizeMark = false;
    bool m_showDailyGuideMark = false;               // (saved)
    int32_t m_splashLoadCounter = 0;                 // (saved)
    int32_t m_resumeLoadCounter = 0;                 // (saved)
    DataStruct::ChatData m_chatData;                 // (saved)
    DataStruct::HomeStoryWealthyData m_homeStoryWealthyData;  // (saved)
    int32_t m_usedStarCount = 0;                     // (saved)
    bool m_bannerShowMark = false;
    bool m_isCommonStatus = false;

    void InitUserData();
    void LoadChannelInfo();
    void OpenLocalService();
    void RequestUpdateAdsId();
    void RequestCheckingStatusConfig() {}
    void RequestAdsConfig() {}
    void PostChannelData() {}
    void AddShowRewardVideoTime(int32_t n);
    void FlushWhenLoadingComplete();
    void ApplyAdsIdConfig(const AdsIdConfigMessage* message);

    void OnMessage(int messageId, const ServerDictionary& data) override;
    void OnErrorMessage(int, int) override {}
    void OnEvent(GameEventManager::EventType, const GameEventManager::EventArgs&) override {}

    bool LocalServiceStarted() const { return m_localServiceStarted; }


protected:
    void Awake() override;
    void Start() override;
    void Update() override;
    void OnApplicationFocus(bool focused) override;
    void OnApplicationQuit() override;

private:
    void OnUserChannelReply(const ServerDictionary& data);
    void StoreDayAndSave();

    bool m_localServiceStarted = false;
    static inline engine::Ref<UserDataContainer> instance_;
};
