#pragma once

#include <array>
#include <string>

#include "engine/math/Quaternion.h"
#include "engine/math/Vector4.h"

namespace Engine {

/// A transform or projection of column vectors, stored column by column. All zero by default.
struct Matrix4x4 {
    std::array<Vector4, 4> Columns;

    static const Matrix4x4 Zero, Identity;

    constexpr Matrix4x4() = default;
    constexpr Matrix4x4(Vector4 column0, Vector4 column1, Vector4 column2, Vector4 column3)
        : Columns{column0, column1, column2, column3} {}

    float& operator()(int row, int column);
    float operator()(int row, int column) const;
    Vector4 Row(int row) const;
    /// Sixteen floats, column by column.
    const float* Data() const { return &Columns[0].x; }

    friend constexpr Vector4 operator*(const Matrix4x4& m, Vector4 v) {
        return m.Columns[0] * v.x + m.Columns[1] * v.y + m.Columns[2] * v.z + m.Columns[3] * v.w;
    }
    /// Applies `b` first, then `a`.
    friend constexpr Matrix4x4 operator*(const Matrix4x4& a, const Matrix4x4& b) {
        return {a * b.Columns[0], a * b.Columns[1], a * b.Columns[2], a * b.Columns[3]};
    }
    constexpr Matrix4x4& operator*=(const Matrix4x4& other) { return *this = *this * other; }
    /// As tolerant as the comparison of the columns.
    friend bool operator==(const Matrix4x4&, const Matrix4x4&) = default;

    /// With the perspective division.
    Vector3 MultiplyPoint(Vector3 point) const;
    /// For a matrix that does not project.
    constexpr Vector3 MultiplyPoint3x4(Vector3 point) const { return (*this * Vector4(point, 1.0f)).XYZ(); }
    constexpr Vector3 MultiplyVector(Vector3 vector) const { return (*this * Vector4(vector, 0.0f)).XYZ(); }

    constexpr Vector3 Position() const { return Columns[3].XYZ(); }
    Quaternion Rotation() const;
    /// The lengths of the axes; x is negative when the matrix mirrors.
    Vector3 LossyScale() const;
    float Determinant() const;
    /// All zero when there is none.
    Matrix4x4 Inverse() const;
    Matrix4x4 Transpose() const;
    std::string ToString() const;

    /// Scales, then rotates, then translates.
    static Matrix4x4 TRS(Vector3 position, Quaternion rotation, Vector3 scale);
    static Matrix4x4 Translate(Vector3 offset);
    static Matrix4x4 Rotate(Quaternion rotation);
    static Matrix4x4 Scale(Vector3 scale);
    /// Both projections look along -z and map the depth range to -1..1.
    static Matrix4x4 Perspective(float verticalDegrees, float aspect, float nearPlane, float farPlane);
    static Matrix4x4 Ortho(float left, float right, float bottom, float top, float nearPlane, float farPlane);
};

inline constexpr Matrix4x4 Matrix4x4::Zero{};
inline constexpr Matrix4x4 Matrix4x4::Identity{{1, 0, 0, 0}, {0, 1, 0, 0}, {0, 0, 1, 0}, {0, 0, 0, 1}};

} // namespace Engine
