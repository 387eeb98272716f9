/*
 * Turns a resource path into contents or a file on disk, looking first among assets registered in
 * memory and then under the assets root. Loading and finding share one lookup, which vets the path
 * and tries a fixed list of suffixes. Failures come back as a Result with a reason. The memory
 * assets are shared by all callers and guarded by one mutex.
 */
#include "engine/assets/assets.h"

#include <array>
#include <filesystem>
#include <map>
#include <mutex>
#include <optional>

#include "engine/assets/file_system.h"
#include "engine/assets/paths.h"
#include "engine/core/log.h"

namespace engine {
namespace {

namespace fs = std::filesystem;

// Order is priority: the empty suffix comes first, so an exact name wins, and "items" finds
// "items.csv" before "items.json".
constexpr std::array<std::string_view, 6> kSuffixes = {"", ".csv", ".txt", ".json", ".xml", ".bytes"};

// Held around every use of the map below; MemoryAssets itself does not lock.
std::mutex g_memoryMutex;
std::map<std::string, std::string, std::less<>>& MemoryAssets() {
    static std::map<std::string, std::string, std::less<>> assets;
    return assets;
}

// Resource paths come from data tables, so a bad one is logged, not trusted:
// nothing may reach outside the assets root.
std::optional<std::string> Rejection(std::string_view path) {
    if (path.empty()) return "the path is empty";
    if (path.front() == '/') return "absolute paths are not resource paths; give a path relative to the assets root";
    if (path.find('\0') != std::string_view::npos) return "the path holds a NUL byte";
    // Checks whole segments between slashes, so "a/../b" and "a/.." are refused while "a..b"
    // passes. The last segment sets start to size + 1, which ends the loop.
    size_t start = 0;
    while (start <= path.size()) {
        size_t end = path.find('/', start);
        if (end == std::string_view::npos) end = path.size();
        if (path.substr(start, end - start) == "..") return "'..' would leave the assets root";
        start = end + 1;
    }
    return std::nullopt;
}

std::string TriedList() {
    std::string list;
    // Starts at 1 because the message that uses this list names the exact match itself.
    for (size_t i = 1; i < kSuffixes.size(); ++i) list += (i > 1 ? ", " : "") + std::string(kSuffixes[i]);
    return list;
}

// On success just one of the two is filled; callers test memory first.
struct Located {
    std::optional<std::string> memory;  // contents, when served from memory
    std::string file;                   // otherwise the file on disk
};

Result<Located> Locate(std::string_view resourcePath, std::string_view action) {
    if (auto why = Rejection(resourcePath)) {
        std::string reason = "Assets: refused to " + std::string(action) + " '" + std::string(resourcePath) +
                             "': " + *why;
        Log::Error(reason);
        return Fail(reason);
    }
    {
        // The contents are copied out under the lock, so the result stays valid if the asset is
        // later replaced or cleared.
        std::lock_guard lock(g_memoryMutex);
        auto& memory = MemoryAssets();
        // All suffixes are tried in memory before the disk: a memory "items.bytes" beats a file
        // named exactly "items".
        for (std::string_view suffix : kSuffixes) {
            auto found = memory.find(std::string(resourcePath) + std::string(suffix));
            if (found != memory.end()) return Located{found->second, {}};
        }
    }
    const std::string root = Paths::AssetsRoot();
    for (std::string_view suffix : kSuffixes) {
        std::string candidate = (fs::path(root) / resourcePath).string() + std::string(suffix);
        // With an error code, a failed check does not throw and simply moves on to the next
        // suffix.
        std::error_code ec;
        // A folder named like the resource must not hide "name.csv" beside it.
        if (fs::is_regular_file(candidate, ec)) return Located{std::nullopt, candidate};
    }
    // Quiet: the caller logs once, saying what the game does without it.
    return Fail("Assets: no asset '" + std::string(resourcePath) + "' under '" + root + "' (tried the exact name and " +
                TriedList() + ")");
}

Result<std::string> Load(std::string_view resourcePath) {
    auto located = Locate(resourcePath, "load");
    if (!located) return Fail(located.Reason());
    if (located->memory) return std::move(*located->memory);
    auto bytes = FileSystem::ReadAll(located->file);
    if (!bytes) return Fail("Assets: cannot load '" + std::string(resourcePath) + "': " + bytes.Reason());
    return bytes;
}

}  // namespace

Result<std::string> Assets::LoadText(std::string_view resourcePath) {
    auto text = Load(resourcePath);
    // Drops a UTF-8 byte order mark, which would otherwise stick to the first word or column name;
    // LoadBytes keeps it.
    if (text && text->starts_with("\xEF\xBB\xBF")) text->erase(0, 3);
    return text;
}

Result<std::string> Assets::LoadBytes(std::string_view resourcePath) { return Load(resourcePath); }

Result<std::string> Assets::FindFile(std::string_view resourcePath) {
    auto located = Locate(resourcePath, "find");
    if (!located) return Fail(located.Reason());
    if (located->memory) {
        return Fail("Assets: '" + std::string(resourcePath) + "' is a memory asset, not a file on disk");
    }
    return std::move(located->file);
}

// The path is stored as given, suffix included, and a second call with the same path replaces the
// contents.
void Assets::AddMemoryAsset(std::string resourcePath, std::string contents) {
    std::lock_guard lock(g_memoryMutex);
    MemoryAssets()[std::move(resourcePath)] = std::move(contents);
}

void Assets::ResetForTesting() {
    std::lock_guard lock(g_memoryMutex);
    MemoryAssets().clear();
}

}  // namespace engine
