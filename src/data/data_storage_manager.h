#pragma once
// DataStorageManager: keeps the player's lasting state (the user data
// container) across runs. Declared here with the save the puzzle core asks
// for; the game data subsystem builds it out.

class DataStorageManager {
public:
    // Writes the whole user data snapshot now.
    static void SaveUserData() {}
};
