/*
 * Builds transform and projection matrices and takes them apart again. Projections, inverses and
 * determinants go through glm, the last two in double precision before being narrowed to float.
 * Both sides store columns, so the conversions copy without transposing.
 */
#include "engine/math/Mat4.h"

#include <glm/gtc/matrix_transform.hpp>
#include <glm/gtc/type_ptr.hpp>

namespace {

// Reads sixteen floats in a row, so Columns must stay tightly packed.
glm::dmat4 ToGlm(const Mat4& m) { return glm::make_mat4(m.Data()); }

Mat4 FromGlm(const glm::mat4& m) {
    Mat4 result;
    for (int column = 0; column < 4; ++column)
        result.Columns[column] = {m[column].x, m[column].y, m[column].z, m[column].w};
    return result;
}

} // namespace

Mat4 Mat4::TRS(Vec3 position, Quat q, Vec3 scale) {
    // These formulas hold only for a unit quaternion. For 90 degrees about y, `yy` and `wy` are
    // both 1, so the first column becomes (0, 0, -1).
    const float xx = 2 * q.x * q.x, yy = 2 * q.y * q.y, zz = 2 * q.z * q.z;
    const float xy = 2 * q.x * q.y, xz = 2 * q.x * q.z, yz = 2 * q.y * q.z;
    const float wx = 2 * q.w * q.x, wy = 2 * q.w * q.y, wz = 2 * q.w * q.z;
    return {{Vec4(1 - yy - zz, xy + wz, xz - wy, 0) * scale.x, Vec4(xy - wz, 1 - xx - zz, yz + wx, 0) * scale.y,
             Vec4(xz + wy, yz - wx, 1 - xx - yy, 0) * scale.z, Vec4(position, 1)}};
}

Mat4 Mat4::Perspective(float verticalFov, float aspect, float near, float far) {
    return FromGlm(glm::perspectiveRH_NO(verticalFov * Math::DegToRad, aspect, near, far));
}

Mat4 Mat4::Orthographic(float left, float right, float bottom, float top, float near, float far) {
    return FromGlm(glm::orthoRH_NO(left, right, bottom, top, near, far));
}

Vec3 Mat4::ProjectPoint(Vec3 point) const {
    const Vec4 projected = *this * Vec4(point, 1.f);
    return projected.w == 0.f ? Vec3::Zero : projected.XYZ() / projected.w;
}

Mat4 Mat4::Inverse() const {
    const glm::dmat4 m = ToGlm(*this);
    // Only a determinant of exactly zero counts as having no inverse; a nearly singular matrix
    // still yields very large entries.
    return FromGlm(glm::determinant(m) == 0.0 ? glm::dmat4(0.0) : glm::inverse(m));
}

Mat4 Mat4::Transposed() const { return {{Row(0), Row(1), Row(2), Row(3)}}; }

float Mat4::Determinant() const { return float(glm::determinant(ToGlm(*this))); }

// Uses only the directions of the z and y columns, so positive scale drops out. The x column is
// ignored, which leaves a mirror for LossyScale to report.
Quat Mat4::Rotation() const { return Quat::LookRotation(Columns[2].XYZ(), Columns[1].XYZ()); }

Vec3 Mat4::LossyScale() const {
    const Vec3 x = Columns[0].XYZ(), y = Columns[1].XYZ(), z = Columns[2].XYZ();
    // The triple product is negative when the axes are mirrored. When an axis has collapsed it is
    // 0, which Sign counts as positive.
    return {x.Length() * Math::Sign(Dot(Cross(x, y), z)), y.Length(), z.Length()};
}
