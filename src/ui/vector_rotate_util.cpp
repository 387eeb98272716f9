/*
 * Applies the 2D rotation matrix: (1, 0) turned by 90 becomes about (0, 1).
 */
#include "ui/vector_rotate_util.h"

#include <cmath>

engine::Vec2 VectorRotateUtil::Rotate(engine::Vec2 v, float degrees) {
    float a = degrees * 0.017453292f;
    float c = std::cos(a), s = std::sin(a);
    return {v.x * c - v.y * s, v.x * s + v.y * c};
}
