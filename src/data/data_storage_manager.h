#pragma once
// DataStorageManager: keeps the player's lasting state across runs. It
// copies the container's saved fields into a DataSerializeContainer, writes
// it in our binary snapshot format and stores it, as Base64 text, under
// "GameCoreData" in the preference store; at start-up it reads it back,
// repairs what is missing, copies it into the container and gives a new
// player the first-run values.
//
// A stored snapshot that cannot be read is kept aside in a file of the
// persistent data folder ("GameCoreData-damaged-N.txt") before its key is
// deleted, so the player's progress can still be recovered by hand.

#include <optional>
#include <string>

#include "data/data_serialize_container.h"
#include "engine/core/component.h"
#include "engine/core/ref.h"

class DataStorageManager : public engine::Component {
    ENGINE_COMPONENT(DataStorageManager)

public:
    static DataStorageManager* GetInstance() { return instance_.Get(); }

    // The start-up load: install day, snapshot, copy, day key.
    void LoadLocalSavedData();
    void LoadUserData();
    void FlushData();
    // Builds a new snapshot from the container and stores it, then writes it
    // and the puzzle save at once (SaveManager::Commit). Callable from
    // anywhere; without a registered manager it still saves.
    static void SaveUserData();

    const std::optional<DataSerializeContainer>& SaveData() const { return m_saveData; }
    bool IsDataLoaded() const { return m_isDataLoaded; }

    // The snapshot of the container as it stands (for saving and tests).
    static DataSerializeContainer BuildSnapshot();
    // Where the damaged text of an unreadable snapshot was kept, if it was.
    const std::string& KeptDamagedPath() const { return keptDamagedPath_; }

protected:
    void Awake() override;

private:
    void KeepDamagedText(const std::string& text, const std::string& reason);

    std::optional<DataSerializeContainer> m_saveData;
    bool m_isDataLoaded = false;
    std::string keptDamagedPath_;
    static inline engine::Ref<DataStorageManager> instance_;
};
