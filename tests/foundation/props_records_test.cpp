// Booster and prize records: what the makers put in, and the discount price
// rule, which must never price a hint at 0 coins.

#include <gtest/gtest.h>

#include "foundation/data_struct.h"
#include "foundation/props_records.h"

namespace {

// Checks the record makers, the price rule and the default values of the data records. A discount
// of -1 from a maker means none, while a default-constructed record holds 0, and Price must charge
// the full table price for both. The same amount can mean a count or minutes of discount depending
// on the prize kind, so the tests look at both fields.
TEST(PropsRecords, MadeRecordsCarryNoDiscountAndAreNeverFree) {
    const DataStruct::PropsData made[] = {
        PropsRecords::Prize(2, 5),
        PropsRecords::Prize(PropsRecords::kCoinsId, 30),
        PropsRecords::BoosterList(1).front(),
        PropsRecords::DailyPrize(1, 3, 2, -1),
    };
    for (const auto& record : made) {
        EXPECT_EQ(record.m_discount, -1);
        EXPECT_EQ(PropsRecords::Price(record, 60), 60);
    }
}

// Taken literally, a discount of 0 would make the price 60 * 0 / 10 = 0. Price therefore has to
// treat 0 like -1, since the record's default can't change without affecting its readers.
TEST(PropsRecords, RecordFromTheConstructorKeepsItsZeroDiscountButIsPricedInFull) {
    DataStruct::PropsData plain;
    EXPECT_EQ(plain.m_discount, 0) << "the record's own default, relied on by its readers";
    EXPECT_EQ(PropsRecords::Price(plain, 60), 60);
}

TEST(PropsRecords, DiscountPriceDropsTheFraction) {
    struct Case {
        float discount;
        int tablePrice, expected;
    };
    // The discount is the number of tenths still to pay: 8 on 60 gives 48, 5 on 25 gives 12.5 and
    // so 12, and 9.5 on 100 gives 95. Values of 0 or less and of 10 or more charge the full price.
    const Case cases[] = {
        {8, 60, 48}, {5, 25, 12}, {-1, 25, 25}, {0, 25, 25}, {9.5f, 100, 95}, {10, 40, 40}, {12, 40, 40},
    };
    for (const auto& c : cases) {
        DataStruct::PropsData record = PropsRecords::Prize(1, 0);
        record.m_discount = c.discount;
        EXPECT_EQ(PropsRecords::Price(record, c.tablePrice), c.expected) << "discount " << c.discount;
    }
}

TEST(PropsRecords, BoosterListHoldsOneFreshBoosterPerPriceRow) {
    auto list = PropsRecords::BoosterList(3);
    ASSERT_EQ(list.size(), 3u);
    for (int i = 0; i < 3; ++i) {
        // Ids start at 1 while the list starts at 0, so the booster with id n sits at index n - 1.
        EXPECT_EQ(list[i].m_id, i + 1);
        EXPECT_EQ(list[i].m_count, 0);
        EXPECT_EQ(list[i].m_discountTimeCount, 0);
        EXPECT_EQ(list[i].m_discount, -1);
        EXPECT_FALSE(list[i].m_timerMark);
    }
    EXPECT_TRUE(PropsRecords::BoosterList(0).empty());
}

TEST(PropsRecords, DailyPrizeOfKindTwoIsDiscountMinutesOtherKindsACount) {
    // Kind 2 puts the amount 30 into the discount minutes and leaves the count at 0, and the last
    // argument becomes the discount.
    auto discount = PropsRecords::DailyPrize(2, 1, 30, 5);
    EXPECT_EQ(discount.m_id, 1);
    EXPECT_EQ(discount.m_count, 0);
    EXPECT_EQ(discount.m_discountTimeCount, 30);
    EXPECT_EQ(discount.m_discount, 5);

    auto count = PropsRecords::DailyPrize(1, 4, 30, -1);
    EXPECT_EQ(count.m_count, 30);
    // Granting adds these minutes to the booster's: they must not shorten a running discount.
    EXPECT_EQ(count.m_discountTimeCount, 0);
    EXPECT_EQ(count.m_discount, -1);
}

TEST(DataStruct, FreshRecordsHaveTheirStatedDefaults) {
    DataStruct::GameSysSetting setting;
    EXPECT_TRUE(setting.m_isFirstGame);
    EXPECT_FALSE(setting.m_musicOn);
    EXPECT_FALSE(setting.m_soundOn);
    EXPECT_FALSE(setting.m_isReceiveRewards);

    EXPECT_EQ(DataStruct::GameAdsParameter{}.m_firstGetSpeedRetureGame, -1);
    EXPECT_EQ(DataStruct::GameAdsParameter{}.m_adsCounter, 0);

    DataStruct::MusicInfo music;
    EXPECT_EQ(music.m_type, GameConstants::MusicClipId::MC_UNKNOWN);
    EXPECT_EQ(music.m_clipVolume, 1);
    EXPECT_TRUE(music.m_name.empty());
    DataStruct::SoundInfo sound;
    EXPECT_EQ(sound.m_type, GameConstants::SoundClipId::SC_UNKNOWN);
    EXPECT_EQ(sound.m_clipVolume, 1);

    DataStruct::GcPackInfo pack;
    EXPECT_EQ(pack.m_color, (engine::Color{0, 1, 0, 1}));
    EXPECT_EQ(pack.m_gcCategoryInfo, nullptr);

    DataStruct::GameCopySaveData save;
    for (bool mark : save.m_gcCateCompleteMarks) EXPECT_FALSE(mark);
    // The size is checked as well because the loop above would also pass on an empty container.
    EXPECT_EQ(save.m_gcCateCompleteMarks.size(), 5u);

    DataStruct::DailyData cell;
    EXPECT_TRUE(cell.m_itemObj == nullptr);
    EXPECT_EQ(DataStruct::StoreItemInfo{}.m_removeAds, false);
}

}  // namespace
