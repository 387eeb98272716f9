#include "engine/ui/image_fill.h"

#include <algorithm>
#include <cmath>

namespace engine {
namespace {

using Method = Image::FillMethod;

constexpr double kEps = 1e-6;
constexpr double kPi = 3.14159265358979323846;

// A radial fill: the pie's tip, the angle of its first edge and the signed
// angle it sweeps (negative clockwise), in degrees.
struct Sweep {
    Vec2 centre;
    double start = 0;
    double sweep = 0;
};

bool IsRadial(Method m) { return m == Method::Radial90 || m == Method::Radial180 || m == Method::Radial360; }

Sweep SweepOf(const FillSettings& f) {
    int o = std::clamp(f.origin, 0, 3);
    Sweep s;
    double range = 360;
    if (f.method == Method::Radial360) {
        static constexpr double kStart[4] = {270, 0, 90, 180};  // bottom, right, top, left
        s.centre = {0.5f, 0.5f};
        s.start = kStart[o];
    } else {
        // Both measure their range from its counter-clockwise-most edge:
        // corners bottom-left, top-left, top-right, bottom-right; edges
        // bottom, left, top, right.
        static constexpr double kLow[4] = {0, 270, 180, 90};
        static constexpr Vec2 kCorner[4] = {{0, 0}, {0, 1}, {1, 1}, {1, 0}};
        static constexpr Vec2 kEdge[4] = {{0.5f, 0}, {0, 0.5f}, {0.5f, 1}, {1, 0.5f}};
        range = f.method == Method::Radial90 ? 90 : 180;
        s.centre = f.method == Method::Radial90 ? kCorner[o] : kEdge[o];
        s.start = f.clockwise ? kLow[o] + range : kLow[o];
    }
    s.sweep = range * double(f.amount) * (f.clockwise ? -1 : 1);
    return s;
}

// How far `angle` lies past the sweep's start, in its direction, in [0, 360).
double Progress(const Sweep& s, double angle) {
    double d = s.sweep < 0 ? s.start - angle : angle - s.start;
    d = std::fmod(d, 360.0);
    if (d < 0) d += 360;
    return d;
}

// Where the ray from c at `degrees` leaves the unit square.
Vec2 RayExit(Vec2 c, double degrees) {
    double rad = degrees * kPi / 180;
    double dx = std::cos(rad), dy = std::sin(rad);
    // Rays along an edge through the tip must not count as leaving it.
    if (std::abs(dx) < 1e-7) dx = 0;
    if (std::abs(dy) < 1e-7) dy = 0;
    double t = 2;  // longer than any ray inside the square
    if (dx > 0) t = std::min(t, (1 - c.x) / dx);
    if (dx < 0) t = std::min(t, -c.x / dx);
    if (dy > 0) t = std::min(t, (1 - c.y) / dy);
    if (dy < 0) t = std::min(t, -c.y / dy);
    return {float(std::clamp(c.x + dx * t, 0.0, 1.0)), float(std::clamp(c.y + dy * t, 0.0, 1.0))};
}

void AddPoint(std::vector<Vec2>& out, Vec2 p) {
    if (!out.empty() && std::abs(out.back().x - p.x) < kEps && std::abs(out.back().y - p.y) < kEps) return;
    out.push_back(p);
}

std::vector<Vec2> RadialOutline(const FillSettings& f) {
    Sweep s = SweepOf(f);
    double extent = std::abs(s.sweep);
    struct Corner {
        double progress;
        Vec2 point;
    };
    std::vector<Corner> inside;
    for (Vec2 corner : {Vec2{0, 0}, Vec2{0, 1}, Vec2{1, 1}, Vec2{1, 0}}) {
        Vec2 v = corner - s.centre;
        if (v.Length() < kEps) continue;
        double d = Progress(s, std::atan2(double(v.y), double(v.x)) * 180 / kPi);
        if (d > kEps && d < extent - kEps) inside.push_back({d, corner});
    }
    std::sort(inside.begin(), inside.end(), [](const Corner& a, const Corner& b) { return a.progress < b.progress; });
    std::vector<Vec2> out{s.centre};
    AddPoint(out, RayExit(s.centre, s.start));
    for (const Corner& c : inside) AddPoint(out, c.point);
    AddPoint(out, RayExit(s.centre, s.start + s.sweep));
    return out;
}

}  // namespace

std::vector<Vec2> ImageFill::Outline(const FillSettings& f) {
    float a = f.amount;
    if (!(a > 0)) return {};
    a = std::min(a, 1.0f);
    bool far = std::clamp(f.origin, 0, 3) >= 1;  // right or top for linear fills
    switch (f.method) {
        case Method::Horizontal: {
            float x0 = far ? 1 - a : 0, x1 = far ? 1 : a;
            return {{x0, 0}, {x0, 1}, {x1, 1}, {x1, 0}};
        }
        case Method::Vertical: {
            float y0 = far ? 1 - a : 0, y1 = far ? 1 : a;
            return {{0, y0}, {0, y1}, {1, y1}, {1, y0}};
        }
        default: {
            FillSettings clamped = f;
            clamped.amount = a;
            std::vector<Vec2> out = RadialOutline(clamped);
            if (out.size() < 3) out.clear();
            return out;
        }
    }
}

void ImageFill::Populate(VertexHelper& vh, const Rect& rect, Vec4 uv, Color32 color, const FillSettings& fill) {
    std::vector<Vec2> outline = Outline(fill);
    if (outline.size() < 3) return;
    int first = vh.CurrentVertCount();
    for (Vec2 n : outline) {
        Vec3 position{rect.x + n.x * rect.width, rect.y + n.y * rect.height, 0};
        vh.AddVert(position, color, {Lerp(uv.x, uv.z, n.x), Lerp(uv.y, uv.w, n.y)});
    }
    // Keep the winding of a plain quad (clockwise) whichever way a pie sweeps.
    bool flip = IsRadial(fill.method) && !fill.clockwise;
    for (int i = 1; i + 1 < int(outline.size()); ++i) {
        if (flip)
            vh.AddTriangle(first, first + i + 1, first + i);
        else
            vh.AddTriangle(first, first + i, first + i + 1);
    }
}

bool ImageFill::Contains(const Rect& rect, const FillSettings& fill, Vec2 p) {
    if (!(rect.width > 0) || !(rect.height > 0)) return false;
    Vec2 n{(p.x - rect.x) / rect.width, (p.y - rect.y) / rect.height};
    if (!(n.x >= -kEps && n.x <= 1 + kEps && n.y >= -kEps && n.y <= 1 + kEps)) return false;
    float a = fill.amount;
    if (!(a > 0)) return false;
    if (a >= 1) return true;
    bool far = std::clamp(fill.origin, 0, 3) >= 1;
    switch (fill.method) {
        case Method::Horizontal: return far ? n.x >= 1 - a : n.x <= a;
        case Method::Vertical: return far ? n.y >= 1 - a : n.y <= a;
        default: {
            Sweep s = SweepOf(fill);
            Vec2 v = n - s.centre;
            if (v.Length() < kEps) return true;
            return Progress(s, std::atan2(double(v.y), double(v.x)) * 180 / kPi) <= std::abs(s.sweep) + kEps;
        }
    }
}

}  // namespace engine
