#pragma once

#include "engine/math/Quat.h"

/// A 4×4 matrix that multiplies column vectors, stored by columns. The default is the identity.
struct Mat4 {
    Vec4 Columns[4] = {{1, 0, 0, 0}, {0, 1, 0, 0}, {0, 0, 1, 0}, {0, 0, 0, 1}};

    static const Mat4 Identity;

    /// Scales, then rotates, then translates.
    static Mat4 TRS(Vec3 position, Quat rotation, Vec3 scale = Vec3::One);
    static Mat4 Translate(Vec3 offset) { return TRS(offset, {}); }
    static Mat4 Rotate(Quat rotation) { return TRS({}, rotation); }
    static Mat4 Scale(Vec3 scale) { return TRS({}, {}, scale); }
    /// Projections look down -z and give depths of -1..1.
    static Mat4 Perspective(float verticalFov, float aspect, float near, float far);
    static Mat4 Orthographic(float left, float right, float bottom, float top, float near, float far);

    float& At(int row, int column) { return Columns[column][row]; }
    float At(int row, int column) const { return Columns[column][row]; }
    Vec4 Row(int row) const { return {Columns[0][row], Columns[1][row], Columns[2][row], Columns[3][row]}; }
    const float* Data() const { return &Columns[0].x; }

    bool operator==(const Mat4&) const = default;
    Vec4 operator*(Vec4 v) const { return Columns[0] * v.x + Columns[1] * v.y + Columns[2] * v.z + Columns[3] * v.w; }
    Mat4 operator*(const Mat4& b) const {
        return {{*this * b.Columns[0], *this * b.Columns[1], *this * b.Columns[2], *this * b.Columns[3]}};
    }
    Vec3 MultiplyPoint(Vec3 point) const { return (*this * Vec4(point, 1.f)).XYZ(); }
    Vec3 MultiplyVector(Vec3 vector) const { return (*this * Vec4(vector, 0.f)).XYZ(); }
    /// Multiplies and divides by w.
    Vec3 ProjectPoint(Vec3 point) const;

    /// All zeros when there is no inverse.
    Mat4 Inverse() const;
    Mat4 Transposed() const;
    float Determinant() const;
    Vec3 Translation() const { return Columns[3].XYZ(); }
    Quat Rotation() const;
    /// The lengths of the axes; a mirror shows as a negative x.
    Vec3 LossyScale() const;
};

inline constexpr Mat4 Mat4::Identity{};
