#pragma once
// ZipUnpackHelper: extracts a zip archive into a folder, keeping the
// archive's folders or putting every file straight into the target.
//
// Nothing is written outside the target folder. An entry that would leave it
// (an unsafe name, a link, a link or file standing where one of its folders
// should be) is skipped, the rest of the archive is still extracted, and the
// result then fails naming every skipped entry. Anything else (a damaged
// archive, data that does not match its declared size or checksum, more data
// than the size limit, a failing disk) stops the extraction at once: the
// files finished so far stay, the one being written is removed.

#include <cstdint>
#include <istream>
#include <string>

#include "engine/core/result.h"

class ZipUnpackHelper {
public:
    // The most an extraction writes unless the caller says otherwise.
    static constexpr uint64_t kDefaultSizeLimit = uint64_t{1} << 30;

    // An empty target folder means the current working folder.
    static engine::Result<void> UnpackFile(const std::string& archivePath, const std::string& targetFolder,
                                           uint64_t sizeLimit = kDefaultSizeLimit);
    // The stream must be able to seek: a zip archive's directory is at its end.
    static engine::Result<void> UnpackStream(std::istream& stream, const std::string& targetFolder,
                                             uint64_t sizeLimit = kDefaultSizeLimit);
    // Every file under its own name directly in the target folder (made if
    // missing); of two files with one name the later wins.
    static engine::Result<void> UnpackFileFlat(const std::string& archivePath, const std::string& targetFolder,
                                               uint64_t sizeLimit = kDefaultSizeLimit);
};
