#pragma once
// PrizeData: the twelve built-in prize slots the lucky games pay from. The
// spin wheel draws one slot by weight out of 10,000,000; the card game and
// the chest draw several distinct slots, each equally likely. Every draw
// hands out copies, so a dialog that edits its prize never edits the table.

#include <map>
#include <vector>

#include "engine/core/component.h"
#include "foundation/data_struct.h"

class PrizeData : public engine::Component {
    ENGINE_COMPONENT(PrizeData)

public:
    static constexpr int kSlotCount = 12;
    static constexpr int kDrawRange = 10'000'000;

    // A new record of the slot's prize; outside 0..11, id 0 and count 0 (no
    // prize). The discount is -1 (none) in every case.
    static DataStruct::PropsData GetReward(int slot);
    // The table, slot index to prize, built on first use.
    static const std::map<int, DataStruct::PropsData>& LoadPrizeData();
    // A slot by weight, from a draw in [0, 10,000,000).
    static int GetRandomPostion();
    // The slot the weighted draw `r` (0 to 9,999,999) lands on.
    static int SlotOfDraw(int r);
    // `num` distinct slots (clamped to 0..12), in the order drawn.
    static std::vector<int> GetRandomPrizeIndexes(int num);
    // Copies of the prizes of `num` distinct slots, in the order drawn.
    static std::vector<DataStruct::PropsData> GetRandomPrizebyNum(int num);

protected:
    bool WantsUpdates() const override { return false; }
};
