#include "engine/prefs/preference_store.h"

#include <bit>
#include <filesystem>
#include <limits>
#include <mutex>
#include <utility>
#include <vector>

#include "engine/assets/file_system.h"
#include "engine/assets/paths.h"
#include "engine/core/log.h"
#include "engine/core/time.h"
#include "engine/core/world.h"
#include "engine/prefs/preference_file.h"
#include "engine/prefs/preference_writer.h"

namespace engine {
namespace {

// Changes reach the disk this long after the previous write at the latest,
// so a burst of them costs one write.
constexpr double kWriteInterval = 1.0;

struct StoreState {
    bool loaded = false;
    bool dirty = false;
    std::string path;
    PreferenceMap values;
    double lastWrite = -std::numeric_limits<double>::infinity();  // unscaled frame time
    bool writeFailing = false;  // said once until a write succeeds again
    bool held = false;          // an unusable file that could not be kept aside
};

std::mutex g_mutex;
StoreState g_state;
PreferenceWriter g_writer;

void WriteSoon();

// Holds the store's lock for one call and loads the file on first use. Its
// own log lines are written once the lock is released.
class Session {
public:
    enum class Load { IfNeeded, Never };
    explicit Session(Load load = Load::IfNeeded) : lock_(g_mutex) {
        if (!g_state.loaded && load == Load::IfNeeded) LoadFile();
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
        MarkDirty();
    }

    void MarkDirty() {
        g_state.dirty = true;
        // The frame loop writes the change out; hooks outlive world resets.
        static const bool hooked = (World::AddServiceHook(WriteSoon), true);
        (void)hooked;
    }

    // Takes in how the writer's last write went: a failed one is tried
    // again, and said once until one succeeds.
    void CollectWriteOutcome() {
        auto outcome = g_writer.TakeOutcome();
        if (!outcome) return;
        if (outcome->Ok()) {
            NoteSaved();
            return;
        }
        g_state.dirty = true;
        NoteSaveFailure(outcome->Reason());
    }

    // Said when it was found; once the file is gone, writing is safe again.
    bool WriteHeldBack() const { return g_state.held && FileSystem::Exists(g_state.path); }

    // Once until a write succeeds again, not at every write of a full disk.
    void NoteSaveFailure(const std::string& reason) {
        if (std::exchange(g_state.writeFailing, true)) return;
        Note(LogLevel::Error, "PreferenceStore: could not save '" + g_state.path + "' (" + reason +
                                  "); the values stay in memory and the next save tries again");
    }
    void NoteSaved() {
        if (std::exchange(g_state.writeFailing, false))
            Note(LogLevel::Info, "PreferenceStore: '" + g_state.path + "' is saved again");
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

    void LoadFile() {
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
        const std::string aside = FileSystem::FirstFreeName(
            [&](int n) { return n == 1 ? path + ".damaged" : path + ".damaged-" + std::to_string(n); }, 1, 9999);
        std::string outcome;
        if (aside.empty()) {
            outcome = "could not find a free name to keep it aside";
        } else if (auto moved = FileSystem::Rename(path, aside); !moved) {
            outcome = "could not keep it aside: " + moved.Reason();
        }
        // Where it could not go, it stays as it is for the rest of the run.
        g_state.held = !outcome.empty();
        if (!g_state.held) outcome = "kept as '" + aside + "'";
        Note(LogLevel::Error, "PreferenceStore: '" + path + "' is unusable (" + reason + "); " + outcome +
                                  "; starting with no preferences" +
                                  (g_state.held ? " and not writing over it" : ""));
    }

    std::unique_lock<std::mutex> lock_;
    std::vector<LogEntry> lines_;
};

// Run by the frame loop: hands the values to the writer once something
// changed and a second has passed since the previous write.
void WriteSoon() {
    Session session(Session::Load::Never);
    StoreState& state = session.State();
    if (!state.loaded) return;
    session.CollectWriteOutcome();
    if (!state.dirty || session.WriteHeldBack()) return;
    const double now = Time::UnscaledTime();
    // A world reset restarts the frame clock.
    if (now >= state.lastWrite && now - state.lastWrite < kWriteInterval) return;
    state.lastWrite = now;
    state.dirty = false;
    g_writer.Post(state.path, PreferenceFile::Serialize(state.values));
}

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
    session.MarkDirty();
}

void PreferenceStore::DeleteAll() {
    Session session;
    if (session.State().values.empty()) return;
    session.State().values.clear();
    session.MarkDirty();
}

Result<void> PreferenceStore::Save() {
    Session session;
    StoreState& state = session.State();
    // What the writer has in hand lands first, so this write is the last.
    g_writer.Wait();
    session.CollectWriteOutcome();
    if (!state.dirty) return {};
    if (session.WriteHeldBack()) return Fail("'" + state.path + "' is left as it was found");
    auto written = PreferenceWriter::WriteNow(state.path, PreferenceFile::Serialize(state.values));
    if (!written) {
        session.NoteSaveFailure(written.Reason());
        return written;
    }
    state.dirty = false;
    session.NoteSaved();
    state.lastWrite = Time::UnscaledTime();
    return {};
}

void PreferenceStore::FinishWriting() { g_writer.Wait(); }

bool PreferenceStore::WritesHeldBack() {
    Session session;
    return session.WriteHeldBack();
}

bool PreferenceStore::HasUnsavedChanges() {
    Session session;
    session.CollectWriteOutcome();
    return session.State().dirty || g_writer.Busy();
}

std::string PreferenceStore::FilePath() {
    Session session;
    return session.State().path;
}

void PreferenceStore::ResetForTesting() {
    std::lock_guard lock(g_mutex);
    g_writer.Wait();
    (void)g_writer.TakeOutcome();
    g_state = StoreState{};
}

}  // namespace engine
