/*
 * Works out folders on disk from explicit settings first, then from the environment and the
 * location of the running executable. Setters store their value in one shared state behind a
 * mutex, and getters work out the default at each call, so a changed setting shows in the next
 * answer. The persistent data folder is the one path that is also created on disk. The mutex is
 * not recursive, so the code lets go of it before calling another method that takes it.
 */
#include "engine/assets/paths.h"

#include <pwd.h>
#include <unistd.h>

#include <cstdlib>
#include <filesystem>
#include <mutex>
#include <optional>
#include <set>
#include <vector>

#include "engine/assets/file_system.h"
#include "engine/core/log.h"

namespace engine {
namespace {

namespace fs = std::filesystem;

// Paths are read from loader threads too, so the settings sit behind a lock.
struct PathState {
    std::string appName;
    std::optional<std::string> persistentOverride;
    std::optional<std::string> assetsRoot;
    std::optional<std::string> streamingAssets;
    std::set<std::string> failedFolders;  // creation failure already logged
    bool warnedNoName = false;
};

std::mutex g_mutex;
PathState& State() {
    static PathState state;
    return state;
}

// Makes a path absolute against the working folder and folds "." and ".." by text alone: in
// /home/u, "data/../saves" becomes "/home/u/saves". Symbolic links are not resolved. If the lookup
// fails, the path comes back unchanged.
std::string Absolute(const std::string& path) {
    std::error_code ec;
    fs::path absolute = fs::absolute(path, ec);
    return ec ? path : absolute.lexically_normal().string();
}

std::string Join(const std::string& folder, const std::string& name) {
    return (fs::path(folder) / name).string();
}

// An unset or empty HOME falls through to the password database; an empty result means neither
// source gave a folder.
std::string HomeFolder() {
    if (const char* home = std::getenv("HOME"); home && *home) return home;
    if (const passwd* entry = ::getpwuid(::getuid()); entry && entry->pw_dir) return entry->pw_dir;
    return {};
}

std::string UserDataFolder() {
    // The XDG rules ignore a relative XDG_DATA_HOME.
    if (const char* xdg = std::getenv("XDG_DATA_HOME"); xdg && xdg[0] == '/') return xdg;
    std::string home = HomeFolder();
    return home.empty() ? std::string() : Join(home, ".local/share");
}

// /proc/self/exe is the Linux kernel's link to the running binary, so the answer depends on
// neither argv[0] nor the working folder. Empty when the link cannot be read.
std::string ExecutablePath() {
    std::error_code ec;
    fs::path exe = fs::read_symlink("/proc/self/exe", ec);
    return ec ? std::string() : exe.string();
}

// Called with g_mutex held.
std::string ApplicationFolderName(const PathState& state) {
    if (!state.appName.empty()) return state.appName;
    std::string fallback = fs::path(ExecutablePath()).filename().string();
    return fallback.empty() ? "app" : fallback;
}

bool IsUnreserved(unsigned char c) {
    return (c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z') || (c >= '0' && c <= '9') || c == '-' ||
           c == '.' || c == '_' || c == '~';
}

}  // namespace

void Paths::SetApplicationName(std::string name) {
    // The name becomes one path component under the user's data folder, so a slash or a dot name,
    // which would lead elsewhere, is refused and the earlier name stays.
    if (name.empty() || name.find('/') != std::string::npos || name == "." || name == "..") {
        Log::Error("Paths: application name '" + name +
                   "' is not a usable folder name; pass a plain name such as \"MyGame\"");
        return;
    }
    std::lock_guard lock(g_mutex);
    State().appName = std::move(name);
}

std::string Paths::ApplicationName() {
    std::lock_guard lock(g_mutex);
    return State().appName;
}

std::string Paths::PersistentDataPath() {
    std::string folder;
    // Messages are gathered under the lock and logged after it, so the logger does not run with
    // g_mutex held.
    std::vector<std::string> problems;
    std::string userData = UserDataFolder();
    {
        std::lock_guard lock(g_mutex);
        PathState& state = State();
        if (state.persistentOverride) {
            folder = *state.persistentOverride;
        } else {
            if (state.appName.empty() && !state.warnedNoName) {
                state.warnedNoName = true;
                problems.push_back("Paths: no application name set; call Paths::SetApplicationName at "
                                   "startup. Using the executable's name for now");
            }
            if (userData.empty()) {
                userData = Absolute(".");
                problems.push_back("Paths: no home folder (HOME is unset); keeping data in the working folder");
            }
            folder = Join(userData, ApplicationFolderName(state));
        }
    }
    for (const std::string& problem : problems) Log::Error(problem);
    // Checked every time, as the user may delete the folder while we run; a
    // failure is logged once per folder so a read-only home does not flood the log.
    if (!FileSystem::IsDirectory(folder)) {
        if (auto made = FileSystem::CreateDirectories(folder); !made) {
            bool first;
            {
                std::lock_guard lock(g_mutex);
                // insert().second is true just for the first failure of this folder.
                first = State().failedFolders.insert(folder).second;
            }
            if (first) Log::Error("Paths: persistent data folder unavailable: " + made.Reason());
        }
    }
    return folder;
}

void Paths::SetPersistentDataPath(std::string path) {
    if (path.empty()) {
        Log::Error("Paths: empty persistent data path ignored; pass a folder path");
        return;
    }
    std::lock_guard lock(g_mutex);
    State().persistentOverride = Absolute(path);
}

std::string Paths::AssetsRoot() {
    {
        std::lock_guard lock(g_mutex);
        if (State().assetsRoot) return *State().assetsRoot;
    }
    return Join(ExecutableFolder(), "assets");
}

void Paths::SetAssetsRoot(std::string path) {
    std::lock_guard lock(g_mutex);
    State().assetsRoot = Absolute(path);
}

std::string Paths::StreamingAssetsPath() {
    {
        std::lock_guard lock(g_mutex);
        if (State().streamingAssets) return *State().streamingAssets;
    }
    // The lock is released by now, since AssetsRoot() takes the same mutex and one thread cannot
    // lock a std::mutex twice.
    return Join(AssetsRoot(), "StreamingAssets");
}

void Paths::SetStreamingAssetsPath(std::string path) {
    std::lock_guard lock(g_mutex);
    State().streamingAssets = Absolute(path);
}

std::string Paths::ExecutableFolder() {
    std::string exe = ExecutablePath();
    if (exe.empty()) return Absolute(".");
    return fs::path(exe).parent_path().string();
}

std::string Paths::ToFileUrl(const std::string& path) {
    static constexpr char kHex[] = "0123456789ABCDEF";
    std::string url = "file://";
    // Bytes are taken as unsigned, so one above 127 still gives a valid index into kHex. A space,
    // 0x20, becomes "%20": the high four bits give 2, the low four 0.
    for (unsigned char c : Absolute(path)) {
        if (IsUnreserved(c) || c == '/') {
            url += static_cast<char>(c);
        } else {
            url += '%';
            url += kHex[c >> 4];
            url += kHex[c & 15];
        }
    }
    return url;
}

void Paths::ResetForTesting() {
    std::lock_guard lock(g_mutex);
    // Replacing the whole struct also forgets which warnings were given, so they can be logged
    // again.
    State() = PathState{};
}

}  // namespace engine
