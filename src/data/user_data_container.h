#pragma once
// UserDataContainer: the user state every feature reads and changes: the
// configuration tables read at start-up and the player's records. Declared
// here with the fields the foundation and the UI framework rely on; the game
// data subsystem fills it out.

#include <string>
#include <unordered_map>
#include <vector>

#include "engine/core/component.h"
#include "engine/core/ref.h"
#include "foundation/data_struct.h"

class UserDataContainer : public engine::Component {
    ENGINE_COMPONENT(UserDataContainer)

public:
    // The registered instance (set when it is created; no lookup).
    static UserDataContainer* Instance() { return instance_.Get(); }

    std::unordered_map<int32_t, DataStruct::DailyXmlItemData> m_dailyItemTable;
    std::unordered_map<int32_t, DataStruct::PropsPriceXmlItem> m_propsPriceItemTable;
    std::unordered_map<int32_t, DataStruct::StoreItemInfo> m_storeItemTable;
    std::unordered_map<int32_t, DataStruct::QuestsItemInfo> m_questsItemTable;
    std::vector<DataStruct::ImageItemInfo> m_imageItemTable;
    std::unordered_map<int32_t, DataStruct::GameCopyItemInfo> m_gameCopyItemTable;
    std::unordered_map<int32_t, DataStruct::CategoryItemInfo> m_categoryItemTable;

    std::vector<DataStruct::PropsData> m_propsList;
    DataStruct::GameSysSetting m_gameSysSetting;
    DataStruct::GameAdsParameter m_adsSetting;
    DataStruct::ContnyInfo m_contnyInfo;
    DataStruct::GameCopySaveData m_gameCopySaveData;
    DataStruct::GameCopyData m_gameCopyData;
    std::unordered_map<int32_t, DataStruct::UserLevelData> m_levelDataInfo;  // by level number
    DataStruct::ChatData m_chatData;
    DataStruct::HomeStoryWealthyData m_homeStoryWealthyData;

    bool m_isGameCopyLevel = false;  // a second-mode level is being played
    bool m_showGuideMark = true;     // the first-run guide is in progress

    // Marks and counters of the puzzle.
    int32_t m_contnyWordNum = 0;           // good words in a row
    int32_t m_completedWordsNum = 0;       // words of first completions
    int32_t m_completedBonusWordsNum = 0;  // extra words paid at completions
    bool m_firstSendCoinMark = false;      // the first free-coins gift is pending
    bool m_firstStartGcMark = false;       // the second mode is being opened for the first time
    bool m_levelStart_2 = false;           // the guide of the second level is due
    bool m_showMoveAdsMark = false;        // the remove-ads tip is due
    bool m_hasShowMoveAdsMark = false;     // the remove-ads tip was shown

protected:
    void Awake() override { instance_ = this; }

private:
    static inline engine::Ref<UserDataContainer> instance_;
};
