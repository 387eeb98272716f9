/*
 * Lists, for each stored record type, the type name and the members that go into the snapshot.
 * Each specialization offers the same static pair, kName and a Fields template, and one Fields
 * serves both directions: the encoder visits a const record to count and write, the decoder a
 * mutable one to look up each name in the tree. These names are therefore the storage contract,
 * and changing one changes how existing snapshots read. A member that is not listed is neither
 * written nor restored.
 */
#pragma once
// The stored shape of the snapshot's records: each record's type name and
// its fields in declaration order. Writing walks these lists; reading binds
// a tree from SnapshotReader to them, so only these types are ever built.

#include <string_view>

#include "data/data_serialize_container.h"
#include "foundation/data_struct.h"

// Declared without a definition, so a type without a specialization below has no schema and cannot
// be bound as a record.
template <class T>
struct SnapshotSchema;

// Fields(v, r) calls v(name, field) for each field in declaration order; r
// may be const (writing) or not (reading).
#define DOVIK_SNAPSHOT_FIELD(name) v(#name, r.name)

template <>
struct SnapshotSchema<DataStruct::GameSysSetting> {
    // Compared letter for letter with the stored type name; if it changes, every snapshot that
    // holds this record under the old name fails to read. As a separate literal it can stay the
    // same when the C++ type is renamed.
    static constexpr std::string_view kName = "DataStruct.GameSysSetting";
    // R is deduced with its constness, so r.name is a const field when writing and an assignable
    // one when reading.
    template <class V, class R>
    static void Fields(V& v, R& r) {
        // Becomes v("m_musicOn", r.m_musicOn): the member's identifier is also its stored name.
        // After renaming a member, the value under the old name is no longer found and the member
        // keeps what it held before the read.
        DOVIK_SNAPSHOT_FIELD(m_musicOn);
        DOVIK_SNAPSHOT_FIELD(m_soundOn);
        DOVIK_SNAPSHOT_FIELD(m_isReceiveRewards);
        DOVIK_SNAPSHOT_FIELD(m_isFirstGame);
    }
};

template <>
struct SnapshotSchema<DataStruct::PropsCountData> {
    static constexpr std::string_view kName = "DataStruct.PropsCountData";
    template <class V, class R>
    static void Fields(V& v, R& r) {
        DOVIK_SNAPSHOT_FIELD(m_hintTargetCount);
        DOVIK_SNAPSHOT_FIELD(m_hintCount);
        DOVIK_SNAPSHOT_FIELD(m_hintMultiCount);
    }
};

template <>
struct SnapshotSchema<DataStruct::PropsData> {
    static constexpr std::string_view kName = "DataStruct.PropsData";
    template <class V, class R>
    static void Fields(V& v, R& r) {
        // The order of these lines sets the order written, but the decoder looks fields up by
        // name, so reordering them does not affect reading older snapshots.
        DOVIK_SNAPSHOT_FIELD(m_id);
        DOVIK_SNAPSHOT_FIELD(m_count);
        DOVIK_SNAPSHOT_FIELD(m_discountTimeCount);
        DOVIK_SNAPSHOT_FIELD(m_discountTime_s);
        DOVIK_SNAPSHOT_FIELD(m_discount);
        DOVIK_SNAPSHOT_FIELD(m_timerMark);
    }
};

template <>
struct SnapshotSchema<DataStruct::ContnyInfo> {
    static constexpr std::string_view kName = "DataStruct.ContnyInfo";
    template <class V, class R>
    static void Fields(V& v, R& r) {
        DOVIK_SNAPSHOT_FIELD(m_goodNum);
        DOVIK_SNAPSHOT_FIELD(m_greatNum);
        DOVIK_SNAPSHOT_FIELD(m_excellentNum);
        DOVIK_SNAPSHOT_FIELD(m_amazingNum);
        DOVIK_SNAPSHOT_FIELD(m_unbelievableNum);
        // A field added to a list like this one is missing from older snapshots. The read still
        // succeeds, and the new member keeps its earlier value.
        DOVIK_SNAPSHOT_FIELD(m_outstandingNum);
    }
};

template <>
struct SnapshotSchema<DataStruct::GameCopySaveData> {
    static constexpr std::string_view kName = "DataStruct.GameCopySaveData";
    template <class V, class R>
    static void Fields(V& v, R& r) {
        DOVIK_SNAPSHOT_FIELD(m_cateIndexLast);
        DOVIK_SNAPSHOT_FIELD(m_copyLevelLast);
        // The spelling is part of the stored format, so it has to stay as it is for existing
        // snapshots to keep this value.
        DOVIK_SNAPSHOT_FIELD(m_copyLeveIndexLast);
        DOVIK_SNAPSHOT_FIELD(m_gcCateCompleteMarks);
        DOVIK_SNAPSHOT_FIELD(m_heartTimeStart);
        DOVIK_SNAPSHOT_FIELD(m_heartNum);
    }
};

// With one value per field, a record counts as five values, itself and its four fields, against
// SnapshotFormat::kMaxValues. That limit of 262144 leaves room for about 52,000 such records; a
// fifth field would lower it to about 43,000.
template <>
struct SnapshotSchema<DataStruct::UserLevelData> {
    static constexpr std::string_view kName = "DataStruct.UserLevelData";
    template <class V, class R>
    static void Fields(V& v, R& r) {
        DOVIK_SNAPSHOT_FIELD(m_level);
        DOVIK_SNAPSHOT_FIELD(m_usePropsCount);
        DOVIK_SNAPSHOT_FIELD(m_starCount);
        DOVIK_SNAPSHOT_FIELD(m_hasGetGiftPrizeMark);
    }
};

template <>
struct SnapshotSchema<DataStruct::ChatData> {
    static constexpr std::string_view kName = "DataStruct.ChatData";
    template <class V, class R>
    static void Fields(V& v, R& r) {
        // Taking a line out drops the field from new snapshots, while older ones still read, since
        // the decoder asks only for the names listed.
        DOVIK_SNAPSHOT_FIELD(m_freeChatTimes);
        DOVIK_SNAPSHOT_FIELD(m_lookAdsTimes);
        DOVIK_SNAPSHOT_FIELD(m_adsRemainTimes);
    }
};

template <>
struct SnapshotSchema<DataStruct::HomeStoryWealthyData> {
    static constexpr std::string_view kName = "DataStruct.HomeStoryWealthyData";
    template <class V, class R>
    static void Fields(V& v, R& r) {
        DOVIK_SNAPSHOT_FIELD(bgMark);
        DOVIK_SNAPSHOT_FIELD(doorMark);
        DOVIK_SNAPSHOT_FIELD(windowMark);
        DOVIK_SNAPSHOT_FIELD(pictureMark);
        DOVIK_SNAPSHOT_FIELD(firetableMark);
        DOVIK_SNAPSHOT_FIELD(fireMark);
        DOVIK_SNAPSHOT_FIELD(carpetMark);
        DOVIK_SNAPSHOT_FIELD(deskMark);
        DOVIK_SNAPSHOT_FIELD(seatMark);
        DOVIK_SNAPSHOT_FIELD(lampMark);
        DOVIK_SNAPSHOT_FIELD(personMark);
    }
};

// The record that gathers the others: a member whose type has its own schema is written and read
// through that schema by the same overloads. Each member needs a type that both
// SnapshotEncoder::Write and SnapshotDecoder::Read accept, or the binding does not compile.
template <>
struct SnapshotSchema<DataSerializeContainer> {
    static constexpr std::string_view kName = "DataSerializeContainer";
    template <class V, class R>
    static void Fields(V& v, R& r) {
        // Bound like any other field; neither the encoder nor the decoder acts on its value. The
        // version that decides whether a snapshot can be read is the byte in the header.
        DOVIK_SNAPSHOT_FIELD(m_version);
        DOVIK_SNAPSHOT_FIELD(m_sysSetting);
        DOVIK_SNAPSHOT_FIELD(m_propsCountData);
        DOVIK_SNAPSHOT_FIELD(m_propsList);
        DOVIK_SNAPSHOT_FIELD(m_exitTimeAsSecond);
        DOVIK_SNAPSHOT_FIELD(m_showSplashAds);
        DOVIK_SNAPSHOT_FIELD(m_showWalkGifBoxLvl);
        DOVIK_SNAPSHOT_FIELD(m_todayDayTime);
        DOVIK_SNAPSHOT_FIELD(m_firstOpenGame);
        DOVIK_SNAPSHOT_FIELD(m_totalSpinTimes);
        DOVIK_SNAPSHOT_FIELD(m_testText);
        DOVIK_SNAPSHOT_FIELD(m_getDailyReward);
        DOVIK_SNAPSHOT_FIELD(m_removeInterAds);
        DOVIK_SNAPSHOT_FIELD(m_showGuideMark);
        DOVIK_SNAPSHOT_FIELD(m_storySecondGuideCompleteMark);
        DOVIK_SNAPSHOT_FIELD(m_completedWordsNum);
        DOVIK_SNAPSHOT_FIELD(m_completedBonusWordsNum);
        DOVIK_SNAPSHOT_FIELD(m_openSpeedNum);
        DOVIK_SNAPSHOT_FIELD(m_questsCompletedRecords);
        DOVIK_SNAPSHOT_FIELD(m_agreePrivacyMark);
        DOVIK_SNAPSHOT_FIELD(m_contnyInfo);
        DOVIK_SNAPSHOT_FIELD(m_hasShowMoveAdsMark);
        DOVIK_SNAPSHOT_FIELD(m_gameCopySaveData);
        DOVIK_SNAPSHOT_FIELD(m_showGameCopyMark);
        DOVIK_SNAPSHOT_FIELD(m_firstSendCoinMark);
        DOVIK_SNAPSHOT_FIELD(m_firstSpinWheelMark);
        DOVIK_SNAPSHOT_FIELD(m_levelDataInfo);
        DOVIK_SNAPSHOT_FIELD(m_showDailyGuideMark);
        DOVIK_SNAPSHOT_FIELD(m_splashLoadCounter);
        DOVIK_SNAPSHOT_FIELD(m_resumeLoadCounter);
        DOVIK_SNAPSHOT_FIELD(m_chatData);
        DOVIK_SNAPSHOT_FIELD(m_homeStoryWealthyData);
        DOVIK_SNAPSHOT_FIELD(m_usedStarCount);
        // Giving a listed member a type with another tag, say float in place of int32_t, makes
        // older snapshots fail as a whole, because the decoder does not convert between tags. A
        // new member under a new name avoids that.
        DOVIK_SNAPSHOT_FIELD(m_isGetSpeedServicePermission);
    }
};

#undef DOVIK_SNAPSHOT_FIELD
