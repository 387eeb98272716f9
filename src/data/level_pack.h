#pragma once
// LevelPack: the main game's level files, packed into one file by the content
// pipeline (tools/contentgen/levels/pack.py writes it). Opening the pack reads
// and checks its index alone; a level's text is read from disk when asked for.
//
// The format, every number unsigned and little-endian:
//   header  8 bytes "DVKLEVEL", version (u32, 1), entry count (u32), size of
//           the index in bytes (u32)
//   index   per entry: offset of its text from the start of the file (u32),
//           length of the text (u32), length of the name (u16), the name
//           (the level's path as the manifest lists it, e.g.
//           "levels/hallway/doormat/1.json")
//   texts   the entries' texts, back to back in the index's order, from the
//           end of the index to the end of the file
// Anything else (a gap, an overlap, a text past the end, bytes left over, an
// empty or repeated name) refuses the whole pack.

#include <cstddef>
#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

#include "engine/core/result.h"

class LevelPack {
public:
    static constexpr std::string_view kMagic = "DVKLEVEL";
    static constexpr uint32_t kVersion = 1;
    static constexpr size_t kHeaderBytes = 20;
    // Far above a set of 3,000 levels (about 130 KB of index, under 1 KB a
    // level): a damaged count or size is refused before anything of its size
    // is made.
    static constexpr uint32_t kMaxIndexBytes = uint32_t{4} << 20;
    static constexpr uint32_t kMaxTextBytes = uint32_t{1} << 20;

    struct Entry {
        std::string name;
        uint32_t offset = 0;
        uint32_t length = 0;
    };

    // Opens the pack file at `path` and checks its index. Fails with a
    // reason naming the file.
    static engine::Result<std::shared_ptr<const LevelPack>> Open(const std::string& path);
    // Checks the index in `head`, the first bytes of a pack file (at least
    // its header and the index the header announces) whose whole size is
    // `fileSize`. `path` names the file in reasons and in later reads.
    static engine::Result<std::shared_ptr<const LevelPack>> ReadIndex(std::string path, std::string_view head,
                                                                      uint64_t fileSize);

    LevelPack(const LevelPack&) = delete;
    LevelPack& operator=(const LevelPack&) = delete;

    const std::string& Path() const { return path_; }
    size_t Size() const { return entries_.size(); }
    const Entry& At(size_t index) const { return entries_[index]; }
    std::optional<size_t> Find(std::string_view name) const;
    // Reads one entry's text from the file.
    engine::Result<std::string> ReadText(size_t index) const;

private:
    LevelPack() = default;

    std::string path_;
    std::vector<Entry> entries_;
    // Views of the names in entries_, which never change once read.
    std::unordered_map<std::string_view, size_t> byName_;
};
