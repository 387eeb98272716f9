#pragma once
// DataStorageManager: keeps the player's lasting state in the preference
// store under "GameCoreData". Declared here with the save the economy
// calls; the game data subsystem builds out the snapshot format and the
// start-up load.

#include "engine/core/component.h"

class DataStorageManager : public engine::Component {
    ENGINE_COMPONENT(DataStorageManager)

public:
    // Writes the live user data at once. Callable without a manager; with no
    // UserDataContainer there is nothing to write (logged).
    static void SaveUserData();
};
