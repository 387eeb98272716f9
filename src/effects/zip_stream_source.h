#pragma once
// ZipStreamSource: a libzip data source over a std::istream. Reading an
// archive needs a stream that can seek (the directory sits at its end);
// packing one reads the stream front to back, at most `maxRead` bytes at a
// time, so the caller's block size is the size of every read.

#include <cstddef>
#include <istream>
#include <memory>

struct zip_source;
struct zip_error;

class ZipStreamSource {
public:
    // The stream must outlive the source; libzip frees the source.
    static zip_source* Borrow(std::istream& stream, size_t maxRead, zip_error* error);
    // The source owns the stream and closes it when libzip frees it.
    static zip_source* Own(std::unique_ptr<std::istream> stream, size_t maxRead, zip_error* error);
};
