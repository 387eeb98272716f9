#pragma once
// ZipArchiveUtil: packs one file, or a folder with all its subfolders, into a
// new zip archive. Entries are deflated, dated at packing time, and carry
// their size and CRC-32 in their headers.
//
// The archive is written under a temporary name beside it and renamed over
// the old one only when whole, so a failure leaves any earlier archive as it
// was and no temporary behind. Links inside a packed folder are not followed
// (one to a parent would never end): each is skipped with a logged reason.

#include <cstdint>
#include <string>

#include "engine/core/result.h"

struct zip;

class ZipArchiveUtil {
public:
    // Larger files are refused rather than packed: an extraction would not
    // take them back under its default limit.
    static constexpr uint64_t kMaxFileSize = uint64_t{1} << 30;

    // Reads the file whole and packs it at deflate level 5.
    static engine::Result<void> PackFile(const std::string& sourcePath, const std::string& archivePath);
    // Streams the file at `level` (0 to 9), reading `blockSize` bytes at a time.
    static engine::Result<void> PackFile(const std::string& sourcePath, const std::string& archivePath, int level,
                                         int blockSize);
    // One entry per file below the folder, named by its path relative to it,
    // in name order at every level so the same tree packs the same way.
    static engine::Result<void> PackFolder(const std::string& folderPath, const std::string& archivePath);
    // Adds the files below `folderPath` to `writer`, their names behind `prefix`.
    static engine::Result<void> AddFolderEntries(const std::string& folderPath, zip* writer,
                                                 const std::string& prefix);
};
