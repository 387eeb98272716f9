/*
 * Collects the state of registered objects into one JSON file, and keeps a second copy in the
 * preferences to recover from a write that did not finish. Commit leads to WriteSaveFile, which
 * stores the copy and a digest of the file it replaces before it writes save.json. LoadSave reads
 * the file on first use, lets TakeNewerCopy choose between file and copy, and answers from
 * m_saveRoot after that. A file that cannot be read or parsed is moved aside by KeepAside; if that
 * fails, heldUnreadable_ blocks later reads and writes of it.
 */
#include "data/save_manager.h"

#include <utility>

#include "engine/assets/file_system.h"
#include "engine/assets/paths.h"
#include "engine/core/log.h"
#include "engine/prefs/preference_store.h"
#include "foundation/md5_digest.h"

bool SaveManager::Register(ISaveable* saveable) {
    if (!saveable) {
        engine::Log::Warning("[SaveManager] Register was given no object; pass the component that saves.");
        return false;
    }
    if (!m_saveables) m_saveables.emplace();
    std::string id = saveable->SaveId();
    // An id stays taken after its object is gone, since WriteSaveFile goes on writing that id's
    // last state.
    for (const Entry& entry : *m_saveables) {
        if (entry.id == id) {
            engine::Log::Warning("[SaveManager] The save id \"" + id +
                                 "\" is registered already; this object is not saved. Give each saved object "
                                 "its own save id.");
            return false;
        }
    }
    m_saveables->push_back({id, engine::Ref<ISaveable>(saveable)});
    return true;
}

std::vector<ISaveable*>& SaveManager::GetSaveables() {
    if (!m_saveables) m_saveables.emplace();
    // One vector is refilled on each call, so the returned reference shows the newest call's
    // result and its pointers should not be kept.
    saveableView_.clear();
    for (const Entry& entry : *m_saveables)
        if (ISaveable* live = entry.object.Get()) saveableView_.push_back(live);
    return saveableView_;
}

std::string SaveManager::SaveFilePath() { return engine::Paths::PersistentDataPath() + "/save.json"; }

const nlohmann::ordered_json* SaveManager::LoadSave(ISaveable* saveable) {
    return saveable ? LoadSave(saveable->SaveId()) : nullptr;
}

const nlohmann::ordered_json* SaveManager::LoadSave(std::string_view saveId) {
    if (m_saveRoot.is_null()) {
        std::string fileText;
        // A missing file leaves fileText empty; text together with a failed load means the file
        // was there but gave no save.
        const bool unusable = !TryLoadSaveFile(m_saveRoot, &fileText) && !fileText.empty();
        TakeNewerCopy(m_saveRoot, fileText, unusable);
    }
    if (!m_saveRoot.is_object()) return nullptr;
    auto it = m_saveRoot.find(saveId);
    // Points into m_saveRoot, so it is good as long as that tree is not replaced or changed.
    return it == m_saveRoot.end() ? nullptr : &*it;
}

bool SaveManager::TryLoadSaveFile(nlohmann::ordered_json& root, std::string* fileText) {
    root = nullptr;
    std::string path = SaveFilePath();
    if (heldUnreadable_ || !engine::FileSystem::Exists(path)) return false;
    auto text = engine::FileSystem::ReadAll(path, engine::FileSystem::kStoredFileCap);
    if (fileText) *fileText = text ? *text : std::string(kUnreadable);
    if (!text) {
        KeepAside(path, "could not be read (" + text.Reason() + ")");
        return false;
    }
    nlohmann::ordered_json parsed = nlohmann::ordered_json::parse(*text, nullptr, false);
    if (parsed.is_discarded()) {
        KeepAside(path, "is not valid JSON");
        return false;
    }
    root = std::move(parsed);
    return !root.is_null();
}

void SaveManager::TakeNewerCopy(nlohmann::ordered_json& root, const std::string& fileText, bool unusable) {
    const std::string text = engine::PreferenceStore::GetString(kCopyKey);
    if (text.empty()) return;
    nlohmann::ordered_json copy = nlohmann::ordered_json::parse(text, nullptr, false);
    if (!copy.is_object()) {
        engine::Log::Warning("[SaveManager] The copy of save.json kept with the preferences is not a JSON object; "
                             "save.json is read as it is.");
        return;
    }
    if (copy == root) return;
    // Only the file the copy was to replace gives way to it: one written by
    // hand or put back from a backup since stands.
    const bool writeCutShort = engine::PreferenceStore::GetString(kCopyReplacesKey) == Md5Digest::Hex(fileText);
    // Say save.json holds A and a commit stores copy B with the digest of A. If the write does not
    // land, the file is still A, the digests match and B is taken. If someone puts C there
    // instead, they differ and C stands, unless C could not be used.
    if (!unusable && !writeCutShort) return;
    engine::Log::Warning("[SaveManager] " + SaveFilePath() +
                         (unusable ? " could not be used" : " misses the last save, which was cut short") +
                         "; the copy kept with the preferences is read.");
    root = std::move(copy);
}

void SaveManager::KeepAside(const std::string& path, const std::string& problem) {
    // Kept for a look by hand; the next write starts a new file.
    const std::string aside = engine::FileSystem::FirstFreeName(
        [&](int n) { return path + ".damaged-" + std::to_string(n); }, 1, 999);
    auto moved = aside.empty() ? engine::Result<void>(engine::Fail("no free file name"))
                               : engine::FileSystem::Rename(path, aside);
    if (moved) {
        keptDamagedPath_ = aside;
        engine::Log::Warning("[SaveManager] " + path + " " + problem + "; it was moved to " + aside +
                             " and the save reads as missing.");
        return;
    }
    heldUnreadable_ = true;
    engine::Log::Error("[SaveManager] " + path + " " + problem + " and could not be moved aside (" +
                       moved.Reason() + "); the save reads as missing and the file is not written over.");
}

void SaveManager::Commit() {
    // Inside a CommitScope the request is noted; the outermost scope carries it out as it ends.
    if (depth_ > 0) {
        commitHeld_ = true;
        return;
    }
    SaveManager* saves = Exists() ? Instance() : nullptr;
    if (saves) {
        saves->WriteSaveFile();
        return;
    }
    (void)engine::PreferenceStore::Save();
}

SaveManager::CommitScope::~CommitScope() {
    // With two nested scopes and three commits inside, the inner end stops at depth 1 and leaves
    // the note; the outer end takes depth to 0, clears the note and writes once.
    if (--depth_ > 0 || !std::exchange(commitHeld_, false)) return;
    Commit();
}

bool SaveManager::WriteSaveFile() {
    if (!m_saveables) {
        // Nothing of the puzzle yet: the user data still lands.
        (void)engine::PreferenceStore::Save();
        return false;
    }
    nlohmann::ordered_json file = nlohmann::ordered_json::object();
    for (const Entry& entry : *m_saveables) {
        // A live object gives its current state. One that is gone gives the state from its last
        // write, or else what the loaded file held, so a destroyed object does not drop out of the
        // save.
        if (ISaveable* live = entry.object.Get()) {
            nlohmann::ordered_json state = live->Save();
            lastStates_[entry.id] = state;
            file[entry.id] = std::move(state);
        } else if (auto last = lastStates_.find(entry.id); last != lastStates_.end()) {
            file[entry.id] = last->second;
        } else if (m_saveRoot.is_object() && m_saveRoot.contains(entry.id)) {
            file[entry.id] = m_saveRoot[entry.id];
        }
    }
    std::string path = SaveFilePath();
    // A damaged file that was never read must not be overwritten unseen.
    if (m_saveRoot.is_null() && engine::FileSystem::Exists(path)) {
        // The parsed content is thrown away; the call is made so that KeepAside moves a broken
        // file out of the way before the write.
        nlohmann::ordered_json ignored;
        TryLoadSaveFile(ignored);
    }
    const std::string text = file.dump();
    // The copy lands with the user data before save.json does, with the
    // digest of the file it replaces, so a start can tell the write was cut short.
    const std::string replaced = engine::FileSystem::Exists(path)
                                     ? engine::FileSystem::ReadAll(path, engine::FileSystem::kStoredFileCap)
                                           .ValueOr(std::string(kUnreadable))
                                     : std::string();
    engine::PreferenceStore::SetString(kCopyKey, text);
    // For an unreadable file this is the digest of kUnreadable, the same text TryLoadSaveFile
    // hands back, so the two digests can match at the next start.
    engine::PreferenceStore::SetString(kCopyReplacesKey, Md5Digest::Hex(replaced));
    // The store says why it failed; save.json waits for it, never ahead of the copy.
    if (!engine::PreferenceStore::Save() && !engine::PreferenceStore::WritesHeldBack()) return false;
    // Said so when it was found.
    if (heldUnreadable_ && engine::FileSystem::Exists(path)) return false;
    auto written = engine::FileSystem::WriteAtomic(path, text);
    // This write holds what a commit held back so far.
    if (written) commitHeld_ = false;
    if (!written) {
        // Logs the first failure of a row; the flag falls at the next write that works, which logs
        // once as well.
        if (!std::exchange(writeFailing_, true))
            engine::Log::Error("[SaveManager] " + path + " could not be written; the previous file is kept: " +
                               written.Reason() + ". Saving goes on trying; the next line says when it works again.");
        return false;
    }
    if (std::exchange(writeFailing_, false)) engine::Log::Info("[SaveManager] " + path + " is written again.");
    return true;
}
