#include "data/zip_archive_reader.h"

#include <algorithm>

#include <zlib.h>

namespace {

constexpr uint32_t kLocalSig = 0x04034b50;
constexpr uint32_t kCentralSig = 0x02014b50;
constexpr uint32_t kEndSig = 0x06054b50;
constexpr size_t kEndSize = 22;
constexpr size_t kCentralSize = 46;
constexpr size_t kLocalSize = 30;

uint16_t U16(std::string_view s, size_t at) {
    return static_cast<uint16_t>(static_cast<uint8_t>(s[at]) | static_cast<uint8_t>(s[at + 1]) << 8);
}
uint32_t U32(std::string_view s, size_t at) { return U16(s, at) | static_cast<uint32_t>(U16(s, at + 2)) << 16; }

struct CentralEntry {
    std::string name;
    uint16_t flags = 0;
    uint16_t method = 0;
    uint32_t crc = 0;
    uint32_t compressedSize = 0;
    uint32_t size = 0;
    uint32_t localOffset = 0;
};

engine::Result<std::vector<CentralEntry>> ReadCentralDirectory(std::string_view zip) {
    if (zip.size() < kEndSize) return engine::Fail("the archive is too short to be a zip archive");
    // The end record sits in the last 22 bytes plus at most a 65535-byte comment.
    size_t lowest = zip.size() >= kEndSize + 0xFFFF ? zip.size() - kEndSize - 0xFFFF : 0;
    size_t end = std::string_view::npos;
    for (size_t at = zip.size() - kEndSize + 1; at-- > lowest;) {
        if (U32(zip, at) == kEndSig && at + kEndSize + U16(zip, at + 20) == zip.size()) {
            end = at;
            break;
        }
    }
    if (end == std::string_view::npos) return engine::Fail("the archive has no end-of-directory record");
    if (U16(zip, end + 4) != 0 || U16(zip, end + 6) != 0) return engine::Fail("archives on several disks are not read");
    uint16_t count = U16(zip, end + 10);
    uint32_t dirSize = U32(zip, end + 12);
    uint32_t dirOffset = U32(zip, end + 16);
    if (count == 0xFFFF || dirSize == 0xFFFFFFFF || dirOffset == 0xFFFFFFFF)
        return engine::Fail("64-bit zip archives are not read");
    if (uint64_t(dirOffset) + dirSize > end) return engine::Fail("the central directory lies outside the archive");

    std::vector<CentralEntry> entries;
    entries.reserve(count);
    size_t at = dirOffset;
    size_t dirEnd = size_t(dirOffset) + dirSize;
    for (uint16_t i = 0; i < count; ++i) {
        if (at + kCentralSize > dirEnd || U32(zip, at) != kCentralSig)
            return engine::Fail("central directory entry " + std::to_string(i) + " is damaged");
        CentralEntry e;
        e.flags = U16(zip, at + 8);
        e.method = U16(zip, at + 10);
        e.crc = U32(zip, at + 16);
        e.compressedSize = U32(zip, at + 20);
        e.size = U32(zip, at + 24);
        size_t nameLength = U16(zip, at + 28);
        size_t extraLength = U16(zip, at + 30);
        size_t commentLength = U16(zip, at + 32);
        e.localOffset = U32(zip, at + 42);
        size_t next = at + kCentralSize + nameLength + extraLength + commentLength;
        if (next > dirEnd) return engine::Fail("central directory entry " + std::to_string(i) + " runs past its end");
        e.name.assign(zip.substr(at + kCentralSize, nameLength));
        entries.push_back(std::move(e));
        at = next;
    }
    // Stored order is the order of the entries' data in the archive.
    std::stable_sort(entries.begin(), entries.end(),
                     [](const CentralEntry& a, const CentralEntry& b) { return a.localOffset < b.localOffset; });
    return entries;
}

bool Inflate(std::string_view compressed, std::vector<uint8_t>& out, std::string& reason) {
    z_stream stream{};
    if (inflateInit2(&stream, -MAX_WBITS) != Z_OK) return reason = "the decompressor could not start", false;
    stream.next_in = reinterpret_cast<Bytef*>(const_cast<char*>(compressed.data()));
    stream.avail_in = static_cast<uInt>(compressed.size());
    stream.next_out = out.data();
    stream.avail_out = static_cast<uInt>(out.size());
    int status = inflate(&stream, Z_FINISH);
    // One spare byte would show data beyond the stated size.
    bool whole = status == Z_STREAM_END && stream.total_out == out.size();
    inflateEnd(&stream);
    if (!whole) reason = status == Z_BUF_ERROR || status == Z_STREAM_END ? "the data does not match its stated size"
                                                                           : "the compressed data is damaged";
    return whole;
}

}  // namespace

bool ZipArchiveReader::IsSafeName(std::string_view name) {
    if (name.empty() || name.front() == '/' || name.front() == '\\') return false;
    if (name.size() >= 2 && name[1] == ':') return false;  // a drive letter
    size_t start = 0;
    while (start <= name.size()) {
        size_t sep = name.find_first_of("/\\", start);
        std::string_view part = name.substr(start, sep == std::string_view::npos ? std::string_view::npos : sep - start);
        if (part == "..") return false;
        if (sep == std::string_view::npos) break;
        start = sep + 1;
    }
    return name.find('\0') == std::string_view::npos;
}

engine::Result<ZipArchiveReader::Contents> ZipArchiveReader::Read(
    std::string_view zip, const std::function<bool(std::string_view name)>& take) {
    auto directory = ReadCentralDirectory(zip);
    if (!directory) return engine::Fail(directory.Reason());
    Contents contents;
    for (const CentralEntry& e : *directory) {
        auto problem = [&](std::string reason) { contents.problems.push_back({e.name, std::move(reason)}); };
        if (!e.name.empty() && (e.name.back() == '/')) continue;  // a folder
        if (!IsSafeName(e.name)) {
            problem("the name leaves the archive's folder (\"..\" or an absolute path)");
            continue;
        }
        if (!take(e.name)) continue;
        if (e.flags & 1) {
            problem("the entry is encrypted");
            continue;
        }
        if (e.method != 0 && e.method != 8) {
            problem("the compression method " + std::to_string(e.method) + " is not read");
            continue;
        }
        if (e.size > kMaxEntrySize) {
            problem("the entry is larger than " + std::to_string(kMaxEntrySize) + " bytes");
            continue;
        }
        size_t at = e.localOffset;
        if (uint64_t(at) + kLocalSize > zip.size() || U32(zip, at) != kLocalSig) {
            problem("the entry's local header is missing or out of bounds");
            continue;
        }
        uint64_t dataStart = uint64_t(at) + kLocalSize + U16(zip, at + 26) + U16(zip, at + 28);
        if (dataStart + e.compressedSize > zip.size()) {
            problem("the entry's data runs past the end of the archive");
            continue;
        }
        std::string_view raw = zip.substr(dataStart, e.compressedSize);
        Entry entry{e.name, std::vector<uint8_t>(e.size)};
        if (e.method == 0) {
            if (e.compressedSize != e.size) {
                problem("a stored entry's sizes disagree");
                continue;
            }
            std::copy(raw.begin(), raw.end(), entry.data.begin());
        } else {
            std::string reason;
            if (!Inflate(raw, entry.data, reason)) {
                problem(reason);
                continue;
            }
        }
        uLong crc = crc32(0L, Z_NULL, 0);
        if (!entry.data.empty()) crc = crc32(crc, entry.data.data(), static_cast<uInt>(entry.data.size()));
        if (crc != e.crc) {
            problem("the entry fails its CRC-32 check");
            continue;
        }
        contents.entries.push_back(std::move(entry));
    }
    return contents;
}
