/*
 * Extracts archives through libzip: the public calls differ in where the archive comes from and
 * whether its folders are kept, and all end in Unpack, which walks the entries by index. An entry
 * has its name, type and declared size checked before its data is opened, and CopyEntry then runs
 * as the callback that fills the file opened by UnpackTargetFolder. Two kinds of trouble are kept
 * apart: a refused entry is noted and passed over, while other failures return at once.
 */
#include "effects/zip_unpack_helper.h"

#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>
#include <memory>
#include <vector>

#include <zip.h>

#include "data/zip_entry_name.h"
#include "data/zip_handles.h"
#include "effects/unpack_target_folder.h"
#include "effects/zip_stream_source.h"

namespace {

constexpr size_t kChunk = 2048;
// 64 KiB, the largest single read asked of a caller's stream.
constexpr size_t kStreamRead = size_t{64} << 10;
constexpr zip_int64_t kToEnd = -1;

using Archive = ZipReadArchive;

// Takes over `source`, which must not be null: an opened archive owns it, and after a failure,
// when libzip leaves it with the caller, it is freed here. The message is copied into `reason`
// before zip_error_fini, since its text belongs to the error object.
engine::Result<Archive> OpenSource(zip_source_t* source, const std::string& what) {
    zip_error_t error;
    zip_error_init(&error);
    zip_t* archive = zip_open_from_source(source, ZIP_RDONLY, &error);
    std::string reason = archive ? "" : what + " cannot be read as a zip archive: " + zip_error_strerror(&error);
    zip_error_fini(&error);
    if (!archive) {
        zip_source_free(source);
        return engine::Fail(reason);
    }
    return Archive(archive);
}

engine::Result<Archive> OpenPath(const std::string& path) {
    zip_error_t error;
    zip_error_init(&error);
    zip_source_t* source = zip_source_file_create(path.c_str(), 0, kToEnd, &error);
    std::string reason = source ? "" : "the archive " + path + " cannot be opened: " + zip_error_strerror(&error);
    zip_error_fini(&error);
    if (!source) return engine::Fail(reason);
    return OpenSource(source, "the archive " + path);
}

// Why an entry is not a plain file or folder ("" when it is).
std::string TypeRefusal(zip_t* archive, zip_uint64_t index) {
    zip_uint8_t system = 0;
    zip_uint32_t attributes = 0;
    if (zip_file_get_external_attributes(archive, index, 0, &system, &attributes) != 0 ||
        system != ZIP_OPSYS_UNIX)
        return "";
    // Archives made on Unix keep the file mode in the upper 16 bits of the attributes. A mode of
    // 0120777 gives S_IFLNK and is refused; 0100644 gives S_IFREG and passes. Type 0 means the
    // writer recorded none, so it counts as plain.
    mode_t type = (attributes >> 16) & S_IFMT;
    if (type == S_IFLNK) return "the entry is a link";
    if (type != 0 && type != S_IFREG && type != S_IFDIR) return "the entry is not a plain file or folder";
    return "";
}

// Splits at slashes and drops empty pieces, so "a/b" and "a//b" both give "a" and "b". An empty
// string gives no parts, which places the file directly in the target.
std::vector<std::string> Components(const std::string& folderPart) {
    std::vector<std::string> parts;
    size_t start = 0;
    while (start < folderPart.size()) {
        size_t sep = folderPart.find('/', start);
        if (sep == std::string::npos) sep = folderPart.size();
        if (sep > start) parts.push_back(folderPart.substr(start, sep - start));
        start = sep + 1;
    }
    return parts;
}

// Copies one entry in chunks, never more than it declared nor than the
// limit leaves room for: a small entry that inflates without end stops here.
engine::Result<void> CopyEntry(zip_file_t* entry, int fd, const std::string& name, uint64_t declared) {
    char chunk[kChunk];
    uint64_t copied = 0;
    for (;;) {
        // Reading goes on until 0 is returned even when all declared bytes have arrived, because
        // libzip compares the checksum on reaching the end of the data. Stopping early would let
        // damaged content through.
        zip_int64_t n = zip_fread(entry, chunk, sizeof chunk);
        if (n < 0)
            return engine::Fail("the entry " + name + " cannot be read: " +
                                zip_error_strerror(zip_file_get_error(entry)));
        if (n == 0) break;
        copied += static_cast<uint64_t>(n);
        // Tested before the chunk is written, so the file never grows past its declared size. With
        // 3000 declared, a first chunk of 2048 is written, and a second of 2048 makes 4096 and
        // fails unwritten.
        if (copied > declared)
            return engine::Fail("the entry " + name + " holds more than its declared " + std::to_string(declared) +
                                " bytes");
        // write may take fewer bytes than offered, so the rest of the chunk is offered again from
        // where it stopped.
        for (zip_int64_t done = 0; done < n;) {
            ssize_t w = ::write(fd, chunk + done, static_cast<size_t>(n - done));
            if (w < 0) return engine::Fail("the entry " + name + " could not be written: " + std::strerror(errno));
            done += w;
        }
    }
    // Data that ends early is an error too; returning it as a failure makes the target folder
    // abandon the file instead of giving it its final name.
    if (copied != declared)
        return engine::Fail("the entry " + name + " holds " + std::to_string(copied) + " bytes, not its declared " +
                            std::to_string(declared));
    return {};
}

engine::Result<void> Unpack(zip_t* archive, const std::string& targetFolder, bool flat, uint64_t sizeLimit) {
    auto target = UnpackTargetFolder::Open(targetFolder.empty() ? "." : targetFolder);
    if (!target) return engine::Fail(target.Reason());
    std::string skipped;
    int skippedCount = 0;
    // Collects the refusals in one line, joined by "; ", so the walk can go on and the final
    // result can still name each of them.
    auto skip = [&](const std::string& name, const std::string& reason) {
        skipped += (skippedCount++ ? "; " : "") + ("\"" + name + "\": " + reason);
    };
    uint64_t total = 0;
    zip_int64_t count = zip_get_num_entries(archive, 0);
    for (zip_int64_t i = 0; i < count; ++i) {
        auto index = static_cast<zip_uint64_t>(i);
        // The raw flag returns the name's bytes as stored, without conversion to another encoding.
        const char* raw = zip_get_name(archive, index, ZIP_FL_ENC_RAW);
        std::string name = raw ? raw : "";
        if (name.empty()) continue;
        // "a/b.txt" splits into folder "a" and file "b.txt". A name ending in a slash, such as
        // "a/", leaves the file part empty, which marks a folder entry from here on.
        size_t slash = name.rfind('/');
        std::string filePart = slash == std::string::npos ? name : name.substr(slash + 1);
        std::string folderPart = slash == std::string::npos ? "" : name.substr(0, slash);
        if (flat && filePart.empty()) continue;  // a folder entry
        // Checked before anything is made: flat mode uses only the last name.
        std::string checked = flat ? filePart : (filePart.empty() ? folderPart : name);
        if (std::string refusal = ZipEntryName::Refusal(checked); !refusal.empty()) {
            skip(name, refusal);
            continue;
        }
        if (std::string refusal = TypeRefusal(archive, index); !refusal.empty()) {
            skip(name, refusal);
            continue;
        }
        zip_stat_t st;
        zip_stat_init(&st);
        // The declared size is needed both for the limit and for CopyEntry's count, so an entry
        // without one cannot be handled.
        if (zip_stat_index(archive, index, ZIP_FL_ENC_RAW, &st) != 0 || !(st.valid & ZIP_STAT_SIZE))
            return engine::Fail("the entry " + name + " has a damaged directory record");
        // Compares against the room left before any data is opened: with a limit of 100 and 70
        // already counted, a file of 31 is refused and one of 30 passes.
        if (!filePart.empty() && st.size > sizeLimit - total)
            return engine::Fail("the entry " + name + " would take the extraction past its limit of " +
                                std::to_string(sizeLimit) + " bytes");
        ZipEntryData entry;
        if (!filePart.empty()) {
            // Opened before the target file is made, so an entry libzip cannot decode fails
            // without a file having been started for it.
            entry.reset(zip_fopen_index(archive, index, 0));
            if (!entry)
                return engine::Fail("the entry " + name + " cannot be opened: " +
                                    zip_error_strerror(zip_get_error(archive)));
        }
        auto outcome = target->WriteFile(flat ? std::vector<std::string>{} : Components(folderPart), filePart,
                                         [&](int fd) { return CopyEntry(entry.get(), fd, name, st.size); });
        // Must come before the test of `reason`, because a refusal carries a reason as well and
        // would otherwise end the extraction.
        if (outcome.refused) {
            skip(name, outcome.reason);
            continue;
        }
        if (!outcome.reason.empty()) return engine::Fail(outcome.reason);
        total += st.size;
    }
    // Reached only after the whole walk, so the entries that were not refused are already in place
    // when this failure is returned.
    if (skippedCount)
        return engine::Fail(std::to_string(skippedCount) + " entries were not unpacked: " + skipped);
    return {};
}

}  // namespace

engine::Result<void> ZipUnpackHelper::UnpackFile(const std::string& archivePath, const std::string& targetFolder,
                                                 uint64_t sizeLimit) {
    auto archive = OpenPath(archivePath);
    if (!archive) return engine::Fail(archive.Reason());
    return Unpack(archive->get(), targetFolder, false, sizeLimit);
}

// The stream is only borrowed. The archive that reads it is local and gone when this returns, so
// the caller need not keep the stream any longer than the call.
engine::Result<void> ZipUnpackHelper::UnpackStream(std::istream& stream, const std::string& targetFolder,
                                                   uint64_t sizeLimit) {
    zip_error_t error;
    zip_error_init(&error);
    zip_source_t* source = ZipStreamSource::Borrow(stream, kStreamRead, &error);
    std::string reason = source ? "" : std::string("the stream cannot be read: ") + zip_error_strerror(&error);
    zip_error_fini(&error);
    if (!source) return engine::Fail(reason);
    auto archive = OpenSource(source, "the stream");
    if (!archive) return engine::Fail(archive.Reason());
    return Unpack(archive->get(), targetFolder, false, sizeLimit);
}

engine::Result<void> ZipUnpackHelper::UnpackFileFlat(const std::string& archivePath, const std::string& targetFolder,
                                                     uint64_t sizeLimit) {
    auto archive = OpenPath(archivePath);
    if (!archive) return engine::Fail(archive.Reason());
    return Unpack(archive->get(), targetFolder, true, sizeLimit);
}
