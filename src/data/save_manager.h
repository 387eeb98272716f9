#pragma once
// SaveManager: the puzzle save file "save.json" in the persistent data
// folder, one member per registered object under its save id, rewritten
// whole (atomically) when the application pauses and when the manager is
// destroyed. Declared here with what the puzzle core calls; the game data
// subsystem builds it out.

#include <string>
#include <string_view>
#include <vector>

#include <nlohmann/json.hpp>

#include "data/saveable.h"
#include "engine/core/object.h"
#include "engine/core/ref.h"
#include "foundation/qev_singleton_component.h"

class SaveManager : public Qev::SingletonComponent<SaveManager> {
    ENGINE_COMPONENT(SaveManager)

public:
    // Returns false, logging why, for an id that is registered already.
    bool Register(ISaveable* saveable);

    // The value stored under the id, or nullptr: no file, a file that is not
    // an object, or no such member. The pointer stays valid for the run.
    const nlohmann::ordered_json* LoadSave(ISaveable* saveable);
    const nlohmann::ordered_json* LoadSave(std::string_view saveId);

    static std::string SaveFilePath();

    // Writes every registered object's state now; false when nothing could
    // be written (the old file is then untouched).
    bool WriteSaveFile();

protected:
    void OnApplicationPause(bool paused) override {
        if (paused) WriteSaveFile();
    }
    void OnDestroy() override { WriteSaveFile(); }
    bool WantsUpdates() const override { return false; }

private:
    struct Entry {
        std::string id;
        ISaveable* saveable = nullptr;
        engine::Ref<engine::Object> object;  // liveness of a component saveable
        bool isObject = false;
        // The state it last gave, written for a component that is gone by
        // the time of a write (destroyed with the scene before the manager).
        nlohmann::ordered_json lastState;
    };
    std::vector<Entry> m_saveables;
    nlohmann::ordered_json m_saveRoot;
};
