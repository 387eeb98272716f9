/*
 * Builds white shapes whose outline lives in the alpha byte alone and hands them out as shared
 * sprites. The sprite functions give Shared a key and a closure that captures the sizes by value,
 * so the closure can run long after the call has returned. Both pixel functions measure from pixel
 * centres and leave the soft edge to Coverage.
 */
#include "engine/render/rounded_shape.h"

#include <algorithm>
#include <cmath>
#include <map>
#include <tuple>

namespace engine {

namespace {

// Takes a signed distance, positive inside the shape: on the edge itself 0 gives 127, half a pixel
// inside gives 255, half a pixel outside gives 0.
uint8_t Coverage(float distanceInside) { return uint8_t(std::clamp(distanceInside + 0.5f, 0.0f, 1.0f) * 255); }

std::vector<uint8_t> RingPixels(int size, float thickness) {
    std::vector<uint8_t> px(size_t(size * size * 4), 255);
    const float outer = size / 2.0f, inner = outer - thickness;
    for (int y = 0; y < size; ++y) {
        for (int x = 0; x < size; ++x) {
            float d = std::hypot(x + 0.5f - outer, y + 0.5f - outer);
            // The nearer rim decides. With size 10 and thickness 2, outer is 5 and inner 3: d = 4
            // gives 1, fully opaque, and d = 2 gives -1, clear.
            px[size_t((y * size + x) * 4 + 3)] = Coverage(std::min(outer - d, d - inner));
        }
    }
    return px;
}

// One sprite per shape and size while any part shows it. Its pixels are
// made when first drawn and let go once uploaded: a dialog built at start
// and not yet shown costs neither time nor memory.
using ShapeKey = std::tuple<int, int, int, float>;  // kind, width, height, radius or thickness

std::shared_ptr<Sprite> Shared(const ShapeKey& key, const char* name, Vec4 border, Texture::Source pixels) {
    // Weak pointers, so the map keeps no sprite alive; an expired entry is overwritten with the
    // new sprite below.
    static std::map<ShapeKey, std::weak_ptr<Sprite>> made;
    if (auto sprite = made[key].lock()) return sprite;
    auto texture = Texture::FromSource(std::get<1>(key), std::get<2>(key), std::move(pixels), name);
    auto sprite = Sprite::FromTexture(std::move(texture), border);
    made[key] = sprite;
    return sprite;
}

}  // namespace

std::vector<uint8_t> RoundedRectPixels(int width, int height, float radius) {
    std::vector<uint8_t> px(size_t(width * height * 4), 255);
    for (int y = 0; y < height; ++y) {
        for (int x = 0; x < width; ++x) {
            // The nearest point of the rectangle inset by the radius. With width 20 and radius 4,
            // x = 0 gives cx = 4. The radius must not exceed half of either side, as clamp needs
            // ordered bounds.
            float cx = std::clamp(x + 0.5f, radius, width - radius);
            float cy = std::clamp(y + 0.5f, radius, height - radius);
            float d = std::hypot(x + 0.5f - cx, y + 0.5f - cy);
            px[size_t((y * width + x) * 4 + 3)] = Coverage(radius - d);
        }
    }
    return px;
}

std::shared_ptr<Sprite> RoundedSprite(int size, float radius) {
    // A radius of 8 gives a border of 9, one pixel past the curve, so the corners stay whole in
    // the unstretched slices.
    float border = radius >= size / 2.0f ? 0 : radius + 1;
    return Shared({0, size, size, radius}, "rounded", {border, border, border, border},
                  [size, radius]() -> Result<std::vector<uint8_t>> { return RoundedRectPixels(size, size, radius); });
}

std::shared_ptr<Sprite> PillSprite(int width, int height) {
    return Shared({1, width, height, height / 2.0f}, "pill", {}, [width, height]() -> Result<std::vector<uint8_t>> {
        return RoundedRectPixels(width, height, height / 2.0f);
    });
}

std::shared_ptr<Sprite> RingSprite(int size, float thickness) {
    return Shared({2, size, size, thickness}, "ring", {},
                  [size, thickness]() -> Result<std::vector<uint8_t>> { return RingPixels(size, thickness); });
}

}  // namespace engine
