#include "data/save_manager.h"

#include "engine/assets/file_system.h"
#include "engine/assets/paths.h"
#include "engine/core/log.h"

bool SaveManager::Register(ISaveable* saveable) {
    if (!saveable) return false;
    const std::string id = saveable->SaveId();
    for (const Entry& entry : m_saveables) {
        if (entry.id == id) {
            engine::Log::Error("[SaveManager] A second object with the save id \"" + id +
                               "\" was refused; give each saved object its own id.");
            return false;
        }
    }
    auto* object = dynamic_cast<engine::Object*>(saveable);
    Entry entry;
    entry.id = id;
    entry.saveable = saveable;
    entry.object = engine::Ref<engine::Object>(object);
    entry.isObject = object != nullptr;
    m_saveables.push_back(std::move(entry));
    return true;
}

const nlohmann::ordered_json* SaveManager::LoadSave(ISaveable* saveable) {
    return saveable ? LoadSave(saveable->SaveId()) : nullptr;
}

const nlohmann::ordered_json* SaveManager::LoadSave(std::string_view saveId) {
    if (m_saveRoot.is_null()) {
        const std::string path = SaveFilePath();
        if (!engine::FileSystem::Exists(path)) return nullptr;
        auto text = engine::FileSystem::ReadAll(path);
        if (!text) {
            engine::Log::Error("[SaveManager] " + path + " could not be read: " + text.Reason());
            return nullptr;
        }
        auto parsed = nlohmann::ordered_json::parse(text.Value(), nullptr, false);
        if (parsed.is_discarded()) {
            engine::Log::Error("[SaveManager] " + path + " is not JSON; it is read as missing.");
            return nullptr;
        }
        m_saveRoot = std::move(parsed);
    }
    if (!m_saveRoot.is_object()) return nullptr;
    auto it = m_saveRoot.find(std::string(saveId));
    return it == m_saveRoot.end() ? nullptr : &*it;
}

std::string SaveManager::SaveFilePath() { return engine::Paths::PersistentDataPath() + "/save.json"; }

bool SaveManager::WriteSaveFile() {
    if (m_saveables.empty()) return false;
    nlohmann::ordered_json root = nlohmann::ordered_json::object();
    for (Entry& entry : m_saveables) {
        if (!entry.isObject || entry.object.Get() != nullptr) entry.lastState = entry.saveable->Save();
        if (!entry.lastState.is_null()) root[entry.id] = entry.lastState;
    }
    auto written = engine::FileSystem::WriteAtomic(SaveFilePath(), root.dump());
    if (!written) {
        engine::Log::Error("[SaveManager] " + SaveFilePath() + " could not be written: " + written.Reason());
        return false;
    }
    return true;
}
