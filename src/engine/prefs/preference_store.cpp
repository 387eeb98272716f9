#include "engine/prefs/preference_store.h"

#include <bit>
#include <filesystem>
#include <mutex>
#include <vector>

#include "engine/assets/file_system.h"
#include "engine/assets/paths.h"
#include "engine/core/log.h"
#include "engine/prefs/preference_file.h"

namespace engine {
namespace {

struct StoreState {
    bool loaded = false;
    bool dirty = false;
    std::string path;
    PreferenceMap values;
};

std::mutex g_mutex;
StoreState g_state;

// Holds the store's lock for one call and loads the file on first use. Its
// own log lines are written once the lock is released.
class Session {
public:
    Session() : lock_(g_mutex) {
        if (!g_state.loaded) Load();
    }
    ~Session() {
        std::vector<LogEntry> lines = std::move(lines_);
        lock_.unlock();
        for (const LogEntry& line : lines) Log::Write(line.level, line.text);
    }
    Session(const Session&) = delete;
    Session& operator=(const Session&) = delete;

    StoreState& State() { return g_state; }
    void Note(LogLevel level, std::string text) { lines_.push_back({level, std::move(text)}); }

    void Store(std::string_view key, PreferenceValue value) {
        auto found = g_state.values.find(key);
        if (found == g_state.values.end()) {
            g_state.values.emplace(std::string(key), std::move(value));
        } else if (!SameValue(found->second, value)) {
            found->second = std::move(value);
        } else {
            return;
        }
        g_state.dirty = true;
    }

private:
    // Bitwise for floats: NaN equals itself, and -0 replacing 0 is a change.
    static bool SameValue(const PreferenceValue& a, const PreferenceValue& b) {
        if (a.index() != b.index()) return false;
        if (const float* f = std::get_if<float>(&a)) {
            return std::bit_cast<uint32_t>(*f) == std::bit_cast<uint32_t>(std::get<float>(b));
        }
        return a == b;
    }

    void Load() {
        g_state = StoreState{};
        g_state.loaded = true;
        g_state.path = (std::filesystem::path(Paths::PersistentDataPath()) / PreferenceStore::kFileName).string();
        if (!FileSystem::Exists(g_state.path)) return;
        auto text = FileSystem::ReadAll(g_state.path, FileSystem::kStoredFileCap);
        if (!text) {
            KeepAside(text.Reason());
            return;
        }
        auto parsed = PreferenceFile::Parse(*text);
        if (!parsed) {
            KeepAside(parsed.Reason());
            return;
        }
        g_state.values = std::move(parsed->values);
        for (const std::string& skipped : parsed->skipped) {
            Note(LogLevel::Warning, "PreferenceStore: '" + g_state.path + "': " + skipped);
        }
    }

    // The damaged file may still hold something worth recovering by hand, so
    // it is moved to the first free "<file>.damaged[-N]" name, not deleted.
    void KeepAside(const std::string& reason) {
        const std::string& path = g_state.path;
        std::string aside = path + ".damaged";
        for (int n = 2; FileSystem::Exists(aside) && n < 10000; ++n) aside = path + ".damaged-" + std::to_string(n);
        std::string outcome;
        if (FileSystem::Exists(aside)) {
            outcome = "could not find a free name to keep it aside";
        } else if (auto moved = FileSystem::Rename(path, aside); !moved) {
            outcome = "could not keep it aside: " + moved.Reason();
        } else {
            outcome = "kept as '" + aside + "'";
        }
        Note(LogLevel::Error, "PreferenceStore: '" + path + "' is unusable (" + reason + "); " + outcome +
                                  "; starting with no preferences");
    }

    std::unique_lock<std::mutex> lock_;
    std::vector<LogEntry> lines_;
};

}  // namespace

int PreferenceStore::GetInt(std::string_view key, int defaultValue) {
    Session session;
    auto found = session.State().values.find(key);
    if (found == session.State().values.end()) return defaultValue;
    const int* value = std::get_if<int>(&found->second);
    return value ? *value : defaultValue;
}

void PreferenceStore::SetInt(std::string_view key, int value) { Session().Store(key, value); }

float PreferenceStore::GetFloat(std::string_view key, float defaultValue) {
    Session session;
    auto found = session.State().values.find(key);
    if (found == session.State().values.end()) return defaultValue;
    const float* value = std::get_if<float>(&found->second);
    return value ? *value : defaultValue;
}

void PreferenceStore::SetFloat(std::string_view key, float value) { Session().Store(key, value); }

std::string PreferenceStore::GetString(std::string_view key, std::string_view defaultValue) {
    Session session;
    auto found = session.State().values.find(key);
    if (found != session.State().values.end()) {
        if (const std::string* value = std::get_if<std::string>(&found->second)) return *value;
    }
    return std::string(defaultValue);
}

void PreferenceStore::SetString(std::string_view key, std::string_view value) {
    Session().Store(key, std::string(value));
}

bool PreferenceStore::HasKey(std::string_view key) {
    Session session;
    return session.State().values.contains(key);
}

void PreferenceStore::DeleteKey(std::string_view key) {
    Session session;
    auto& values = session.State().values;
    auto found = values.find(key);
    if (found == values.end()) return;
    values.erase(found);
    session.State().dirty = true;
}

void PreferenceStore::DeleteAll() {
    Session session;
    if (session.State().values.empty()) return;
    session.State().values.clear();
    session.State().dirty = true;
}

Result<void> PreferenceStore::Save() {
    Session session;
    StoreState& state = session.State();
    if (!state.dirty) return {};
    // The user may have removed the folder while the game ran.
    const std::string folder = std::filesystem::path(state.path).parent_path().string();
    if (!FileSystem::IsDirectory(folder)) (void)FileSystem::CreateDirectories(folder);
    auto written = FileSystem::WriteAtomic(state.path, PreferenceFile::Serialize(state.values));
    if (!written) {
        session.Note(LogLevel::Error, "PreferenceStore: could not save '" + state.path + "' (" + written.Reason() +
                                          "); the values stay in memory and the next save tries again");
        return written;
    }
    state.dirty = false;
    return {};
}

bool PreferenceStore::HasUnsavedChanges() {
    Session session;
    return session.State().dirty;
}

std::string PreferenceStore::FilePath() {
    Session session;
    return session.State().path;
}

void PreferenceStore::ResetForTesting() {
    std::lock_guard lock(g_mutex);
    g_state = StoreState{};
}

}  // namespace engine
