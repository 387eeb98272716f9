/*
 * Assembles a zip archive as one string from items queued with Add. Build writes each local header
 * and payload to the output while it collects the matching directory records in a second string,
 * then appends that directory and the end record. The offsets it leaves behind are positions in
 * the returned string, so a test calls Build first and then overwrites fields, with Put32 for the
 * 32-bit ones. They describe the latest Build only, and each Build starts them afresh while the
 * queued items stay.
 */
#pragma once
// Builds small zip archives in memory for tests: stored or deflated
// entries, with a way to spoil any field afterwards.

#include <cstdint>
#include <string>
#include <vector>

#include <zlib.h>

namespace datatest {

class ZipBuilder {
public:
    struct Item {
        std::string name;
        std::string data;
        bool deflate = false;
    };

    ZipBuilder& Add(std::string name, std::string data, bool deflate = false) {
        items_.push_back({std::move(name), std::move(data), deflate});
        return *this;
    }

    // Offsets of the last build, for spoiling fields.
    std::vector<size_t> localOffsets;
    std::vector<size_t> centralOffsets;
    size_t endOffset = 0;

    std::string Build() {
        std::string out, central;
        localOffsets.clear();
        centralOffsets.clear();
        for (const Item& s : items_) {
            std::string payload = s.deflate ? Deflate(s.data) : s.data;
            // The checksum covers the original data, not the deflated payload, because a reader
            // checks it after inflating.
            uint32_t crc = static_cast<uint32_t>(
                crc32(0, reinterpret_cast<const Bytef*>(s.data.data()), static_cast<uInt>(s.data.size())));
            size_t local = out.size();
            localOffsets.push_back(local);
            // Method 8 is deflate and 0 is stored. The date 0x21 packs year 0, month 1, day 1,
            // which is 1 January 1980; plain zero would name month 0.
            U32(out, 0x04034b50), U16(out, 20), U16(out, 0), U16(out, s.deflate ? 8 : 0), U16(out, 0), U16(out, 0x21);
            // The order is fixed by the format: checksum, compressed size, uncompressed size. For
            // a stored item both sizes are equal.
            U32(out, crc), U32(out, uint32_t(payload.size())), U32(out, uint32_t(s.data.size()));
            U16(out, uint16_t(s.name.size())), U16(out, 0);
            out += s.name;
            out += payload;
            // This is still relative to the directory's start, because where the directory will
            // begin is known only after the last payload.
            centralOffsets.push_back(central.size());
            U32(central, 0x02014b50), U16(central, 20), U16(central, 20), U16(central, 0);
            U16(central, s.deflate ? 8 : 0), U16(central, 0), U16(central, 0x21);
            U32(central, crc), U32(central, uint32_t(payload.size())), U32(central, uint32_t(s.data.size()));
            U16(central, uint16_t(s.name.size())), U16(central, 0), U16(central, 0), U16(central, 0), U16(central, 0);
            // The last field points back to the local header. It lies 42 bytes into the record,
            // and the uncompressed size lies at 24.
            U32(central, 0), U32(central, uint32_t(local));
            central += s.name;
        }
        size_t dirOffset = out.size();
        // Turns the offsets into positions in the whole archive; the first record moves from 0 to
        // dirOffset.
        for (auto& c : centralOffsets) c += dirOffset;
        out += central;
        endOffset = out.size();
        U32(out, 0x06054b50), U16(out, 0), U16(out, 0), U16(out, uint16_t(items_.size())), U16(out, uint16_t(items_.size()));
        // The directory's size comes before its offset, which puts the offset at byte 16 of the
        // end record. The final zero is the comment length, so the archive ends 22 bytes after
        // endOffset.
        U32(out, uint32_t(central.size())), U32(out, uint32_t(dirOffset)), U16(out, 0);
        return out;
    }

    // Overwrites four bytes in place, low byte first, and never grows the string, so at + 3 must
    // lie inside it. 0x7FFFFFFF is written as FF FF FF 7F.
    static void Put32(std::string& bytes, size_t at, uint32_t v) {
        for (int i = 0; i < 4; ++i) bytes[at + i] = static_cast<char>((v >> (8 * i)) & 0xFF);
    }

private:
    static void U16(std::string& out, uint16_t v) {
        out += static_cast<char>(v & 0xFF);
        out += static_cast<char>(v >> 8);
    }
    static void U32(std::string& out, uint32_t v) {
        U16(out, uint16_t(v & 0xFFFF));
        U16(out, uint16_t(v >> 16));
    }
    static std::string Deflate(const std::string& data) {
        z_stream z{};
        // Negative window bits ask zlib for a raw deflate stream without its own header and
        // trailer, which is the form zip entries hold.
        deflateInit2(&z, 6, Z_DEFLATED, -MAX_WBITS, 8, Z_DEFAULT_STRATEGY);
        // deflateBound gives the worst-case size for these settings, so it needs the initialised
        // stream, and a single Z_FINISH call has room for everything. The spare bytes are cut off
        // afterwards.
        std::string out(deflateBound(&z, uLong(data.size())), '\0');
        z.next_in = reinterpret_cast<Bytef*>(const_cast<char*>(data.data()));
        z.avail_in = uInt(data.size());
        z.next_out = reinterpret_cast<Bytef*>(out.data());
        z.avail_out = uInt(out.size());
        deflate(&z, Z_FINISH);
        out.resize(z.total_out);
        deflateEnd(&z);
        return out;
    }

    std::vector<Item> items_;
};

}  // namespace datatest
