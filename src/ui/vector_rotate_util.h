#pragma once
// VectorRotateUtil: turns a 2D vector counter-clockwise by degrees, in
// single precision (the letter wheel's slots and the finger line use it).

#include "engine/core/math.h"

class VectorRotateUtil {
public:
    VectorRotateUtil() = delete;
    static engine::Vec2 Rotate(engine::Vec2 v, float degrees);
};
