/*
 * Walks an Ogg file page by page to find channels, sample rate and length, checking the CRC of
 * each page it reads. Read takes the identification header from the first page, then follows the
 * pages with the same serial: the next must hold the comment header, and the latest known granule
 * position becomes the frame count. It stops at the stream's last page and ignores bytes after it.
 * ReadPage makes the bounds checks, so a returned Page can be used directly.
 */
#include "engine/audio/ogg_vorbis_info.h"

#include <array>
#include <cstring>
#include <string>

namespace engine {
namespace {

constexpr size_t kPageHeaderSize = 27;
constexpr uint8_t kFlagFirstPage = 0x02;
constexpr uint8_t kFlagLastPage = 0x04;
constexpr size_t kChecksumOffset = 22;

const std::array<uint32_t, 256>& CrcTable() {
    static const std::array<uint32_t, 256> table = [] {
        std::array<uint32_t, 256> t{};
        for (uint32_t i = 0; i < 256; ++i) {
            uint32_t r = i << 24;
            // Shifts the index byte out from the top bit, applying the polynomial whenever a 1
            // leaves. Entry 1 meets its only 1 on the last step, so it equals 0x04C11DB7.
            for (int b = 0; b < 8; ++b) r = (r & 0x80000000u) ? (r << 1) ^ 0x04C11DB7u : r << 1;
            t[i] = r;
        }
        return t;
    }();
    return table;
}

uint32_t U32(const uint8_t* p) {
    return uint32_t(p[0]) | (uint32_t(p[1]) << 8) | (uint32_t(p[2]) << 16) | (uint32_t(p[3]) << 24);
}
int64_t I64(const uint8_t* p) {
    uint64_t v = 0;
    // Little-endian, so the highest byte is taken first; eight 0xFF bytes give -1.
    for (int i = 7; i >= 0; --i) v = (v << 8) | p[i];
    return static_cast<int64_t>(v);
}

struct Page {
    uint8_t flags = 0;
    int64_t granule = 0;
    uint32_t serial = 0;
    // Points into the caller's bytes, so a Page is valid only as long as they are.
    const uint8_t* body = nullptr;
    size_t bodySize = 0;
    size_t size = 0;  // header and body
};

Result<Page> ReadPage(std::span<const uint8_t> bytes, size_t pos) {
    std::string where = "page at byte " + std::to_string(pos);
    // Needs pos to be at most bytes.size(), or the subtraction wraps; Read's loop condition
    // ensures it.
    if (bytes.size() - pos < kPageHeaderSize) return Fail(where + " is cut off (truncated)");
    const uint8_t* p = bytes.data() + pos;
    if (std::memcmp(p, "OggS", 4) != 0) return Fail(where + " has no Ogg capture pattern");
    if (p[4] != 0) return Fail(where + " has unknown stream version " + std::to_string(p[4]));
    Page page;
    page.flags = p[5];
    page.granule = I64(p + 6);
    page.serial = U32(p + 14);
    size_t segments = p[26];
    if (bytes.size() - pos < kPageHeaderSize + segments) return Fail(where + " is cut off (truncated)");
    // The body length is the sum of the segment table: entries 255, 255 and 10 give 520 bytes, and
    // with the 30-byte header a page of 550. The check above makes sure the table itself is
    // present.
    for (size_t i = 0; i < segments; ++i) page.bodySize += p[kPageHeaderSize + i];
    size_t headerSize = kPageHeaderSize + segments;
    page.size = headerSize + page.bodySize;
    if (bytes.size() - pos < page.size) return Fail(where + " is cut off (truncated)");
    page.body = p + headerSize;
    if (OggVorbisReader::PageChecksum(bytes.subspan(pos, page.size)) != U32(p + kChecksumOffset))
        return Fail(where + " fails its checksum (damaged data)");
    return page;
}

bool IsVorbisHeader(const Page& page, uint8_t type) {
    return page.bodySize >= 7 && page.body[0] == type && std::memcmp(page.body + 1, "vorbis", 6) == 0;
}

}  // namespace

bool OggVorbisReader::LooksLikeOgg(std::span<const uint8_t> bytes) {
    return bytes.size() >= 4 && std::memcmp(bytes.data(), "OggS", 4) == 0;
}

uint32_t OggVorbisReader::PageChecksum(std::span<const uint8_t> page) {
    const auto& table = CrcTable();
    uint32_t crc = 0;
    for (size_t i = 0; i < page.size(); ++i) {
        // The stored checksum lies inside the summed range, so its four bytes count as zero.
        uint8_t byte = (i >= kChecksumOffset && i < kChecksumOffset + 4) ? 0 : page[i];
        crc = (crc << 8) ^ table[((crc >> 24) ^ byte) & 0xFF];
    }
    return crc;
}

Result<OggVorbisInfo> OggVorbisReader::Read(std::span<const uint8_t> bytes) {
    if (!LooksLikeOgg(bytes)) return Fail("not an Ogg file");
    auto first = ReadPage(bytes, 0);
    if (!first) return Fail(first.Reason());
    // The identification header is alone on the first page of the stream.
    const Page& id = first.Value();
    if (!(id.flags & kFlagFirstPage) || !IsVorbisHeader(id, 1)) return Fail("the Ogg stream is not Vorbis audio");
    // The fields below reach up to body[29], while IsVorbisHeader has only ensured 7 bytes.
    if (id.bodySize < 30) return Fail("the Vorbis identification header is too short");
    OggVorbisInfo info;
    info.channels = id.body[11];
    // A rate of 2^31 or more turns negative here and is refused below.
    info.frequency = static_cast<int>(U32(id.body + 12));
    if (U32(id.body + 7) != 0) return Fail("unknown Vorbis version " + std::to_string(U32(id.body + 7)));
    if (info.channels < 1) return Fail("the Vorbis header has no channels");
    if (info.frequency <= 0) return Fail("the Vorbis header has a bad sample rate");
    // The header's closing framing bit must be set.
    if (!(id.body[29] & 1)) return Fail("the Vorbis identification header is damaged");

    bool sawComment = false;
    bool sawEnd = false;
    size_t pos = id.size;
    while (pos < bytes.size()) {
        auto page = ReadPage(bytes, pos);
        if (!page) return Fail(page.Reason());
        const Page& pg = page.Value();
        // Advances before the serial test, so skipped pages cannot stall the loop.
        pos += pg.size;
        // Pages of other streams multiplexed in the file are skipped.
        if (pg.serial != id.serial) continue;
        if (!sawComment) {
            if (!IsVorbisHeader(pg, 3)) return Fail("the Vorbis comment header is missing");
            sawComment = true;
        }
        // A granule of -1 marks a page on which no packet ends, so the earlier value stays.
        // Granules 0, 44100, -1, 88200 give 88200 frames, two seconds at 44100 Hz.
        if (pg.granule != -1) info.frames = pg.granule;
        if (pg.flags & kFlagLastPage) {
            sawEnd = true;
            break;
        }
    }
    if (!sawComment) return Fail("the Vorbis headers are incomplete (truncated)");
    // A file cut exactly between two pages passes every checksum; only the missing last-page flag
    // shows it.
    if (!sawEnd) return Fail("the Ogg stream has no last page (truncated)");
    if (info.frames <= 0) return Fail("the Ogg stream contains no samples");
    return info;
}

}  // namespace engine
