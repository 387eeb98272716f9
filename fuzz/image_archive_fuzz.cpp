// Feeds arbitrary bytes to the image archive's zip reader. Whatever entries
// it returns must have safe names and sizes within its limit.

#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <string_view>

#include "data/zip_archive_reader.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    std::string_view bytes(reinterpret_cast<const char*>(data), size);
    auto contents = ZipArchiveReader::Read(bytes, [](std::string_view) { return true; });
    if (!contents) return 0;
    for (const auto& entry : contents->entries) {
        if (!ZipArchiveReader::IsSafeName(entry.name)) std::abort();
        if (entry.data.size() > ZipArchiveReader::kMaxEntrySize) std::abort();
    }
    return 0;
}
