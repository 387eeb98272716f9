#pragma once
// Helpers for the zip tests: what an archive on disk holds (names, sizes,
// checksums, methods, times), and a picture of a folder tree to compare
// before and after an extraction.

#include <cstdint>
#include <ctime>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <map>
#include <string>
#include <vector>

#include <unistd.h>
#include <zip.h>

namespace effectstest {

struct ArchiveEntry {
    std::string name;
    uint64_t size = 0;
    uint32_t crc = 0;
    uint16_t method = 0;
    time_t mtime = 0;
};

// Entries in directory order; an archive that does not open lists nothing
// and sets `opened` false.
inline std::vector<ArchiveEntry> ListArchive(const std::string& path, bool* opened = nullptr) {
    std::vector<ArchiveEntry> entries;
    int code = 0;
    zip_t* archive = zip_open(path.c_str(), ZIP_RDONLY | ZIP_CHECKCONS, &code);
    if (opened) *opened = archive != nullptr;
    if (!archive) return entries;
    for (zip_int64_t i = 0; i < zip_get_num_entries(archive, 0); ++i) {
        zip_stat_t st;
        zip_stat_index(archive, static_cast<zip_uint64_t>(i), 0, &st);
        entries.push_back({st.name, st.size, st.crc, st.comp_method, st.mtime});
    }
    zip_discard(archive);
    return entries;
}

inline std::string ReadFile(const std::filesystem::path& path) {
    std::ifstream in(path, std::ios::binary);
    return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

// Every path below `root` (relative), with a file's bytes, a link's target
// or "<folder>"; links are never followed.
inline std::map<std::string, std::string> Tree(const std::filesystem::path& root) {
    namespace fs = std::filesystem;
    std::map<std::string, std::string> tree;
    for (auto it = fs::recursive_directory_iterator(root); it != fs::recursive_directory_iterator(); ++it) {
        std::string rel = it->path().lexically_relative(root).string();
        if (it->is_symlink()) tree[rel] = "-> " + fs::read_symlink(it->path()).string();
        else if (it->is_directory()) tree[rel] = "<folder>";
        else tree[rel] = ReadFile(it->path());
    }
    return tree;
}

// Works in another folder for the scope, and comes back.
class WorkingFolder {
public:
    explicit WorkingFolder(const std::string& path) : previous_(std::filesystem::current_path()) {
        std::filesystem::current_path(path);
    }
    ~WorkingFolder() { std::filesystem::current_path(previous_); }
    WorkingFolder(const WorkingFolder&) = delete;
    WorkingFolder& operator=(const WorkingFolder&) = delete;

private:
    std::filesystem::path previous_;
};

}  // namespace effectstest
