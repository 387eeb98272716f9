#include "engine/render/rounded_shape.h"

#include <algorithm>
#include <cmath>

namespace engine {

namespace {

uint8_t Coverage(float distanceInside) { return uint8_t(std::clamp(distanceInside + 0.5f, 0.0f, 1.0f) * 255); }

}  // namespace

std::vector<uint8_t> RoundedRectPixels(int width, int height, float radius) {
    std::vector<uint8_t> px(size_t(width * height * 4), 255);
    for (int y = 0; y < height; ++y) {
        for (int x = 0; x < width; ++x) {
            float cx = std::clamp(x + 0.5f, radius, width - radius);
            float cy = std::clamp(y + 0.5f, radius, height - radius);
            float d = std::hypot(x + 0.5f - cx, y + 0.5f - cy);
            px[size_t((y * width + x) * 4 + 3)] = Coverage(radius - d);
        }
    }
    return px;
}

std::shared_ptr<Sprite> RoundedSprite(int size, float radius) {
    float border = radius >= size / 2.0f ? 0 : radius + 1;
    return Sprite::FromTexture(Texture::FromPixels(size, size, RoundedRectPixels(size, size, radius), "rounded"),
                               {border, border, border, border});
}

std::shared_ptr<Sprite> PillSprite(int width, int height) {
    return Sprite::FromTexture(
        Texture::FromPixels(width, height, RoundedRectPixels(width, height, height / 2.0f), "pill"));
}

std::shared_ptr<Sprite> RingSprite(int size, float thickness) {
    std::vector<uint8_t> px(size_t(size * size * 4), 255);
    const float outer = size / 2.0f, inner = outer - thickness;
    for (int y = 0; y < size; ++y) {
        for (int x = 0; x < size; ++x) {
            float d = std::hypot(x + 0.5f - outer, y + 0.5f - outer);
            px[size_t((y * size + x) * 4 + 3)] = Coverage(std::min(outer - d, d - inner));
        }
    }
    return Sprite::FromTexture(Texture::FromPixels(size, size, std::move(px), "ring"));
}

}  // namespace engine
