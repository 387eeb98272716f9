#pragma once
// ZipArchiveReader: reads a zip archive held in memory, entry by entry in
// the order of the archive's directory. Stored and deflated entries are read,
// every size is checked against what the data really holds, and each
// entry's CRC-32 is checked.
//
// A damaged archive structure (no end record, a central directory out of
// bounds) fails the whole read. A bad entry (an unsafe name, encryption, an
// unknown method, data out of bounds, a wrong size or checksum) is left out
// with its reason, and the rest still reads.

#include <cstdint>
#include <functional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/result.h"

class ZipArchiveReader {
public:
    // Entries larger than this are refused rather than allocated.
    static constexpr uint64_t kMaxEntrySize = 64u << 20;

    struct Entry {
        std::string name;
        std::vector<uint8_t> data;
    };
    struct Problem {
        std::string name;  // the entry's name as stored (may be empty)
        std::string reason;
    };
    struct Contents {
        std::vector<Entry> entries;
        std::vector<Problem> problems;
    };

    // Only entries for which `take` answers true are decompressed; the
    // others are passed over without a problem.
    static engine::Result<Contents> Read(std::string_view archive,
                                         const std::function<bool(std::string_view name)>& take);

    // Whether a stored entry name may be used (see ZipEntryName).
    static bool IsSafeName(std::string_view name);
};
