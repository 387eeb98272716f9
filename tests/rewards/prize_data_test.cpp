// The prize table: where each weighted draw lands, the weights it adds up
// to, and the distinct draws of the card game and the chest.

#include <algorithm>
#include <array>
#include <set>

#include <gtest/gtest.h>

#include "engine/core/random.h"
#include "rewards/prize_data.h"

namespace {

TEST(PrizeData, DrawValuesAtTheThresholdsLandOnTheirSlots) {
    struct Case {
        int r;
        int slot;
    };
    // A slot's range includes its upper threshold, and the next slot starts one above it:
    // 1'000'000 still gives slot 6, 1'000'001 gives slot 1. The ranges do not follow the slot
    // numbers.
    for (Case c : {Case{0, 6}, {1'000'000, 6}, {1'000'001, 1}, {4'000'000, 1}, {4'000'001, 8}, {9'300'000, 8},
                   {9'300'001, 3}, {9'600'001, 4}, {9'700'001, 5}, {9'800'001, 0}, {9'850'001, 7}, {9'900'001, 2},
                   {9'950'001, 9}, {9'990'001, 10}, {9'995'000, 10}, {9'995'001, 11}, {9'999'999, 11}})
        EXPECT_EQ(PrizeData::SlotOfDraw(c.r), c.slot) << "r = " << c.r;
}

TEST(PrizeData, EveryDrawValueCountedGivesTheTableWeights) {
    std::array<int, PrizeData::kSlotCount> hits{};
    // Every value is counted instead of sampling, so the comparison is exact and needs no seed.
    for (int r = 0; r < PrizeData::kDrawRange; ++r) ++hits[PrizeData::SlotOfDraw(r)];
    // Slot 6 owns 0 to 1'000'000, which is 1'000'001 values because zero counts. Slot 11 owns
    // 9'995'001 to 9'999'999, one short of 5'000. Together the weights make 10'000'000.
    const std::array<int, PrizeData::kSlotCount> weights{50'000, 3'000'000, 50'000, 300'000, 100'000, 100'000,
                                                         1'000'001, 50'000, 5'300'000, 40'000, 5'000, 4'999};
    EXPECT_EQ(hits, weights);
}

TEST(PrizeData, RewardsOutsideTheTableAreNoPrize) {
    // The nearest indexes on either side of the valid slots 0 to 11.
    for (int slot : {-1, 12}) {
        DataStruct::PropsData prize = PrizeData::GetReward(slot);
        EXPECT_EQ(prize.m_id, 0);
        EXPECT_EQ(prize.m_count, 0);
        EXPECT_EQ(prize.m_discount, -1);
    }
    EXPECT_EQ(PrizeData::GetReward(7).m_id, 3);
    EXPECT_EQ(PrizeData::GetReward(11).m_count, 1);
    EXPECT_EQ(PrizeData::GetReward(6).m_count, 15);
}

TEST(PrizeData, DistinctDrawsNeverRepeatASlotAndTwelveTakeThemAll) {
    engine::Random::Seed(7);
    for (int round = 0; round < 200; ++round) {
        std::vector<int> five = PrizeData::GetRandomPrizeIndexes(5);
        ASSERT_EQ(five.size(), 5u);
        // A set drops duplicates, so a repeated slot would leave fewer than five.
        EXPECT_EQ(std::set<int>(five.begin(), five.end()).size(), 5u);
    }
    std::vector<int> all = PrizeData::GetRandomPrizeIndexes(12);
    std::sort(all.begin(), all.end());
    EXPECT_EQ(all, (std::vector<int>{0, 1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11}));
    // Requests outside the range are clamped: 13 yields the twelve there are, and a negative
    // number yields none.
    EXPECT_TRUE(PrizeData::GetRandomPrizeIndexes(13).size() == 12u);
    EXPECT_TRUE(PrizeData::GetRandomPrizeIndexes(-1).empty());
}

TEST(PrizeData, DrawnPrizesAreCopiesTheCallerMayEdit) {
    engine::Random::Seed(3);
    std::vector<DataStruct::PropsData> prizes = PrizeData::GetRandomPrizebyNum(12);
    for (DataStruct::PropsData& prize : prizes) prize.m_count = 999;
    // The table is read again after the edits, so a 999 here would mean the draw had handed out
    // the table's own entries.
    for (const auto& [slot, prize] : PrizeData::LoadPrizeData()) EXPECT_NE(prize.m_count, 999) << "slot " << slot;
    EXPECT_EQ(PrizeData::LoadPrizeData().size(), 12u);
}

TEST(PrizeData, TheWeightedDrawFollowsTheSeed) {
    engine::Random::Seed(11);
    std::vector<int> first;
    for (int i = 0; i < 20; ++i) first.push_back(PrizeData::GetRandomPostion());
    // Seeding again restarts the sequence, so the same twenty draws must come in the same order.
    engine::Random::Seed(11);
    for (int i = 0; i < 20; ++i) EXPECT_EQ(PrizeData::GetRandomPostion(), first[i]);
}

}  // namespace
