// The snapshot's binary form: every field survives, absent parts read as
// absent, and damaged or foreign bytes fail instead of building anything.

#include <gtest/gtest.h>

#include "data/data_serialize_container.h"
#include "data/snapshot_writer.h"

namespace datatest {
namespace {

// CreateRecords has to run before the rest, because the following lines write through members that
// can be absent. Flags that default to true, such as m_firstOpenGame, are set to false here, so a
// field lost on the way shows up.
DataSerializeContainer FullSnapshot() {
    DataSerializeContainer s;
    s.CreateRecords();
    s.m_version = 1;
    s.m_sysSetting->m_musicOn = true;
    s.m_sysSetting->m_isFirstGame = false;
    s.m_propsCountData->m_hintCount = 7;
    DataStruct::PropsData booster;
    booster.m_id = 2;
    booster.m_count = 5;
    booster.m_discountTimeCount = 1.5f;
    booster.m_discountTime_s = {2024, 3, 9, 17, 45, 12, 250, 6, 69};
    booster.m_discount = -1;
    booster.m_timerMark = true;
    s.m_propsList->push_back(booster);
    s.m_exitTimeAsSecond = "1730455200";
    s.m_todayDayTime = "20241101";
    s.m_firstOpenGame = false;
    s.m_totalSpinTimes = -3;
    s.m_testText = "ünïcode \"text\"";
    (*s.m_getDailyReward)[27] = true;
    s.m_removeInterAds = true;
    s.m_completedWordsNum = 123456;
    (*s.m_questsCompletedRecords)[10] = true;
    s.m_contnyInfo->m_outstandingNum = 9;
    s.m_gameCopySaveData->m_gcCateCompleteMarks[4] = true;
    s.m_gameCopySaveData->m_heartTimeStart = {2025, 1, 31, 23, 59, 59, 999, 5, 31};
    s.m_gameCopySaveData->m_heartNum = 2;
    (*s.m_levelDataInfo)[7] = {7, 1, 2, true};
    (*s.m_levelDataInfo)[-2] = {-2, 0, 3, false};
    s.m_resumeLoadCounter = 4;
    s.m_chatData->m_adsRemainTimes = 8;
    s.m_homeStoryWealthyData->personMark = true;
    s.m_usedStarCount = 15;
    s.m_isGetSpeedServicePermission = true;
    return s;
}

// Compares the seven fields down to the millisecond. The date initialisers above give nine
// numbers; the last two are left out here.
void ExpectSameDate(const engine::LocalDateTime& a, const engine::LocalDateTime& b) {
    EXPECT_EQ(a.year, b.year);
    EXPECT_EQ(a.month, b.month);
    EXPECT_EQ(a.day, b.day);
    EXPECT_EQ(a.hour, b.hour);
    EXPECT_EQ(a.minute, b.minute);
    EXPECT_EQ(a.second, b.second);
    EXPECT_EQ(a.millisecond, b.millisecond);
}

// The field checks and the final byte comparison catch different losses. A field that is not
// written at all gives equal bytes on both sides and is caught only by its own line, so a new
// field needs a value in FullSnapshot and a check here.
TEST(DataSerializeContainer, EveryFieldSurvivesARoundTrip) {
    DataSerializeContainer in = FullSnapshot();
    auto out = DataSerializeContainer::Deserialize(in.Serialize());
    ASSERT_TRUE(out) << out.Reason();
    EXPECT_EQ(out->m_version, 1);
    EXPECT_TRUE(out->m_sysSetting->m_musicOn);
    EXPECT_FALSE(out->m_sysSetting->m_isFirstGame);
    EXPECT_EQ(out->m_propsCountData->m_hintCount, 7);
    ASSERT_EQ(out->m_propsList->size(), 1u);
    const auto& b = out->m_propsList->front();
    EXPECT_EQ(b.m_id, 2);
    EXPECT_EQ(b.m_count, 5);
    EXPECT_FLOAT_EQ(b.m_discountTimeCount, 1.5f);
    ExpectSameDate(b.m_discountTime_s, in.m_propsList->front().m_discountTime_s);
    EXPECT_FLOAT_EQ(b.m_discount, -1);
    EXPECT_TRUE(b.m_timerMark);
    EXPECT_EQ(out->m_exitTimeAsSecond, "1730455200");
    EXPECT_EQ(out->m_todayDayTime, "20241101");
    EXPECT_FALSE(out->m_firstOpenGame);
    EXPECT_EQ(out->m_totalSpinTimes, -3);
    EXPECT_EQ(out->m_testText, in.m_testText);
    // The flag set is number 27, the last of 28, so an array cut short or shifted by one differs
    // here.
    EXPECT_EQ(*out->m_getDailyReward, *in.m_getDailyReward);
    EXPECT_TRUE(out->m_removeInterAds);
    EXPECT_EQ(out->m_completedWordsNum, 123456);
    EXPECT_EQ(*out->m_questsCompletedRecords, *in.m_questsCompletedRecords);
    EXPECT_EQ(out->m_contnyInfo->m_outstandingNum, 9);
    EXPECT_TRUE(out->m_gameCopySaveData->m_gcCateCompleteMarks[4]);
    ExpectSameDate(out->m_gameCopySaveData->m_heartTimeStart, in.m_gameCopySaveData->m_heartTimeStart);
    EXPECT_EQ(out->m_gameCopySaveData->m_heartNum, 2);
    ASSERT_EQ(out->m_levelDataInfo->size(), 2u);
    EXPECT_EQ(out->m_levelDataInfo->at(7).m_starCount, 2);
    EXPECT_TRUE(out->m_levelDataInfo->at(7).m_hasGetGiftPrizeMark);
    EXPECT_EQ(out->m_levelDataInfo->at(-2).m_starCount, 3);
    EXPECT_EQ(out->m_resumeLoadCounter, 4);
    EXPECT_EQ(out->m_chatData->m_adsRemainTimes, 8);
    EXPECT_TRUE(out->m_homeStoryWealthyData->personMark);
    EXPECT_EQ(out->m_usedStarCount, 15);
    EXPECT_TRUE(out->m_isGetSpeedServicePermission);
    // Writing is deterministic: the same state gives the same bytes.
    EXPECT_EQ(out->Serialize(), in.Serialize());
}

TEST(DataSerializeContainer, UnsetTextAndMissingPartsReadAsAbsent) {
    // An old snapshot that only had a few fields: everything else is absent.
    SnapshotWriter w;
    // The second argument announces how many fields follow, here two.
    w.BeginRecord("DataSerializeContainer", 2);
    w.Field("m_version");
    w.Int32(1);
    w.Field("m_completedWordsNum");
    w.Int32(42);
    auto out = DataSerializeContainer::Deserialize(w.Bytes());
    ASSERT_TRUE(out) << out.Reason();
    EXPECT_EQ(out->m_completedWordsNum, 42);
    EXPECT_FALSE(out->m_sysSetting);
    EXPECT_FALSE(out->m_chatData);
    EXPECT_FALSE(out->m_levelDataInfo);
    EXPECT_FALSE(out->m_testText);
    // An absent flag takes its default, true in this case, not false.
    EXPECT_TRUE(out->m_firstOpenGame);

    // The records are absent until this call, so code that dereferences them has to run it first.
    // It supplies the starting values: 3 free chats, 28 daily rewards, 11 quest records.
    out->FillMissingRecords();
    EXPECT_EQ(out->m_chatData->m_freeChatTimes, 3);
    EXPECT_EQ(out->m_getDailyReward->size(), 28u);
    EXPECT_EQ(out->m_questsCompletedRecords->size(), 11u);
    EXPECT_TRUE(out->m_levelDataInfo->empty());
    EXPECT_TRUE(out->m_sysSetting->m_isFirstGame);
}

TEST(DataSerializeContainer, FillMissingRecordsPadsShortArraysAndReplacesWrongQuestCount) {
    DataSerializeContainer s;
    s.CreateRecords();
    // Five marks grow to 28: index 4 keeps its true and index 5 is the first padded one, false.
    s.m_getDailyReward = std::vector<bool>(5, true);
    // Ten is one short of the 11 required. This array is not padded but replaced, so its ten true
    // marks are lost.
    s.m_questsCompletedRecords = std::vector<bool>(10, true);
    auto notes = s.FillMissingRecords();
    ASSERT_EQ(s.m_getDailyReward->size(), 28u);
    EXPECT_TRUE((*s.m_getDailyReward)[4]);
    EXPECT_FALSE((*s.m_getDailyReward)[5]);
    EXPECT_EQ(*s.m_questsCompletedRecords, std::vector<bool>(11, false));
    // Two arrays were changed, but only one note comes back.
    EXPECT_EQ(notes.size(), 1u);
}

TEST(DataSerializeContainer, ShortCategoryMarksArePaddedNeverReadPast) {
    SnapshotWriter w;
    w.BeginRecord("DataSerializeContainer", 1);
    w.Field("m_gameCopySaveData");
    // This record is the value of the field just named, so it counts as the outer record's single
    // field and announces its own two.
    w.BeginRecord("DataStruct.GameCopySaveData", 2);
    w.Field("m_gcCateCompleteMarks");
    w.Flags(std::vector<bool>{true, true});
    w.Field("m_heartNum");
    w.Int32(1);
    auto out = DataSerializeContainer::Deserialize(w.Bytes());
    ASSERT_TRUE(out) << out.Reason();
    const auto& marks = out->m_gameCopySaveData->m_gcCateCompleteMarks;
    EXPECT_TRUE(marks[0] && marks[1]);
    EXPECT_FALSE(marks[2] || marks[3] || marks[4]);
    EXPECT_EQ(out->m_gameCopySaveData->m_heartNum, 1);
}

// The unknown field stands first, so 6 is read only if the reader passes over exactly the bytes of
// "whatever".
TEST(DataSerializeContainer, UnknownFieldsArePassedOver) {
    SnapshotWriter w;
    w.BeginRecord("DataSerializeContainer", 2);
    w.Field("m_addedInALaterVersion");
    w.String("whatever");
    w.Field("m_usedStarCount");
    w.Int32(6);
    auto out = DataSerializeContainer::Deserialize(w.Bytes());
    ASSERT_TRUE(out) << out.Reason();
    EXPECT_EQ(out->m_usedStarCount, 6);
}

struct BadCase {
    const char* what;
    std::string bytes;
};

// A complete record with no fields, so its type name is the only thing that can make it fail.
std::string Foreign(const char* type) {
    SnapshotWriter w;
    w.BeginRecord(type, 0);
    return w.Take();
}

std::string FieldOfWrongType() {
    SnapshotWriter w;
    w.BeginRecord("DataSerializeContainer", 1);
    w.Field("m_usedStarCount");
    w.String("15");
    return w.Take();
}

// The type name in the bytes has to match the field's own record type; it does not choose what
// gets built.
std::string NestedOfWrongType() {
    SnapshotWriter w;
    w.BeginRecord("DataSerializeContainer", 1);
    w.Field("m_chatData");
    w.BeginRecord("System.Diagnostics.Process", 0);
    return w.Take();
}

std::string OversizedLength() {
    SnapshotWriter w;
    w.BeginRecord("DataSerializeContainer", 1);
    w.Field("m_testText");
    std::string bytes = w.Take();
    bytes += static_cast<char>(SnapshotTag::String);
    // Seven bits to a byte, lowest first: four full bytes give 28 bits and 0x0f adds four, so the
    // length is 4294967295 with three bytes left.
    bytes += "\xff\xff\xff\xff\x0f";  // about four billion bytes follow
    bytes += "abc";
    return bytes;
}

TEST(DataSerializeContainer, DamagedOrForeignBytesFailWithAReason) {
    std::string good = FullSnapshot().Serialize();
    std::string badVersion = good;
    // Byte 4 is the format version, after the four letters DVSN; 9 replaces the 1.
    badVersion[4] = 9;
    const BadCase cases[] = {
        {"empty", ""},
        {"not a snapshot", "hello world"},
        {"unknown format version", badVersion},
        {"another type at the top", Foreign("DataStruct.ChatData")},
        {"a field of the wrong type", FieldOfWrongType()},
        {"a nested record of another type", NestedOfWrongType()},
        {"a length past the end", OversizedLength()},
        {"bytes after the end", good + "x"},
    };
    for (const BadCase& c : cases) {
        auto out = DataSerializeContainer::Deserialize(c.bytes);
        EXPECT_FALSE(out) << c.what;
        if (!out) {
            EXPECT_FALSE(out.Reason().empty()) << c.what;
        }
    }
}

// Cuts the snapshot at each length from 0 to one byte short. Each prefix is parsed afresh, so the
// work grows with the square of the snapshot's size.
TEST(DataSerializeContainer, EveryTruncationFailsCleanly) {
    std::string good = FullSnapshot().Serialize();
    for (size_t n = 0; n < good.size(); ++n) EXPECT_FALSE(DataSerializeContainer::Deserialize(good.substr(0, n)));
}

TEST(DataSerializeContainer, DeepNestingIsRefused) {
    std::string bytes = "DVSN\x01";
    // The first list names its element type; the others refer to that name.
    bytes += static_cast<char>(SnapshotTag::List);
    // Zero announces a name spelled out next: its length 1 and the letter X. It becomes name 1 for
    // the lists below, and the last byte is the element count. The zero is appended as a character
    // because a string literal would end at it.
    bytes += '\0';
    bytes += '\x01';
    bytes += 'X';
    bytes += '\x01';
    // Each list is the single element of the one before, giving 101 levels with the first.
    for (int i = 0; i < 100; ++i) {
        bytes += static_cast<char>(SnapshotTag::List);
        bytes += '\x01';  // name 1
        bytes += '\x01';  // one element
    }
    // The null fills the innermost list, so the bytes are not cut short and that cannot be what
    // fails.
    bytes += static_cast<char>(SnapshotTag::Null);
    auto out = DataSerializeContainer::Deserialize(bytes);
    ASSERT_FALSE(out);
    // A list at the top is not the expected record either, so failing alone would not show that
    // the depth was what got refused.
    EXPECT_NE(out.Reason().find("nested"), std::string::npos) << out.Reason();
}

}  // namespace
}  // namespace datatest
