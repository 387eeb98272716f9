/*
 * Turns PNG and JPEG bytes into RGBA pixels and back into PNG through SDL_image, without giving
 * the library a file to open. Loading runs from a file read through a check of the stream's end,
 * the decoder and a conversion to one pixel layout. Saving runs the other way, through an
 * in-memory stream into one string that is then written as a whole. Decoding and encoding share
 * one process-wide mutex and a one-time decoder setup, which runs before the mutex is taken. Sizes
 * can also be read from the header bytes alone, which needs neither.
 */
#include "engine/assets/bitmap.h"

#include <SDL.h>
#include <SDL_image.h>

#include <algorithm>
#include <climits>
#include <cstring>
#include <mutex>

#include "engine/assets/file_system.h"
#include "engine/core/log.h"

namespace engine {
namespace {

void InitDecoders() {
    static std::once_flag once;
    std::call_once(once, [] {
        const int wanted = IMG_INIT_PNG | IMG_INIT_JPG;
        // IMG_Init returns the set of decoders that are ready, so the mask is compared with the
        // whole request. A missing one only warns, once per process; pictures of that format then
        // fail in Decode with their own reason.
        if ((IMG_Init(wanted) & wanted) != wanted) {
            Log::Warning(std::string("Bitmap: some decoders are unavailable: ") + IMG_GetError());
        }
    });
}

// Pictures decode on decode threads as well as the main one. SDL's surfaces
// share its cache of pixel formats; one decode at a time leaves nothing to
// chance there.
std::mutex& DecodeMutex() {
    static std::mutex mutex;
    return mutex;
}

std::string SdlReason() {
    const char* error = IMG_GetError();
    return error && *error ? error : "unknown SDL_image error";
}

// An SDL stream that appends into a std::string, so PNG encoding needs no
// file of its own and the save can go through WriteAtomic.
struct StringSink {
    // Borrowed: the string has to outlive the stream. EncodePng keeps both on its stack for the
    // length of the save.
    std::string* out;
    size_t position = 0;
};

StringSink& SinkOf(SDL_RWops* ops) { return *static_cast<StringSink*>(ops->hidden.unknown.data1); }

Sint64 SDLCALL SinkSize(SDL_RWops* ops) { return static_cast<Sint64>(SinkOf(ops).out->size()); }

Sint64 SDLCALL SinkSeek(SDL_RWops* ops, Sint64 offset, int whence) {
    StringSink& sink = SinkOf(ops);
    // The base is the start, the current position or the current end. With 100 bytes written, an
    // offset of -10 from the end gives position 90. A position past the end is accepted, and the
    // next write grows the string up to it.
    Sint64 base = whence == RW_SEEK_SET ? 0
                  : whence == RW_SEEK_CUR ? static_cast<Sint64>(sink.position)
                                          : static_cast<Sint64>(sink.out->size());
    if (base + offset < 0) return SDL_SetError("seek before start");
    sink.position = static_cast<size_t>(base + offset);
    return static_cast<Sint64>(sink.position);
}

// The sink is write-only, so reads report that nothing was read.
size_t SDLCALL SinkRead(SDL_RWops*, void*, size_t, size_t) { return 0; }

size_t SDLCALL SinkWrite(SDL_RWops* ops, const void* data, size_t size, size_t count) {
    StringSink& sink = SinkOf(ops);
    const size_t bytes = size * count;
    // Grows only when the write passes the end, so a write after a seek back overwrites in place.
    // At position 90 of 100 bytes, writing 20 resizes to 110.
    if (sink.position + bytes > sink.out->size()) sink.out->resize(sink.position + bytes);
    std::memcpy(sink.out->data() + sink.position, data, bytes);
    sink.position += bytes;
    return count;
}

// Nothing to release here: the string belongs to EncodePng, which also frees the stream itself.
int SDLCALL SinkClose(SDL_RWops*) { return 0; }

// Takes ownership of `decoded` and frees it on success and failure alike. Decode calls it with the
// mutex held, because the conversion uses SDL's pixel formats too.
Result<Bitmap> FromSurface(SDL_Surface* decoded) {
    SDL_Surface* rgba = SDL_ConvertSurfaceFormat(decoded, SDL_PIXELFORMAT_RGBA32, 0);
    SDL_FreeSurface(decoded);
    if (!rgba) return Fail("cannot convert image to RGBA: " + SdlReason());
    Bitmap image(rgba->w, rgba->h);
    if (SDL_MUSTLOCK(rgba)) SDL_LockSurface(rgba);
    const size_t rowBytes = static_cast<size_t>(rgba->w) * 4;
    for (int y = 0; y < rgba->h; ++y) {
        // Rows are copied one by one because SDL may pad them: the pitch can be larger than width
        // * 4, while Bitmap keeps its rows tightly packed.
        const auto* row = static_cast<const uint8_t*>(rgba->pixels) + static_cast<size_t>(y) * rgba->pitch;
        std::memcpy(image.Pixels().data() + y * rowBytes, row, rowBytes);
    }
    if (SDL_MUSTLOCK(rgba)) SDL_UnlockSurface(rgba);
    SDL_FreeSurface(rgba);
    return image;
}

// The decoders draw a cut-short file with its missing part filled in and
// no error, so the end of the stream is checked first: a JPEG ends with its
// end-of-image marker (some writers pad zeros behind it), a PNG with its
// IEND chunk.
std::string Truncation(std::string_view bytes) {
    static constexpr std::string_view kPngSignature("\x89PNG\r\n\x1a\n", 8);
    static constexpr std::string_view kPngEnd("IEND\xae\x42\x60\x82", 8);
    if (bytes.starts_with("\xff\xd8\xff")) {
        // Trims the zero padding before the marker is looked for: data ending ff d9 00 00 is
        // compared as ending in ff d9.
        std::string_view body = bytes.substr(0, bytes.find_last_not_of('\0') + 1);
        if (!body.ends_with("\xff\xd9")) return "the JPEG data stops before its end marker: the file is cut short";
    } else if (bytes.starts_with(kPngSignature)) {
        if (!bytes.ends_with(kPngEnd)) return "the PNG data stops before its IEND chunk: the file is cut short";
    }
    // An empty string means no cut was found, which includes formats that are not checked here.
    return {};
}

}  // namespace

// If either side is zero or negative both become 0, so a 0x5 request gives a 0x0 picture with no
// pixels. The pixel count reads width_ and height_, so those members must stay declared before
// pixels_.
Bitmap::Bitmap(int width, int height)
    : width_(width > 0 && height > 0 ? width : 0),
      height_(width > 0 && height > 0 ? height : 0),
      pixels_(static_cast<size_t>(width_) * static_cast<size_t>(height_) * 4, 0) {}

Result<Bitmap> Bitmap::FromRgba(int width, int height, std::vector<uint8_t> pixels) {
    if (width < 0 || height < 0) return Fail("Bitmap: width and height must not be negative");
    const size_t expected = static_cast<size_t>(width) * static_cast<size_t>(height) * 4;
    if (pixels.size() != expected) {
        return Fail("Bitmap: " + std::to_string(width) + "x" + std::to_string(height) + " needs " +
                    std::to_string(expected) + " bytes of RGBA, got " + std::to_string(pixels.size()));
    }
    Bitmap image;
    // With a zero side the expected size is 0 bytes, and the result stays the default 0x0 picture,
    // as in the sizing constructor.
    if (width > 0 && height > 0) {
        image.width_ = width;
        image.height_ = height;
        image.pixels_ = std::move(pixels);
    }
    return image;
}

Result<Bitmap> Bitmap::Decode(std::string_view bytes) {
    if (bytes.empty()) return Fail("cannot decode image: no bytes");
    // SDL takes the length of a memory stream as an int.
    if (bytes.size() > static_cast<size_t>(INT_MAX)) return Fail("cannot decode image: too large");
    if (std::string cut = Truncation(bytes); !cut.empty()) return Fail("cannot decode image: " + cut);
    InitDecoders();
    std::lock_guard lock(DecodeMutex());
    // The stream reads the caller's bytes in place, without a copy. That holds because decoding
    // ends before this call returns.
    SDL_RWops* stream = SDL_RWFromConstMem(bytes.data(), static_cast<int>(bytes.size()));
    if (!stream) return Fail("cannot decode image: " + SdlReason());
    // The 1 hands the stream to SDL_image, which closes it on failure as well, so no path here
    // frees it.
    SDL_Surface* decoded = IMG_Load_RW(stream, 1);
    if (!decoded) return Fail("cannot decode image: " + SdlReason());
    return FromSurface(decoded);
}

namespace {

// Callers check the range first; nothing is checked here. The cast to uint8_t matters where char
// is signed, as a byte such as 0xff would otherwise set all the higher bits. Bytes 01 2c give 300.
uint32_t BigEndian(std::string_view bytes, size_t at, size_t count) {
    uint32_t v = 0;
    for (size_t i = 0; i < count; ++i) v = (v << 8) | static_cast<uint8_t>(bytes[at + i]);
    return v;
}

// The signature, then the IHDR chunk: length, type, width, height.
std::optional<Bitmap::Size> PngHeaderSize(std::string_view bytes) {
    static constexpr std::string_view kStart("\x89PNG\r\n\x1a\n\0\0\0\x0dIHDR", 16);
    if (bytes.size() < 24 || !bytes.starts_with(kStart)) return std::nullopt;
    // Width is at byte 16 and height at byte 20, hence the minimum of 24 bytes. Clamping to
    // INT_MAX keeps a huge claim from turning negative as an int, so HeaderSize still sees it as
    // too large.
    return Bitmap::Size{int(std::min<uint32_t>(BigEndian(bytes, 16, 4), INT_MAX)),
                        int(std::min<uint32_t>(BigEndian(bytes, 20, 4), INT_MAX))};
}

// The segments up to the first start-of-frame, which holds the size.
std::optional<Bitmap::Size> JpegHeaderSize(std::string_view bytes) {
    if (!bytes.starts_with("\xff\xd8")) return std::nullopt;
    size_t at = 2;
    // Each step needs a marker (2 bytes) and a length (2 bytes). The length counts itself but not
    // the marker, so a segment at 2 with length 16 puts the next one at 20.
    while (at + 4 <= bytes.size()) {
        if (static_cast<uint8_t>(bytes[at]) != 0xff) return std::nullopt;
        const uint8_t marker = static_cast<uint8_t>(bytes[at + 1]);
        if (marker == 0xff) {  // fill byte
            ++at;
            continue;
        }
        const size_t length = BigEndian(bytes, at + 2, 2);
        // Start of frame, of any coding but the table and arithmetic ones.
        const bool frame = marker >= 0xc0 && marker <= 0xcf && marker != 0xc4 && marker != 0xc8 && marker != 0xcc;
        if (frame) {
            // A frame holds length (2), precision (1), height (2) and width (2), which is 7 bytes
            // after the marker. Height comes before width, so they are read from at + 5 and at +
            // 7.
            if (length < 7 || at + 9 > bytes.size()) return std::nullopt;
            return Bitmap::Size{int(BigEndian(bytes, at + 7, 2)), int(BigEndian(bytes, at + 5, 2))};
        }
        if (marker == 0xda || length < 2) return std::nullopt;  // the scan before any frame
        at += 2 + length;
    }
    return std::nullopt;
}

}  // namespace

std::optional<Bitmap::Size> Bitmap::HeaderSize(std::string_view bytes) {
    if (!Truncation(bytes).empty()) return std::nullopt;
    auto size = PngHeaderSize(bytes);
    if (!size) size = JpegHeaderSize(bytes);
    // Larger claims go to the decoder at once, where a lying header fails
    // before anything is sized by it.
    if (!size || size->width <= 0 || size->height <= 0 || size->width > 16384 || size->height > 16384)
        return std::nullopt;
    // Both sides are from 1 to 16384 here. A JPEG frame that gives height 0 has already been
    // turned into no size.
    return size;
}

Result<Bitmap> Bitmap::LoadFile(const std::string& path) {
    auto bytes = FileSystem::ReadAll(path);
    // The read failure already names the path, while a decode failure does not, so the path is
    // added just below and not here.
    if (!bytes) return Fail(bytes.Reason());
    auto image = Decode(*bytes);
    if (!image) return Fail("'" + path + "': " + image.Reason());
    return image;
}

Result<std::string> Bitmap::EncodePng() const {
    if (Empty()) return Fail("cannot encode an empty image as PNG");
    InitDecoders();
    std::lock_guard lock(DecodeMutex());
    // The surface borrows pixels_ instead of copying them, and freeing it leaves them alone. SDL
    // asks for a non-const pointer, but saving only reads.
    SDL_Surface* surface = SDL_CreateRGBSurfaceWithFormatFrom(
        const_cast<uint8_t*>(pixels_.data()), width_, height_, 32, width_ * 4, SDL_PIXELFORMAT_RGBA32);
    if (!surface) return Fail("cannot encode PNG: " + SdlReason());
    std::string png;
    StringSink sink{&png};
    SDL_RWops* stream = SDL_AllocRW();
    if (!stream) {
        SDL_FreeSurface(surface);
        return Fail("cannot encode PNG: " + SdlReason());
    }
    stream->size = SinkSize;
    stream->seek = SinkSeek;
    stream->read = SinkRead;
    stream->write = SinkWrite;
    stream->close = SinkClose;
    stream->type = SDL_RWOPS_UNKNOWN;
    stream->hidden.unknown.data1 = &sink;
    // The 0 leaves the stream open for SDL_FreeRW below, which frees just the stream structure.
    const int status = IMG_SavePNG_RW(surface, stream, 0);
    SDL_FreeRW(stream);
    SDL_FreeSurface(surface);
    if (status != 0) return Fail("cannot encode PNG: " + SdlReason());
    return png;
}

Result<void> Bitmap::SavePng(const std::string& path) const {
    // Encoding finishes before the disk is touched, so a picture that cannot be encoded leaves the
    // old file as it was.
    auto png = EncodePng();
    if (!png) return Fail("'" + path + "': " + png.Reason());
    return FileSystem::WriteAtomic(path, *png);
}

Color32 Bitmap::GetPixel(int x, int y) const {
    if (x < 0 || y < 0 || x >= width_ || y >= height_) return {0, 0, 0, 0};
    // Widened before multiplying, so a large picture does not overflow int. In a picture 10 wide,
    // pixel (3, 2) is number 23 and starts at byte 92.
    const uint8_t* p = pixels_.data() + (static_cast<size_t>(y) * width_ + x) * 4;
    return {p[0], p[1], p[2], p[3]};
}

void Bitmap::SetPixel(int x, int y, Color32 color) {
    // Callers may draw over the edges without clipping first. Inside the picture the four bytes
    // are replaced, alpha included, with no blending.
    if (x < 0 || y < 0 || x >= width_ || y >= height_) return;
    uint8_t* p = pixels_.data() + (static_cast<size_t>(y) * width_ + x) * 4;
    p[0] = color.r;
    p[1] = color.g;
    p[2] = color.b;
    p[3] = color.a;
}

}  // namespace engine
