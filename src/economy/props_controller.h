#pragma once
// PropsController: the player's booster records in the user state
// container. Declared here with the calls the puzzle core makes; the
// economy subsystem builds out the rest.

#include <cstdint>

#include "foundation/data_struct.h"

class PropsController {
public:
    // One record per row of the booster price table: ids 1, 2, ... in order,
    // count 0, no discount. The table must be loaded.
    static void InitPropsData();
    // The record of that kind (the list is rebuilt first when empty), or
    // nullptr when the kind has none.
    static DataStruct::PropsData* SelectPropsData(int32_t kind);
    // Stores the record and saves the user data.
    static void UpdatePropsData(const DataStruct::PropsData& record);
};
