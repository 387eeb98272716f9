#pragma once
// Level packs in the format of data/level_pack.h, made in memory: a sound
// one from names and texts, or one from raw index records for the damage a
// writer would never make.

#include <cstdint>
#include <optional>
#include <string>
#include <utility>
#include <vector>

namespace testsupport {

struct PackRecord {
    std::string name;
    uint32_t offset = 0;
    uint32_t length = 0;
};

inline void PutU32(std::string& out, uint32_t value) {
    for (int i = 0; i < 4; ++i) out += static_cast<char>((value >> (8 * i)) & 0xFF);
}

inline void PutU16(std::string& out, uint16_t value) {
    out += static_cast<char>(value & 0xFF);
    out += static_cast<char>(value >> 8);
}

// The header, the records as given and then `texts`, untouched.
inline std::string RawLevelPack(const std::vector<PackRecord>& records, const std::string& texts,
                                std::optional<uint32_t> count = std::nullopt, uint32_t version = 1,
                                const std::string& magic = "DVKLEVEL") {
    std::string index;
    for (const PackRecord& r : records) {
        PutU32(index, r.offset);
        PutU32(index, r.length);
        PutU16(index, static_cast<uint16_t>(r.name.size()));
        index += r.name;
    }
    std::string out = magic;
    PutU32(out, version);
    PutU32(out, count.value_or(static_cast<uint32_t>(records.size())));
    PutU32(out, static_cast<uint32_t>(index.size()));
    return out + index + texts;
}

// A sound pack of (name, text) pairs, in their order.
inline std::string LevelPackBytes(const std::vector<std::pair<std::string, std::string>>& levels) {
    size_t offset = 20;
    for (const auto& level : levels) offset += 10 + level.first.size();
    std::vector<PackRecord> records;
    std::string texts;
    for (const auto& [name, text] : levels) {
        records.push_back({name, static_cast<uint32_t>(offset), static_cast<uint32_t>(text.size())});
        offset += text.size();
        texts += text;
    }
    return RawLevelPack(records, texts);
}

}  // namespace testsupport
