/*
 * Builds zip archives through libzip in three steps that the file packers and the folder packer
 * share: Create opens a truncating writer, AddEntry registers a name with its data source, and
 * Finish closes the writer. Entry data is pulled from the sources only during that close, so
 * whatever a source reads from must last until Finish returns. The writer sits in a smart pointer
 * that discards it, so a return before the close drops the pending work and leaves the target path
 * as it was. Failures travel back as results that carry a readable reason.
 */
#include "effects/zip_archive_util.h"

#include <algorithm>
#include <ctime>
#include <filesystem>
#include <fstream>
#include <memory>
#include <vector>

#include <zip.h>

#include "data/zip_entry_name.h"
#include "effects/zip_stream_source.h"
#include "engine/assets/file_system.h"
#include "engine/core/log.h"

namespace fs = std::filesystem;

namespace {

constexpr zip_uint32_t kDefaultLevel = 0;  // the writer's own default
// As a source length, -1 makes libzip take everything from the start offset to the end of the
// file.
constexpr zip_int64_t kToEnd = -1;

// An end-of-directory record and nothing else: an archive of no entries.
const std::string kEmptyArchive = std::string("PK\x05\x06", 4) + std::string(18, '\0');

// zip_discard frees the handle without writing, where zip_close would commit. Each early return
// below relies on this to abandon a half-filled archive.
struct WriterDiscard {
    void operator()(zip_t* writer) const { zip_discard(writer); }
};
using Writer = std::unique_ptr<zip_t, WriterDiscard>;

// The error_code overload turns a missing or unreachable path into false instead of an exception.
// It follows links, so a link to a file named directly by the caller is packed, unlike one met
// inside a folder.
bool IsFile(const std::string& path) {
    std::error_code ec;
    return fs::is_regular_file(path, ec);
}

// zip_open reports failure as a bare number because there is no handle to ask for a message. The
// number is wrapped in a zip_error_t to get its text, and that text is copied into `reason` before
// zip_error_fini releases it.
engine::Result<Writer> Create(const std::string& archivePath) {
    int code = 0;
    // Truncating starts from nothing; the file itself is only replaced on close.
    zip_t* writer = zip_open(archivePath.c_str(), ZIP_CREATE | ZIP_TRUNCATE, &code);
    if (writer) return Writer(writer);
    zip_error_t error;
    zip_error_init_with_code(&error, code);
    std::string reason = "the archive " + archivePath + " cannot be made: " + zip_error_strerror(&error);
    zip_error_fini(&error);
    return engine::Fail(reason);
}

// Takes over `source`, whatever the result. A null one is turned into a failure here, so callers
// can hand over what their source call returned without checking it first.
engine::Result<void> AddEntry(zip_t* writer, const std::string& name, zip_source_t* source, zip_uint32_t level) {
    if (!source) return engine::Fail("the data of " + name + " cannot be read: " + zip_strerror(writer));
    // No overwrite flag is given, so a name that is already in the archive makes this fail rather
    // than replace the earlier entry.
    zip_int64_t index = zip_file_add(writer, name.c_str(), source, ZIP_FL_ENC_GUESS);
    if (index < 0) {
        // libzip owns the source only once the add has succeeded. Here it is still ours and would
        // leak, while after this block freeing it would be a double free, which is why the setup
        // failure below just returns.
        zip_source_free(source);
        return engine::Fail("the entry " + name + " cannot be added: " + zip_strerror(writer));
    }
    auto at = static_cast<zip_uint64_t>(index);
    if (zip_set_file_compression(writer, at, ZIP_CM_DEFLATE, level) != 0 ||
        zip_file_set_mtime(writer, at, std::time(nullptr), 0) != 0)
        return engine::Fail("the entry " + name + " cannot be set up: " + zip_strerror(writer));
    return {};
}

// Writes the archive out. The library leaves no file at all for an archive
// without entries (and would remove an old one), so that one is written here.
engine::Result<void> Finish(Writer writer, const std::string& archivePath) {
    // The count covers entries added but not yet written. It is 0 for a folder that is empty or
    // holds nothing but skipped items.
    if (zip_get_num_entries(writer.get(), 0) == 0) {
        // The writer is dropped first, so libzip is finished with this path before the 22-byte
        // empty archive (4 signature bytes and 18 zeros) is put there.
        writer.reset();
        return engine::FileSystem::WriteAtomic(archivePath, kEmptyArchive);
    }
    // A failed close leaves the handle valid, so its error can still be read and the smart pointer
    // then discards it. After a successful close the handle is gone, and discarding it again would
    // be a double free, hence the release.
    if (zip_close(writer.get()) != 0)
        return engine::Fail("the archive " + archivePath + " cannot be written: " + zip_strerror(writer.get()));
    (void)writer.release();  // closed, and freed by the close
    return {};
}

// deflate's level 0 stores without compressing; the library reads 0 as its
// default, so the lowest level it offers stands in.
zip_uint32_t LibraryLevel(int level) { return static_cast<zip_uint32_t>(std::max(level, 1)); }

}  // namespace

engine::Result<void> ZipArchiveUtil::PackFile(const std::string& sourcePath, const std::string& archivePath) {
    if (!IsFile(sourcePath)) return engine::Fail("File: " + sourcePath + " not exist!");
    // Declared before the writer, so that on an early return the writer is destroyed first and
    // never holds a pointer to freed bytes.
    auto bytes = engine::FileSystem::ReadAll(sourcePath, kMaxFileSize);
    if (!bytes) return engine::Fail(bytes.Reason());
    auto writer = Create(archivePath);
    if (!writer) return engine::Fail(writer.Reason());
    // The bytes outlive the writer: it reads them only when it closes.
    zip_source_t* source = zip_source_buffer(writer->get(), bytes->data(), bytes->size(), 0);
    if (auto added = AddEntry(writer->get(), fs::path(sourcePath).filename().string(), source, 5); !added)
        return added;
    return Finish(std::move(*writer), archivePath);
}

engine::Result<void> ZipArchiveUtil::PackFile(const std::string& sourcePath, const std::string& archivePath,
                                              int level, int blockSize) {
    if (!IsFile(sourcePath)) return engine::Fail("File: " + sourcePath + " not exist!");
    if (level < 0 || level > 9)
        return engine::Fail("the compression level " + std::to_string(level) + " is not 0 to 9");
    if (blockSize < 1) return engine::Fail("the block size " + std::to_string(blockSize) + " is not a positive size");
    // Held by pointer because the source takes the stream over. The file stays open until libzip
    // frees that source, well after this function has handed it on.
    auto input = std::make_unique<std::ifstream>(sourcePath, std::ios::binary);
    if (!*input) return engine::Fail("the file " + sourcePath + " cannot be opened");
    auto writer = Create(archivePath);
    if (!writer) return engine::Fail(writer.Reason());
    zip_error_t error;
    zip_error_init(&error);
    zip_source_t* source = ZipStreamSource::Own(std::move(input), static_cast<size_t>(blockSize), &error);
    zip_error_fini(&error);
    // The archive is given only the last part of the path, so packing "docs/a.txt" yields the
    // entry "a.txt". Level 0 passes the range check above but reaches libzip as 1; 1 to 9 go
    // through unchanged.
    if (auto added = AddEntry(writer->get(), fs::path(sourcePath).filename().string(), source, LibraryLevel(level));
        !added)
        return added;
    return Finish(std::move(*writer), archivePath);
}

engine::Result<void> ZipArchiveUtil::PackFolder(const std::string& folderPath, const std::string& archivePath) {
    std::error_code ec;
    if (!fs::is_directory(folderPath, ec)) return engine::Fail("the folder " + folderPath + " does not exist");
    auto writer = Create(archivePath);
    if (!writer) return engine::Fail(writer.Reason());
    // An empty prefix makes names relative to the packed folder: "sub/a.txt" below it becomes the
    // entry "sub/a.txt", without the folder's own name.
    if (auto added = AddFolderEntries(folderPath, writer->get(), ""); !added) return added;
    return Finish(std::move(*writer), archivePath);
}

engine::Result<void> ZipArchiveUtil::AddFolderEntries(const std::string& folderPath, zip* writer,
                                                      const std::string& prefix) {
    std::string folder = folderPath;
    if (folder.empty() || folder.back() != '/') folder += '/';
    std::error_code ec;
    std::vector<fs::directory_entry> listing;
    // Stepping with increment(ec) reports a failure through `ec` where ++ would throw. The whole
    // folder is gathered before anything is added, since directory iteration has no defined order
    // and the sort needs the full list.
    for (fs::directory_iterator it(folder, ec), end; !ec && it != end; it.increment(ec)) listing.push_back(*it);
    if (ec) return engine::Fail("the folder " + folder + " cannot be listed: " + ec.message());
    std::sort(listing.begin(), listing.end(), [](const fs::directory_entry& a, const fs::directory_entry& b) {
        return a.path().filename() < b.path().filename();
    });

    for (const fs::directory_entry& item : listing) {
        std::string name = item.path().filename().string();
        std::string path = folder + name;
        // This looks at the link itself; a status that follows links would show a linked folder as
        // a real one and recurse into it.
        fs::file_status status = item.symlink_status(ec);
        if (ec) return engine::Fail("the file " + path + " cannot be examined: " + ec.message());
        if (fs::is_symlink(status)) {
            engine::Log::Warning("[ZipArchiveUtil] " + path + " is a link and is not packed");
        } else if (fs::is_directory(status)) {
            // Only the prefix grows on the way down: "a/" and "b" give "a/b/". The folder gets no
            // entry of its own, so an empty one leaves no trace in the archive.
            if (auto added = AddFolderEntries(path, writer, prefix + name + "/"); !added) return added;
        } else if (!fs::is_regular_file(status)) {
            engine::Log::Warning("[ZipArchiveUtil] " + path + " is not a plain file and is not packed");
        } else if (std::string refusal = ZipEntryName::Refusal(prefix + name); !refusal.empty()) {
            // An archive is never written with a name that extraction refuses.
            engine::Log::Warning("[ZipArchiveUtil] " + path + " is not packed: " + refusal);
        } else {
            uintmax_t size = item.file_size(ec);
            if (ec) return engine::Fail("the file " + path + " cannot be examined: " + ec.message());
            // Unlike links and refused names, which are skipped with a warning, an oversized file
            // fails the whole packing.
            if (size > kMaxFileSize)
                return engine::Fail("the file " + path + " is larger than " + std::to_string(kMaxFileSize) + " bytes");
            // Read when the archive is written, one file at a time.
            zip_source_t* source = zip_source_file(writer, path.c_str(), 0, kToEnd);
            if (auto added = AddEntry(writer, prefix + name, source, kDefaultLevel); !added) return added;
        }
    }
    return {};
}
