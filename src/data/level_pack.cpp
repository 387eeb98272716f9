/*
 * Reads the index of a level pack and hands out single texts from the file. Open reads the header,
 * then the index whose size the header gives, and passes both to ReadIndex, which checks them and
 * builds the pack; ReadIndex also works on bytes already in memory. CheckHeader runs before a size
 * from the file is used to read or reserve memory. A pack that is returned is complete and const,
 * and each later ReadText goes back to the path, so the file has to stay in place unchanged while
 * the pack is in use.
 */
#include "data/level_pack.h"

#include <algorithm>
#include <string>

#include "engine/assets/file_system.h"

namespace {

// Offset, length and name length.
constexpr size_t kEntryFixedBytes = 4 + 4 + 2;

// Goes through uint8_t because char may be signed: a byte 0xFF would otherwise widen to 0xFFFFFFFF
// and spoil the upper bits. The bytes 2C 01 00 00 give 300. There is no range check, so the caller
// makes sure that at + 3 lies inside the view.
uint32_t U32(std::string_view bytes, size_t at) {
    return uint32_t(uint8_t(bytes[at])) | uint32_t(uint8_t(bytes[at + 1])) << 8 |
           uint32_t(uint8_t(bytes[at + 2])) << 16 | uint32_t(uint8_t(bytes[at + 3])) << 24;
}

uint16_t U16(std::string_view bytes, size_t at) { return uint16_t(uint8_t(bytes[at]) | uint8_t(bytes[at + 1]) << 8); }

std::string Refused(const std::string& path, const std::string& why) {
    return "level pack '" + path + "' refused: " + why;
}

// Counts from 1 for the reader of the message, while indexes in code count from 0.
std::string EntryName(size_t index, std::string_view name) {
    return "entry " + std::to_string(index + 1) + " (" + std::string(name) + ")";
}

// The index size the header announces, once the header is sound.
engine::Result<uint32_t> CheckHeader(const std::string& path, std::string_view head, uint64_t fileSize) {
    using engine::Fail;
    const auto n = [](uint64_t value) { return std::to_string(value); };
    // fileSize is tested as well as the bytes at hand, because the subtraction from it further
    // down would wrap for a file shorter than the header.
    if (fileSize < LevelPack::kHeaderBytes || head.size() < LevelPack::kHeaderBytes) {
        return Fail(Refused(path, "it is " + n(fileSize) + " bytes long, shorter than its header of " +
                                      n(LevelPack::kHeaderBytes) + " bytes"));
    }
    if (head.substr(0, LevelPack::kMagic.size()) != LevelPack::kMagic) {
        return Fail(
            Refused(path, "it does not start with \"" + std::string(LevelPack::kMagic) + "\" (not a level pack)"));
    }
    const uint32_t version = U32(head, 8);
    if (version != LevelPack::kVersion) {
        return Fail(
            Refused(path, "it is of version " + n(version) + "; this game reads version " + n(LevelPack::kVersion)));
    }
    const uint32_t count = U32(head, 12);
    const uint32_t indexBytes = U32(head, 16);
    if (indexBytes > LevelPack::kMaxIndexBytes) {
        return Fail(Refused(path, "its index of " + n(indexBytes) + " bytes is larger than the " +
                                      n(LevelPack::kMaxIndexBytes) + " bytes an index may take"));
    }
    if (indexBytes > fileSize - LevelPack::kHeaderBytes) {
        return Fail(Refused(path, "its index of " + n(indexBytes) + " bytes runs past the end of the file at byte " +
                                      n(fileSize) + " (cut short?)"));
    }
    // Every entry has a name of one byte at least.
    if (count > indexBytes / (kEntryFixedBytes + 1)) {
        // An entry takes at least 10 + 1 bytes, so an index of 33 bytes can hold 3 entries and a
        // count of 4 ends here. This also bounds what ReadIndex reserves: 4 MiB of index allows
        // 381,300 entries at most.
        return Fail(Refused(
            path, "it counts " + n(count) + " entries, more than its index of " + n(indexBytes) + " bytes can hold"));
    }
    return indexBytes;
}

}  // namespace

engine::Result<std::shared_ptr<const LevelPack>> LevelPack::Open(const std::string& path) {
    using engine::Fail;
    auto size = engine::FileSystem::RegularFileSize(path);
    if (!size) return Fail("level pack cannot be read: " + size.Reason());
    // Asks for no more bytes than the file has, so that a short file gets CheckHeader's reason and
    // not a failed read.
    auto header = engine::FileSystem::ReadRange(path, 0, std::min<uint64_t>(*size, kHeaderBytes));
    if (!header) return Fail("level pack cannot be read: " + header.Reason());
    auto indexBytes = CheckHeader(path, *header, *size);
    if (!indexBytes) return Fail(indexBytes.Reason());
    auto index = engine::FileSystem::ReadRange(path, kHeaderBytes, *indexBytes);
    if (!index) return Fail("level pack cannot be read: " + index.Reason());
    return ReadIndex(path, *header + *index, *size);
}

engine::Result<std::shared_ptr<const LevelPack>> LevelPack::ReadIndex(std::string path, std::string_view head,
                                                                      uint64_t fileSize) {
    using engine::Fail;
    const auto n = [](uint64_t value) { return std::to_string(value); };
    // Checked again after Open, since ReadIndex can be called on its own.
    auto indexBytes = CheckHeader(path, head, fileSize);
    if (!indexBytes) return Fail(indexBytes.Reason());
    const size_t end = kHeaderBytes + *indexBytes;
    if (head.size() < end) {
        return Fail(Refused(
            path, "only " + n(head.size()) + " bytes of its header and index of " + n(end) + " bytes were read"));
    }

    std::shared_ptr<LevelPack> pack(new LevelPack());
    pack->path_ = std::move(path);
    // path was moved from just above; messages use the pack's copy.
    const std::string& where = pack->path_;
    const uint32_t count = U32(head, 12);
    pack->entries_.reserve(count);
    size_t at = kHeaderBytes;
    // Texts follow the index back to back.
    uint64_t expected = end;
    for (uint32_t i = 0; i < count; ++i) {
        // at stays at or below end, because each step forward is checked first; the unsigned
        // difference cannot wrap.
        if (end - at < kEntryFixedBytes)
            return Fail(Refused(where, "entry " + n(i + 1) + " runs past the end of the index"));
        Entry entry;
        entry.offset = U32(head, at);
        entry.length = U32(head, at + 4);
        const uint16_t nameBytes = U16(head, at + 8);
        at += kEntryFixedBytes;
        if (nameBytes == 0) return Fail(Refused(where, "entry " + n(i + 1) + " has no name"));
        if (nameBytes > end - at) {
            return Fail(Refused(where, "the name of entry " + n(i + 1) + " runs past the end of the index"));
        }
        entry.name.assign(head.substr(at, nameBytes));
        at += nameBytes;
        const auto what = [&] { return EntryName(i, entry.name); };
        if (entry.length > kMaxTextBytes) {
            return Fail(Refused(where, what() + " is " + n(entry.length) + " bytes long, more than the " +
                                           n(kMaxTextBytes) + " bytes a level may take"));
        }
        // With an index of 60 bytes, end is 80 and the first text has to start at 80; if it is 500
        // bytes long, the second has to start at 580.
        if (entry.offset < expected) {
            return Fail(Refused(where, what() + " starts at byte " + n(entry.offset) + ", inside " +
                                           (i == 0 ? "the index" : "the entry before it") + ", which ends at byte " +
                                           n(expected)));
        }
        if (entry.offset > expected) {
            return Fail(Refused(
                where, what() + " starts at byte " + n(entry.offset) + ", leaving a gap after byte " + n(expected)));
        }
        // Added in 64 bits: an offset near 4 GiB plus a length would wrap in 32 and slip past the
        // test against fileSize.
        expected = uint64_t(entry.offset) + entry.length;
        if (expected > fileSize) {
            return Fail(Refused(where, what() + " ends at byte " + n(expected) + ", past the end of the file at byte " +
                                           n(fileSize) + " (cut short?)"));
        }
        pack->entries_.push_back(std::move(entry));
    }
    if (at != end) return Fail(Refused(where, "its index has " + n(end - at) + " bytes after its last entry"));
    if (expected != fileSize) {
        return Fail(Refused(where, n(fileSize - expected) + " bytes follow the text of its last entry"));
    }
    // Filled after entries_ has its final size: the keys view the names inside the entries, and a
    // growing vector would move short names and leave the views dangling.
    pack->byName_.reserve(pack->entries_.size());
    for (size_t i = 0; i < pack->entries_.size(); ++i) {
        auto [found, added] = pack->byName_.emplace(pack->entries_[i].name, i);
        if (!added) {
            return Fail(Refused(where, "entries " + n(found->second + 1) + " and " + n(i + 1) + " are both named '" +
                                           pack->entries_[i].name + "'"));
        }
    }
    return std::shared_ptr<const LevelPack>(std::move(pack));
}

std::optional<size_t> LevelPack::Find(std::string_view name) const {
    auto found = byName_.find(name);
    if (found == byName_.end()) return std::nullopt;
    return found->second;
}

engine::Result<std::string> LevelPack::ReadText(size_t index) const {
    // at() throws on an index out of range, where At() does not check.
    const Entry& entry = entries_.at(index);
    auto text = engine::FileSystem::ReadRange(path_, entry.offset, entry.length);
    if (!text) return engine::Fail("level pack '" + path_ + "': " + entry.name + " cannot be read: " + text.Reason());
    return text;
}
