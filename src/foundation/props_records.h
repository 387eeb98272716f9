#pragma once
// PropsRecords: the makers of booster and prize records and the discount
// price rule. A PropsData fresh from its constructor has m_discount 0, which
// the price rule would read as "free"; every record the game makes comes
// from here instead and carries -1 ("no discount") unless a discount is given.

#include <vector>

#include "foundation/data_struct.h"

class PropsRecords {
public:
    PropsRecords() = delete;

    // Coin kind of a PropsData id (the booster kinds are HintKind values).
    static constexpr int32_t kCoinsId = 4;
    static constexpr float kNoDiscount = -1;

    // A prize of `count` items of kind `id`, no discount, no discount time.
    static DataStruct::PropsData Prize(int32_t id, int32_t count);

    // A prize from a daily-table cell group: type 2 is a discount of
    // `number` minutes at `discount` tenths (count 0); any other type is a
    // count of `number` (no discount time). `discount` is the row's value.
    static DataStruct::PropsData DailyPrize(int32_t type, int32_t id, int32_t number, float discount);

    // The player's booster list for a price table of `rows` rows: ids 1 to
    // rows, count 0, no discount, timer not stamped.
    static std::vector<DataStruct::PropsData> BoosterList(int32_t rows);

    // Coins for one use of a booster with table price `tablePrice`: while a
    // discount factor in (0, 10) is set, that many tenths of the price with
    // the fraction dropped (computed in single precision); otherwise the
    // table price. 0 and other out-of-range factors never make a hint free.
    static int32_t Price(const DataStruct::PropsData& record, int32_t tablePrice);
};
