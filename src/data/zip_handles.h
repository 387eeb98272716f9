#pragma once
// Owning handles of the zip library's read side: an archive opened for
// reading (closed without writing anything back) and one entry's data.

#include <memory>

#include <zip.h>

struct ZipArchiveDiscard {
    void operator()(zip_t* archive) const { zip_discard(archive); }
};
struct ZipFileClose {
    void operator()(zip_file_t* file) const { zip_fclose(file); }
};
using ZipReadArchive = std::unique_ptr<zip_t, ZipArchiveDiscard>;
using ZipEntryData = std::unique_ptr<zip_file_t, ZipFileClose>;
