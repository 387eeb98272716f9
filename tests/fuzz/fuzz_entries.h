#pragma once
// The fuzz targets linked into the test program, each entry point renamed
// (tests/CMakeLists.txt makes the table from the files under fuzz/).

#include <cstddef>
#include <cstdint>
#include <vector>

namespace fuzztest {

struct FuzzEntry {
    const char* name;  // the target's file name, e.g. "image_archive_fuzz"
    int (*run)(const uint8_t* data, size_t size);
};

const std::vector<FuzzEntry>& FuzzEntries();

}  // namespace fuzztest
