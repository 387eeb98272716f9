/*
 * Opens a zip archive straight from a memory buffer and decompresses the wanted entries in
 * directory order. A failure to open ends the read with one error, while a failure inside the
 * entry loop becomes a problem and the loop moves on. An entry that is no folder passes its name
 * check first, then the caller's filter, then the checks of its directory record, and only then is
 * memory set aside and data read.
 */
#include "data/zip_archive_reader.h"

#include <memory>

#include <zip.h>
#include <zlib.h>

#include "data/zip_entry_name.h"
#include "data/zip_handles.h"

namespace {

// An end-of-directory record without a comment takes 22 bytes, and an archive without entries is
// nothing but that record.
constexpr size_t kEndRecordSize = 22;


// The default text belongs to `error`, so the reason must be built before zip_error_fini releases
// it.
std::string OpenFailure(zip_error_t* error) {
    switch (zip_error_code_zip(error)) {
        case ZIP_ER_NOZIP: return "the archive has no end-of-directory record";
        case ZIP_ER_INCONS: return "the archive's central directory is damaged or lies outside the archive";
        case ZIP_ER_MULTIDISK: return "archives on several disks are not read";
        default: return std::string("the archive could not be opened: ") + zip_error_strerror(error);
    }
}

std::string DataFailure(int code) {
    switch (code) {
        case ZIP_ER_CRC: return "the entry fails its CRC-32 check";
        case ZIP_ER_INCONS: return "the data does not match its stated size";
        case ZIP_ER_ZLIB:
        case ZIP_ER_COMPRESSED_DATA: return "the compressed data is damaged";
        default: return "the entry's data runs past the end of the archive";
    }
}

// Reads exactly `size` bytes and then checks that the data ends there: the
// library validates the CRC-32 only once the end has been read.
bool ReadWhole(zip_file_t* file, std::vector<uint8_t>& out, std::string& reason) {
    // The caller has sized `out` to the stated size. When that is 0 the loop is skipped and the
    // one-byte read below does all the checking.
    size_t got = 0;
    while (got < out.size()) {
        // One call may return fewer bytes than asked: if 6 of 10 arrive, the next call asks for 4
        // at offset 6.
        zip_int64_t n = zip_fread(file, out.data() + got, out.size() - got);
        if (n < 0) return reason = DataFailure(zip_error_code_zip(zip_file_get_error(file))), false;
        if (n == 0) return reason = "the data does not match its stated size", false;
        got += static_cast<size_t>(n);
    }
    // Only 0 is success here: a byte that arrives means the data is longer than stated, and a
    // failed checksum shows as a negative result.
    uint8_t spare = 0;
    zip_int64_t n = zip_fread(file, &spare, 1);
    if (n < 0) return reason = DataFailure(zip_error_code_zip(zip_file_get_error(file))), false;
    if (n > 0) return reason = "the data does not match its stated size", false;
    return true;
}

}  // namespace

bool ZipArchiveReader::IsSafeName(std::string_view name) { return ZipEntryName::IsSafe(name); }

engine::Result<ZipArchiveReader::Contents> ZipArchiveReader::Read(
    std::string_view zip, const std::function<bool(std::string_view name)>& take) {
    // The library takes no bytes at all for an archive without entries.
    if (zip.size() < kEndRecordSize) return engine::Fail("the archive is too short to be a zip archive");
    zip_error_t error;
    zip_error_init(&error);
    // The buffer is only read, never freed or written by the library.
    zip_source_t* source = zip_source_buffer_create(zip.data(), zip.size(), 0, &error);
    if (!source) {
        std::string reason = OpenFailure(&error);
        zip_error_fini(&error);
        return engine::Fail(reason);
    }
    // Success hands the source over to the archive, which frees it when discarded; after a failure
    // it is still ours, so only the branch below frees it.
    ZipReadArchive archive(zip_open_from_source(source, ZIP_RDONLY, &error));
    if (!archive) {
        zip_source_free(source);
        std::string reason = OpenFailure(&error);
        zip_error_fini(&error);
        return engine::Fail(reason);
    }
    zip_error_fini(&error);

    Contents contents;
    zip_int64_t count = zip_get_num_entries(archive.get(), 0);
    for (zip_int64_t i = 0; i < count; ++i) {
        zip_uint64_t index = static_cast<zip_uint64_t>(i);
        const char* rawName = zip_get_name(archive.get(), index, ZIP_FL_ENC_RAW);
        std::string name = rawName ? rawName : "";
        auto problem = [&](std::string reason) { contents.problems.push_back({name, std::move(reason)}); };
        if (!name.empty() && name.back() == '/') continue;  // a folder
        if (std::string refusal = ZipEntryName::Refusal(name); !refusal.empty()) {
            problem(refusal);
            continue;
        }
        // Asked after the name check, so `take` never sees a refused name, and a refused name is
        // reported even if the caller had no use for it.
        if (!take(name)) continue;
        zip_stat_t st;
        zip_stat_init(&st);
        if (zip_stat_index(archive.get(), index, ZIP_FL_ENC_RAW, &st) != 0) {
            problem("the entry's directory record is damaged");
            continue;
        }
        if ((st.valid & ZIP_STAT_ENCRYPTION_METHOD) && st.encryption_method != ZIP_EM_NONE) {
            problem("the entry is encrypted");
            continue;
        }
        if (st.comp_method != ZIP_CM_STORE && st.comp_method != ZIP_CM_DEFLATE) {
            problem("the compression method " + std::to_string(st.comp_method) + " is not read");
            continue;
        }
        // Must come before the buffer is allocated from st.size, a number the archive itself
        // supplies. An entry of exactly 67108864 bytes still passes.
        if (st.size > kMaxEntrySize) {
            problem("the entry is larger than " + std::to_string(kMaxEntrySize) + " bytes");
            continue;
        }
        if (st.comp_method == ZIP_CM_STORE && st.comp_size != st.size) {
            problem("a stored entry's sizes disagree");
            continue;
        }
        ZipEntryData file(zip_fopen_index(archive.get(), index, 0));
        if (!file) {
            problem("the entry's local header is missing or out of bounds");
            continue;
        }
        Entry entry{name, std::vector<uint8_t>(st.size)};
        std::string reason;
        if (!ReadWhole(file.get(), entry.data, reason)) {
            problem(reason);
            continue;
        }
        // Checked here as well, so a checksum the library lets pass still fails.
        uLong crc = crc32(0L, Z_NULL, 0);
        // The size limit above keeps the cast to uInt from losing bits. An empty entry keeps the
        // starting value 0, which is the CRC-32 of no bytes.
        if (!entry.data.empty()) crc = crc32(crc, entry.data.data(), static_cast<uInt>(entry.data.size()));
        if ((st.valid & ZIP_STAT_CRC) && crc != st.crc) {
            problem("the entry fails its CRC-32 check");
            continue;
        }
        contents.entries.push_back(std::move(entry));
    }
    return contents;
}
