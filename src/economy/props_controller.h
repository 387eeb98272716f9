#pragma once
// PropsController: the service over the player's booster records. The list
// itself lives in UserDataContainer::m_propsList (and is saved with the user
// data); this class only builds it from the props price table, finds records
// and saves after a change.
//
// The select calls return the list's own entry: a field changed through it
// is in effect at once, UpdatePropsData makes it durable. A pointer stays
// good until InitPropsData replaces a non-empty list; the replaced records
// are then kept aside (detached, no longer part of the list) rather than
// freed, so a caller that still holds one reads stale data, never freed
// memory.

#include <cstdint>

#include "foundation/data_struct.h"
#include "foundation/game_constants.h"

class PropsController {
public:
    PropsController() = delete;

    // A fresh list: ids 1..N for the N rows of the price table, count 0,
    // discount -1, no discount time, timer not running. Does not save.
    static void InitPropsData();

    // The first record with that id (the list is built first when empty),
    // or nullptr when no record has it.
    static DataStruct::PropsData* SelectPropsData(int32_t id);
    static DataStruct::PropsData* SelectPropsData(GameConstants::HintKind kind);

    // Copies every field of `record` onto the stored record of the same id
    // and saves the user data. An id without a record changes nothing and
    // saves nothing.
    static void UpdatePropsData(const DataStruct::PropsData& record);
};
