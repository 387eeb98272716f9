/*
 * Two tables drive the draws: one gives each slot its prize, the other cuts the upper part of the
 * weighted range into bands, each owned by a slot. The weighted path turns one random number into
 * a slot. The distinct path draws evenly, then copies the prizes out of a map built once from the
 * first table.
 */
#include "rewards/prize_data.h"

#include <algorithm>
#include <array>

#include "engine/core/random.h"

namespace {

struct Slot {
    int id;
    int count;
};

// Slot order is the wheel's segment order.
constexpr std::array<Slot, PrizeData::kSlotCount> kSlots{{
    {2, 1}, {4, 20}, {1, 2}, {4, 30}, {4, 50}, {1, 1}, {4, 15}, {3, 1}, {4, 25}, {2, 2}, {3, 2}, {3, 1},
}};

// Tested top down, each "r is above": the first that holds wins.
constexpr std::array<std::pair<int, int>, 10> kThresholds{{
    {9'995'000, 11}, {9'990'000, 10}, {9'950'000, 9}, {9'900'000, 2}, {9'850'000, 7},
    {9'800'000, 0},  {9'700'000, 5},  {9'600'000, 4}, {9'300'000, 3}, {4'000'000, 8},
}};

}  // namespace

DataStruct::PropsData PrizeData::GetReward(int slot) {
    DataStruct::PropsData prize;
    if (slot >= 0 && slot < kSlotCount) {
        prize.m_id = kSlots[slot].id;
        prize.m_count = kSlots[slot].count;
    }
    prize.m_discount = -1;
    return prize;
}

const std::map<int, DataStruct::PropsData>& PrizeData::LoadPrizeData() {
    static const std::map<int, DataStruct::PropsData> table = [] {
        std::map<int, DataStruct::PropsData> built;
        for (int slot = 0; slot < kSlotCount; ++slot) built.emplace(slot, GetReward(slot));
        return built;
    }();
    return table;
}

// A band runs from just above its own threshold up to the one tested before it: slot 8 takes
// 4,000,001 to 9,300,000, or 53% of the draws. Moving a low threshold up the list would swallow
// the bands above it.
int PrizeData::SlotOfDraw(int r) {
    for (auto [above, slot] : kThresholds)
        if (r > above) return slot;
    // Draws up to 4,000,000 end here: 0 to 1,000,000 give slot 6, the rest slot 1.
    return r < 1'000'001 ? 6 : 1;
}

int PrizeData::GetRandomPostion() { return SlotOfDraw(engine::Random::Range(0, kDrawRange)); }

std::vector<int> PrizeData::GetRandomPrizeIndexes(int num) {
    const int n = int(LoadPrizeData().size());
    // The clamp lets the loop below end, since a 13th distinct slot out of 12 would never turn up.
    num = std::clamp(num, 0, n);
    std::vector<int> slots;
    slots.reserve(num);
    // Redraw on a repeat: the same as drawing without replacement.
    while (int(slots.size()) < num) {
        const int slot = engine::Random::Range(0, n);
        if (std::find(slots.begin(), slots.end(), slot) == slots.end()) slots.push_back(slot);
    }
    return slots;
}

std::vector<DataStruct::PropsData> PrizeData::GetRandomPrizebyNum(int num) {
    const auto& table = LoadPrizeData();
    std::vector<DataStruct::PropsData> prizes;
    for (int slot : GetRandomPrizeIndexes(num)) prizes.push_back(table.at(slot));
    return prizes;
}
