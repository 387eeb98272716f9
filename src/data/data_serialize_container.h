#pragma once
// DataSerializeContainer: the snapshot of the player's lasting state that
// DataStorageManager stores under "GameCoreData". The field names, types and
// declaration order are the stored format (snapshot_schema.h lists them).
// Pieces a stored snapshot may lack are optional here, so FillMissingRecords
// can tell absent from empty.

#include <cstdint>
#include <map>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/result.h"
#include "foundation/data_struct.h"

class DataSerializeContainer {
public:
    static constexpr int32_t kVersion = 1;
    static constexpr size_t kDailyDays = 28;
    static constexpr size_t kQuests = 11;

    int32_t m_version = 0;
    std::optional<DataStruct::GameSysSetting> m_sysSetting;
    std::optional<DataStruct::PropsCountData> m_propsCountData;
    std::optional<std::vector<DataStruct::PropsData>> m_propsList;
    std::string m_exitTimeAsSecond;
    bool m_showSplashAds = false;
    bool m_showWalkGifBoxLvl = false;
    std::string m_todayDayTime;
    bool m_firstOpenGame = true;
    int32_t m_totalSpinTimes = 0;
    std::optional<std::string> m_testText;
    std::optional<std::vector<bool>> m_getDailyReward;
    bool m_removeInterAds = false;
    bool m_showGuideMark = false;
    bool m_storySecondGuideCompleteMark = false;
    int32_t m_completedWordsNum = 0;
    int32_t m_completedBonusWordsNum = 0;
    int32_t m_openSpeedNum = 0;
    std::optional<std::vector<bool>> m_questsCompletedRecords;
    bool m_agreePrivacyMark = false;
    std::optional<DataStruct::ContnyInfo> m_contnyInfo;
    bool m_hasShowMoveAdsMark = false;
    std::optional<DataStruct::GameCopySaveData> m_gameCopySaveData;
    bool m_showGameCopyMark = false;
    bool m_firstSendCoinMark = false;
    bool m_firstSpinWheelMark = false;
    // Ordered by level, so the same state always gives the same bytes.
    std::optional<std::map<int32_t, DataStruct::UserLevelData>> m_levelDataInfo;
    bool m_showDailyGuideMark = false;
    int32_t m_splashLoadCounter = 0;
    int32_t m_resumeLoadCounter = 0;
    std::optional<DataStruct::ChatData> m_chatData;
    std::optional<DataStruct::HomeStoryWealthyData> m_homeStoryWealthyData;
    int32_t m_usedStarCount = 0;
    bool m_isGetSpeedServicePermission = false;

    // The parts of a fresh snapshot: every record new, the flag arrays at
    // their full length and false, the list and the table empty.
    void CreateRecords();
    // Repairs a snapshot that was read. Returns a note for each repair that
    // is not a plain default (a short array padded), for the log.
    std::vector<std::string> FillMissingRecords();

    // The snapshot in the binary format (snapshot_format.h).
    std::string Serialize() const;
    // Builds only this record and its own parts; any other stored type, a
    // field of the wrong type, or damaged bytes fail with the reason.
    static engine::Result<DataSerializeContainer> Deserialize(std::string_view bytes);
};
