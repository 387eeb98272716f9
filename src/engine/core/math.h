/*
 * Value types for positions, rectangles, colours and affine transforms, all built on float except
 * the byte colour. Default construction gives usable values: zero vectors, an empty rectangle,
 * opaque white and the identity matrix. The equality operators compare exactly, with no tolerance.
 * Colour arithmetic happens in Color, and Color32::From clamps and rounds the result into bytes.
 */
#pragma once
// Small vector, colour and matrix types of the engine.

#include <cmath>
#include <cstdint>

namespace engine {

struct Vec2 {
    float x = 0, y = 0;
    constexpr Vec2() = default;
    constexpr Vec2(float x_, float y_) : x(x_), y(y_) {}
    constexpr Vec2 operator+(Vec2 o) const { return {x + o.x, y + o.y}; }
    constexpr Vec2 operator-(Vec2 o) const { return {x - o.x, y - o.y}; }
    constexpr Vec2 operator*(float s) const { return {x * s, y * s}; }
    constexpr Vec2 operator/(float s) const { return {x / s, y / s}; }
    constexpr Vec2 operator-() const { return {-x, -y}; }
    Vec2& operator+=(Vec2 o) { x += o.x, y += o.y; return *this; }
    Vec2& operator-=(Vec2 o) { x -= o.x, y -= o.y; return *this; }
    constexpr bool operator==(const Vec2&) const = default;
    float Length() const { return std::sqrt(x * x + y * y); }
    static constexpr float Dot(Vec2 a, Vec2 b) { return a.x * b.x + a.y * b.y; }
    static float Distance(Vec2 a, Vec2 b) { return (a - b).Length(); }
};

struct Vec3 {
    float x = 0, y = 0, z = 0;
    constexpr Vec3() = default;
    constexpr Vec3(float x_, float y_, float z_ = 0) : x(x_), y(y_), z(z_) {}
    // Not explicit, so a Vec2 can be passed where a Vec3 is expected and lands at z = 0.
    constexpr Vec3(Vec2 v, float z_ = 0) : x(v.x), y(v.y), z(z_) {}
    constexpr Vec2 XY() const { return {x, y}; }
    constexpr Vec3 operator+(Vec3 o) const { return {x + o.x, y + o.y, z + o.z}; }
    constexpr Vec3 operator-(Vec3 o) const { return {x - o.x, y - o.y, z - o.z}; }
    constexpr Vec3 operator*(float s) const { return {x * s, y * s, z * s}; }
    constexpr Vec3 operator/(float s) const { return {x / s, y / s, z / s}; }
    constexpr Vec3 operator-() const { return {-x, -y, -z}; }
    Vec3& operator+=(Vec3 o) { x += o.x, y += o.y, z += o.z; return *this; }
    Vec3& operator-=(Vec3 o) { x -= o.x, y -= o.y, z -= o.z; return *this; }
    constexpr bool operator==(const Vec3&) const = default;
    float Length() const { return std::sqrt(x * x + y * y + z * z); }
    static float Distance(Vec3 a, Vec3 b) { return (a - b).Length(); }
    // Multiplies axis by axis, unlike operator*, which takes one factor for the three axes.
    static constexpr Vec3 Scale(Vec3 a, Vec3 b) { return {a.x * b.x, a.y * b.y, a.z * b.z}; }
    static constexpr Vec3 One() { return {1, 1, 1}; }
};

struct Vec4 {
    float x = 0, y = 0, z = 0, w = 0;
    constexpr Vec4() = default;
    constexpr Vec4(float x_, float y_, float z_ = 0, float w_ = 0) : x(x_), y(y_), z(z_), w(w_) {}
    constexpr bool operator==(const Vec4&) const = default;
};

// Axis-aligned rectangle: position of its minimum corner and its size.
struct Rect {
    float x = 0, y = 0, width = 0, height = 0;
    constexpr Rect() = default;
    constexpr Rect(float x_, float y_, float w_, float h_) : x(x_), y(y_), width(w_), height(h_) {}
    // Expects ordered corners: MinMax(1, 2, 4, 6) gives width 3 and height 4, while a maximum
    // below the minimum gives a negative size, for which Contains is false everywhere.
    static constexpr Rect MinMax(float xMin, float yMin, float xMax, float yMax) {
        return {xMin, yMin, xMax - xMin, yMax - yMin};
    }
    constexpr float XMin() const { return x; }
    constexpr float YMin() const { return y; }
    constexpr float XMax() const { return x + width; }
    constexpr float YMax() const { return y + height; }
    constexpr Vec2 Min() const { return {x, y}; }
    constexpr Vec2 Max() const { return {x + width, y + height}; }
    constexpr Vec2 Size() const { return {width, height}; }
    constexpr Vec2 Center() const { return {x + width / 2, y + height / 2}; }
    // All four edges count as inside, so a point on the border shared by two rectangles is in
    // both.
    constexpr bool Contains(Vec2 p) const { return p.x >= x && p.x <= x + width && p.y >= y && p.y <= y + height; }
    constexpr bool operator==(const Rect&) const = default;
    // The overlap of two rectangles (zero size when they do not meet).
    static Rect Intersect(const Rect& a, const Rect& b) {
        float x0 = a.x > b.x ? a.x : b.x, y0 = a.y > b.y ? a.y : b.y;
        float x1 = a.XMax() < b.XMax() ? a.XMax() : b.XMax(), y1 = a.YMax() < b.YMax() ? a.YMax() : b.YMax();
        // Without this, separate rectangles would give a negative size: x ranges 0 to 2 and 5 to 8
        // give x0 = 5 and x1 = 2, so x1 is raised to 5 and the width is 0.
        if (x1 < x0) x1 = x0;
        if (y1 < y0) y1 = y0;
        return MinMax(x0, y0, x1, y1);
    }
};

// Colour with float channels in [0, 1].
struct Color {
    float r = 1, g = 1, b = 1, a = 1;
    constexpr Color() = default;
    constexpr Color(float r_, float g_, float b_, float a_ = 1) : r(r_), g(g_), b(b_), a(a_) {}
    // The arithmetic covers alpha too and does not clamp: White() + White() has 2 in all four
    // channels, which Color32::From cuts back to 255.
    constexpr Color operator+(Color o) const { return {r + o.r, g + o.g, b + o.b, a + o.a}; }
    constexpr Color operator-(Color o) const { return {r - o.r, g - o.g, b - o.b, a - o.a}; }
    constexpr Color operator*(float s) const { return {r * s, g * s, b * s, a * s}; }
    constexpr Color operator*(Color o) const { return {r * o.r, g * o.g, b * o.b, a * o.a}; }
    constexpr bool operator==(const Color&) const = default;
    static constexpr Color White() { return {1, 1, 1, 1}; }
    static constexpr Color Black() { return {0, 0, 0, 1}; }
    static constexpr Color Clear() { return {0, 0, 0, 0}; }
    // From 8-bit channels, e.g. Color::Rgba8(255, 128, 0).
    static constexpr Color Rgba8(int r, int g, int b, int a = 255) {
        return {r / 255.f, g / 255.f, b / 255.f, a / 255.f};
    }
};

// 8-bit colour, as vertices carry it.
struct Color32 {
    uint8_t r = 255, g = 255, b = 255, a = 255;
    constexpr bool operator==(const Color32&) const = default;
    static Color32 From(Color c);
    Color ToColor() const { return {r / 255.f, g / 255.f, b / 255.f, a / 255.f}; }
};

inline float Clamp01(float v) { return v < 0 ? 0 : (v > 1 ? 1 : v); }
// t is not limited to [0, 1]: Lerp(10, 20, 1.5f) gives 25.
inline float Lerp(float a, float b, float t) { return a + (b - a) * t; }
inline Color32 Color32::From(Color c) {
    // Clamp first, because a result outside 0 to 255 does not fit the byte. Rounding turns 0.5
    // into 128 (from 127.5) and lets a byte survive ToColor and From unchanged, where truncation
    // could lose one.
    auto to8 = [](float v) { return static_cast<uint8_t>(std::lround(Clamp01(v) * 255.f)); };
    return {to8(c.r), to8(c.g), to8(c.b), to8(c.a)};
}

// pi / 180, needed because std::sin and std::cos take radians.
constexpr float kDegToRad = 0.017453292519943295f;
constexpr float kRadToDeg = 57.29577951308232f;

// Column-major 4x4 affine matrix: m[col][row].
struct Mat4 {
    // The inner braces are columns; the last, m[3], holds the translation in its first three
    // entries. The bottom row must stay 0, 0, 0, 1, since MultiplyPoint and Inverse do not read it
    // and never divide by w.
    float m[4][4] = {{1, 0, 0, 0}, {0, 1, 0, 0}, {0, 0, 1, 0}, {0, 0, 0, 1}};

    static Mat4 Identity() { return {}; }
    static Mat4 Translate(Vec3 t);
    static Mat4 Scale(Vec3 s);
    // Euler angles in degrees, applied z, then x, then y.
    static Mat4 RotateEuler(Vec3 degrees);
    static Mat4 TRS(Vec3 t, Vec3 eulerDegrees, Vec3 s);

    Mat4 operator*(const Mat4& o) const;
    Vec3 MultiplyPoint(Vec3 p) const;
    Vec3 MultiplyVector(Vec3 v) const;
    Mat4 Inverse() const;  // affine inverse
};

}  // namespace engine
