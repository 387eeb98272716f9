/*
 * Builds prize and booster records that differ in which fields carry the amount, and works out the
 * price of a booster from a record's discount. Prize is the base case, and BoosterList repeats it
 * with count 0 for each id.
 */
#include "foundation/props_records.h"

DataStruct::PropsData PropsRecords::Prize(int32_t id, int32_t count) {
    DataStruct::PropsData record;
    record.m_id = id;
    record.m_count = count;
    record.m_discount = kNoDiscount;
    return record;
}

DataStruct::PropsData PropsRecords::DailyPrize(int32_t type, int32_t id, int32_t number, float discount) {
    DataStruct::PropsData record;
    record.m_id = id;
    record.m_discount = discount;
    // The same number means minutes for type 2 and items otherwise, so exactly one of the two
    // fields takes it.
    if (type == 2) {
        record.m_count = 0;
        record.m_discountTimeCount = static_cast<float>(number);
    } else {
        // No discount window: granting this must not shorten a running one,
        // so the minutes are 0 (granting adds them to the booster's).
        record.m_count = number;
        record.m_discountTimeCount = 0;
    }
    return record;
}

std::vector<DataStruct::PropsData> PropsRecords::BoosterList(int32_t rows) {
    std::vector<DataStruct::PropsData> list;
    if (rows <= 0) return list;
    list.reserve(static_cast<size_t>(rows));
    for (int32_t id = 1; id <= rows; ++id) list.push_back(Prize(id, 0));
    return list;
}

int32_t PropsRecords::Price(const DataStruct::PropsData& record, int32_t tablePrice) {
    float factor = record.m_discount;
    // Written as a negated range so that NaN also falls back to the table price. A factor of 5 on
    // a price of 75 gives 37.5, returned as 37.
    if (!(factor > 0 && factor < 10)) return tablePrice;
    float tenths = factor / 10.0f;
    return static_cast<int32_t>(tenths * static_cast<float>(tablePrice));
}
