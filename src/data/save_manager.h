#pragma once
// SaveManager: the puzzle save file "save.json" in the persistent data
// folder, one member per registered object under its save id. The file is
// rewritten whole when the application pauses and when the manager is
// destroyed, always atomically, so a crash or a full disk leaves the
// previous file whole. It is read on the first LoadSave and kept.
//
// Every write first puts a copy of the new file in the preference store and
// writes the store, then writes save.json: a confirmed action that changes
// both (coins here, the claim or the hearts there) is on disk whole once the
// store is. A start that finds save.json still as it was before the copy's
// write (killed between the two writes), or unusable, reads the copy; a file
// changed by hand since stands. If the store cannot be written, save.json is
// not written either, so the copy is never older.
//
// A file that cannot be read (not a regular file, too large, a read error)
// or does not parse is moved aside ("save.json.damaged-N") and read as
// missing, so it is never overwritten unseen; one that cannot be moved is
// left in place and not written over for the rest of the run. A second
// object with a save id already registered is refused, and the others
// still save.

#include <optional>
#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

#include <nlohmann/json.hpp>

#include "data/saveable.h"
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

    // What a confirmed action calls once it has changed the user data or the
    // puzzle state: both reach the disk now (the preference store alone while
    // no object is registered). Inside a CommitScope, at the scope's end.
    static void Commit();
    // Holds commits back until the outermost scope ends, for an action that
    // saves in several steps (a grant, then its claim mark): a kill between
    // the steps would keep one without the other.
    class CommitScope {
    public:
        CommitScope() { ++depth_; }
        ~CommitScope();
        CommitScope(const CommitScope&) = delete;
        CommitScope& operator=(const CommitScope&) = delete;
    };
    // The preference keys of the copy and of the digest of the file it
    // replaces.
    static constexpr const char* kCopyKey = "SaveFileCopy";
    static constexpr const char* kCopyReplacesKey = "SaveFileCopyReplaces";
    std::vector<ISaveable*>& GetSaveables();
    // Where the last damaged file was moved, if one was.
    const std::string& KeptDamagedPath() const { return keptDamagedPath_; }

protected:
    void OnApplicationPause(bool paused) override {
        if (paused) WriteSaveFile();
    }
    void OnDestroy() override { WriteSaveFile(); }

private:
    // `fileText` gets what the file held ("" for none), for the copy's check.
    bool TryLoadSaveFile(nlohmann::ordered_json& root, std::string* fileText = nullptr);
    void TakeNewerCopy(nlohmann::ordered_json& root, const std::string& fileText, bool unusable);
    // Stands for a file that is there but cannot be read.
    static constexpr std::string_view kUnreadable = "\x01unreadable";
    void KeepAside(const std::string& path, const std::string& problem);

    struct Entry {
        std::string id;
        engine::Ref<ISaveable> object;
    };
    std::optional<std::vector<Entry>> m_saveables;
    std::vector<ISaveable*> saveableView_;
    nlohmann::ordered_json m_saveRoot;
    // The state each object last gave, written for one that is gone by the
    // time of a write (objects destroyed with the scene before the manager).
    std::unordered_map<std::string, nlohmann::ordered_json> lastStates_;
    std::string keptDamagedPath_;
    // An unusable file that could not be moved aside stays where it is.
    bool heldUnreadable_ = false;
    static inline int depth_ = 0;
    static inline bool commitHeld_ = false;
    // Said when writes start failing and when one succeeds again, not at
    // every save of a full disk.
    bool writeFailing_ = false;
};
