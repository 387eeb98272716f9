#pragma once
// White shapes made in code, clear outside with a pixel of soft edge: for
// UI parts that have no picture of their own.

#include <cstdint>
#include <memory>
#include <vector>

#include "engine/render/texture.h"

namespace engine {

// RGBA8 pixels of a `width` x `height` rectangle with corners of `radius`.
std::vector<uint8_t> RoundedRectPixels(int width, int height, float radius);

// The sprites below are shared, one per shape and size while in use: a
// caller that needs other settings makes a sprite of its own on the texture.
// A square of `size` with corners of `radius`, sliced so it stretches to
// any box (a full disc when the radius is half the size, unsliced).
std::shared_ptr<Sprite> RoundedSprite(int size, float radius);
// A pill of `width` x `height` pixels, unsliced.
std::shared_ptr<Sprite> PillSprite(int width, int height);
// A ring of `size` across and `thickness` wide: the track of a radial fill.
std::shared_ptr<Sprite> RingSprite(int size, float thickness);

}  // namespace engine
