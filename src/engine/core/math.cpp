/*
 * Builds, combines and inverts affine matrices and applies them to points and directions. Vectors
 * are treated as columns, so in a product the right-hand matrix acts first; RotateEuler and TRS
 * rely on this for their order.
 */
#include "engine/core/math.h"

namespace engine {

Mat4 Mat4::Translate(Vec3 t) {
    Mat4 r;
    r.m[3][0] = t.x, r.m[3][1] = t.y, r.m[3][2] = t.z;
    return r;
}

Mat4 Mat4::Scale(Vec3 s) {
    Mat4 r;
    r.m[0][0] = s.x, r.m[1][1] = s.y, r.m[2][2] = s.z;
    return r;
}

Mat4 Mat4::RotateEuler(Vec3 d) {
    float cx = std::cos(d.x * kDegToRad), sx = std::sin(d.x * kDegToRad);
    float cy = std::cos(d.y * kDegToRad), sy = std::sin(d.y * kDegToRad);
    float cz = std::cos(d.z * kDegToRad), sz = std::sin(d.z * kDegToRad);
    Mat4 rx, ry, rz;
    rx.m[1][1] = cx, rx.m[1][2] = sx, rx.m[2][1] = -sx, rx.m[2][2] = cx;
    ry.m[0][0] = cy, ry.m[0][2] = -sy, ry.m[2][0] = sy, ry.m[2][2] = cy;
    rz.m[0][0] = cz, rz.m[0][1] = sz, rz.m[1][0] = -sz, rz.m[1][1] = cz;
    return ry * rx * rz;
}

// Scale acts first, then rotation, then translation: with t (5, 0, 0), 90 degrees about z and
// scale 2, the point (1, 0, 0) becomes (2, 0, 0), then (0, 2, 0), then (5, 2, 0).
Mat4 Mat4::TRS(Vec3 t, Vec3 e, Vec3 s) { return Translate(t) * RotateEuler(e) * Scale(s); }

Mat4 Mat4::operator*(const Mat4& o) const {
    Mat4 r;
    for (int c = 0; c < 4; ++c)
        for (int row = 0; row < 4; ++row) {
            float v = 0;
            for (int k = 0; k < 4; ++k) v += m[k][row] * o.m[c][k];
            r.m[c][row] = v;
        }
    return r;
}

Vec3 Mat4::MultiplyPoint(Vec3 p) const {
    return {m[0][0] * p.x + m[1][0] * p.y + m[2][0] * p.z + m[3][0],
            m[0][1] * p.x + m[1][1] * p.y + m[2][1] * p.z + m[3][1],
            m[0][2] * p.x + m[1][2] * p.y + m[2][2] * p.z + m[3][2]};
}

// Leaves out column 3, so directions and offsets are not shifted by the translation.
Vec3 Mat4::MultiplyVector(Vec3 v) const {
    return {m[0][0] * v.x + m[1][0] * v.y + m[2][0] * v.z,
            m[0][1] * v.x + m[1][1] * v.y + m[2][1] * v.z,
            m[0][2] * v.x + m[1][2] * v.y + m[2][2] * v.z};
}

Mat4 Mat4::Inverse() const {
    // Inverse of the 3x3 part, then the translation.
    const float a = m[0][0], b = m[1][0], c = m[2][0];
    const float d = m[0][1], e = m[1][1], f = m[2][1];
    const float g = m[0][2], h = m[1][2], i = m[2][2];
    float det = a * (e * i - f * h) - b * (d * i - f * g) + c * (d * h - e * g);
    Mat4 r;
    // A matrix that flattens space, such as one with a zero scale on an axis, has no inverse; the
    // result is then identity.
    if (std::fabs(det) < 1e-12f) return r;
    float inv = 1.0f / det;
    r.m[0][0] = (e * i - f * h) * inv;
    r.m[1][0] = (c * h - b * i) * inv;
    r.m[2][0] = (b * f - c * e) * inv;
    r.m[0][1] = (f * g - d * i) * inv;
    r.m[1][1] = (a * i - c * g) * inv;
    r.m[2][1] = (c * d - a * f) * inv;
    r.m[0][2] = (d * h - e * g) * inv;
    r.m[1][2] = (b * g - a * h) * inv;
    r.m[2][2] = (a * e - b * d) * inv;
    Vec3 t{m[3][0], m[3][1], m[3][2]};
    // If q = A p + t, then p = inv(A) q - inv(A) t, so the new translation is the old one put
    // through the inverted 3x3 part and negated. That part of r must be filled in before this
    // call.
    Vec3 it = r.MultiplyVector(t);
    r.m[3][0] = -it.x, r.m[3][1] = -it.y, r.m[3][2] = -it.z;
    return r;
}

}  // namespace engine
