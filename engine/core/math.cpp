/*
 * Builds, combines and inverts affine transforms. Each result starts as the identity and only its
 * upper three rows are written, which keeps the last row at 0 0 0 1. That fixed row is what lets
 * the product and the inverse skip part of the full 4x4 work.
 */
#include "engine/core/math.h"

namespace eng {

Mat4 Mat4::trs(Vec3 t, Vec3 e, Vec3 s) {
    if (e.x == 0 && e.y == 0) {
        // The 2D case: a turn about z only (or none), without the other four sines and cosines.
        const float cz = e.z == 0 ? 1.0f : std::cos(e.z * kDeg2Rad), sz = e.z == 0 ? 0.0f : std::sin(e.z * kDeg2Rad);
        Mat4 r;
        // Scale multiplies whole columns, so it acts before the turn: with 90 degrees and an x
        // scale of 2, the point (1, 0) lands at about (0, 2) plus t.
        r.at(0, 0) = cz * s.x, r.at(0, 1) = -sz * s.y, r.at(0, 2) = 0, r.at(0, 3) = t.x;
        r.at(1, 0) = sz * s.x, r.at(1, 1) = cz * s.y, r.at(1, 2) = 0, r.at(1, 3) = t.y;
        r.at(2, 0) = 0, r.at(2, 1) = 0, r.at(2, 2) = s.z, r.at(2, 3) = t.z;
        return r;
    }
    const float cx = std::cos(e.x * kDeg2Rad), sx = std::sin(e.x * kDeg2Rad);
    const float cy = std::cos(e.y * kDeg2Rad), sy = std::sin(e.y * kDeg2Rad);
    const float cz = std::cos(e.z * kDeg2Rad), sz = std::sin(e.z * kDeg2Rad);
    // R = Ry * Rx * Rz
    const float r00 = cy * cz + sy * sx * sz, r01 = -cy * sz + sy * sx * cz, r02 = sy * cx;
    const float r10 = cx * sz, r11 = cx * cz, r12 = -sx;
    const float r20 = -sy * cz + cy * sx * sz, r21 = sy * sz + cy * sx * cz, r22 = cy * cx;
    Mat4 r;
    r.at(0, 0) = r00 * s.x, r.at(0, 1) = r01 * s.y, r.at(0, 2) = r02 * s.z, r.at(0, 3) = t.x;
    r.at(1, 0) = r10 * s.x, r.at(1, 1) = r11 * s.y, r.at(1, 2) = r12 * s.z, r.at(1, 3) = t.y;
    r.at(2, 0) = r20 * s.x, r.at(2, 1) = r21 * s.y, r.at(2, 2) = r22 * s.z, r.at(2, 3) = t.z;
    return r;
}

Mat4 Mat4::operator*(const Mat4& o) const {
    Mat4 r;
    for (int row = 0; row < 3; ++row) {
        for (int col = 0; col < 4; ++col) {
            float v = at(row, 0) * o.at(0, col) + at(row, 1) * o.at(1, col) + at(row, 2) * o.at(2, col);
            // The last row of o is 0 0 0 1, so this matrix's own translation enters the fourth
            // column only.
            if (col == 3) v += at(row, 3);
            r.at(row, col) = v;
        }
    }
    return r;
}

Mat4 Mat4::inverse() const {
    // Inverse of the 3x3 part, then the translation.
    const float a = at(0, 0), b = at(0, 1), c = at(0, 2);
    const float d = at(1, 0), e = at(1, 1), f = at(1, 2);
    const float g = at(2, 0), h = at(2, 1), i = at(2, 2);
    // Cofactors of the first row, used both for the determinant and as the first column of the
    // inverse.
    const float A = e * i - f * h, B = -(d * i - f * g), C = d * h - e * g;
    float det = a * A + b * B + c * C;
    Mat4 r;
    // The test is on volume, not on one axis: a uniform scale of 0.00005 has a determinant of
    // 1.25e-13 and gives the identity.
    if (std::fabs(det) < 1e-12f) return r;  // degenerate (zero scale): identity is the least surprising answer
    const float inv = 1.0f / det;
    r.at(0, 0) = A * inv, r.at(0, 1) = -(b * i - c * h) * inv, r.at(0, 2) = (b * f - c * e) * inv;
    r.at(1, 0) = B * inv, r.at(1, 1) = (a * i - c * g) * inv, r.at(1, 2) = -(a * f - c * d) * inv;
    r.at(2, 0) = C * inv, r.at(2, 1) = -(a * h - b * g) * inv, r.at(2, 2) = (a * e - b * d) * inv;
    // The translation is undone after the turn and scale: for a scale of 2 and a shift of 10 in x,
    // the inverse scales by 0.5 and shifts by -5.
    const Vec3 t = translation();
    for (int row = 0; row < 3; ++row)
        r.at(row, 3) = -(r.at(row, 0) * t.x + r.at(row, 1) * t.y + r.at(row, 2) * t.z);
    return r;
}

}  // namespace eng
