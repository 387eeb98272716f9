#pragma once
// An RGBA8 picture in memory: rows top to bottom, four bytes a pixel.
// Decoding and PNG encoding go through SDL_image.

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/math.h"
#include "engine/core/result.h"

namespace engine {

class Bitmap {
public:
    Bitmap() = default;
    // Transparent black.
    Bitmap(int width, int height);
    // Takes pixels of exactly width * height * 4 bytes.
    static Result<Bitmap> FromRgba(int width, int height, std::vector<uint8_t> pixels);

    // PNG or JPEG bytes (anything SDL_image was built to read); a PNG or
    // JPEG that is cut short fails rather than decoding half grey.
    static Result<Bitmap> Decode(std::string_view bytes);
    // The size a PNG's or JPEG's header gives, read without decoding it;
    // none for anything else or for a file that is cut short.
    struct Size {
        int width = 0, height = 0;
    };
    static std::optional<Size> HeaderSize(std::string_view bytes);
    static Result<Bitmap> LoadFile(const std::string& path);

    Result<std::string> EncodePng() const;
    // Written atomically, so a failed save never leaves half a picture.
    Result<void> SavePng(const std::string& path) const;

    int Width() const { return width_; }
    int Height() const { return height_; }
    bool Empty() const { return width_ == 0 || height_ == 0; }
    const std::vector<uint8_t>& Pixels() const { return pixels_; }
    std::vector<uint8_t>& Pixels() { return pixels_; }

    // Out-of-range reads give transparent black; out-of-range writes are dropped.
    Color32 GetPixel(int x, int y) const;
    void SetPixel(int x, int y, Color32 color);

private:
    int width_ = 0;
    int height_ = 0;
    std::vector<uint8_t> pixels_;
};

}  // namespace engine
