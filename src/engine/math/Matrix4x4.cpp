/*
 * Builds transforms from rotated axes and leaves determinants, inverses and projections to glm.
 * Both matrix types hold sixteen floats column by column, so a bit cast carries one into the other
 * without reordering. TRS is the base of Translate, Rotate and Scale, while Rotation and
 * LossyScale read those parts back from the columns.
 */
#include "engine/math/Matrix4x4.h"

#include <bit>

#include <glm/gtc/matrix_transform.hpp>

namespace Engine {
namespace {

glm::mat4 ToGlm(const Matrix4x4& matrix) {
    return std::bit_cast<glm::mat4>(matrix);
}

Matrix4x4 FromGlm(const glm::mat4& matrix) {
    return std::bit_cast<Matrix4x4>(matrix);
}

} // namespace

// A bad column throws `std::out_of_range`; the row goes to Vector4's own indexing unchecked here.
float& Matrix4x4::operator()(int row, int column) {
    return Columns.at(column)[row];
}

float Matrix4x4::operator()(int row, int column) const {
    return Columns.at(column)[row];
}

Vector4 Matrix4x4::Row(int row) const {
    return {Columns[0][row], Columns[1][row], Columns[2][row], Columns[3][row]};
}

Vector3 Matrix4x4::MultiplyPoint(Vector3 point) const {
    // The 1 lets the translation take part. Under Perspective, w becomes -z, so a point at z = -2
    // is divided by 2.
    const Vector4 projected = *this * Vector4(point, 1.0f);
    return projected.XYZ() / projected.w;
}

// The x column is ignored, so a mirrored x axis does not disturb the result.
Quaternion Matrix4x4::Rotation() const {
    return Quaternion::LookRotation(Columns[2].XYZ(), Columns[1].XYZ());
}

Vector3 Matrix4x4::LossyScale() const {
    // The columns cannot tell which axis was mirrored, so x takes the sign: a scale of (1, -2, 1)
    // reads back as (-1, 2, 1).
    return {Columns[0].XYZ().Magnitude() * Math::Sign(Determinant()), Columns[1].XYZ().Magnitude(),
            Columns[2].XYZ().Magnitude()};
}

float Matrix4x4::Determinant() const {
    return glm::determinant(ToGlm(*this));
}

Matrix4x4 Matrix4x4::Inverse() const {
    // Projections with a distant far plane lose most of their digits when inverted in single precision.
    const glm::dmat4 precise(ToGlm(*this));
    // Only a determinant of exactly 0 gives `Zero`; a nearly singular matrix is still inverted,
    // with very large elements.
    return glm::determinant(precise) == 0.0 ? Zero : FromGlm(glm::mat4(glm::inverse(precise)));
}

Matrix4x4 Matrix4x4::Transpose() const {
    return FromGlm(glm::transpose(ToGlm(*this)));
}

Matrix4x4 Matrix4x4::TRS(Vector3 position, Quaternion rotation, Vector3 scale) {
    return {Vector4(rotation * Vector3::Right * scale.x), Vector4(rotation * Vector3::Up * scale.y),
            Vector4(rotation * Vector3::Forward * scale.z), Vector4(position, 1.0f)};
}

Matrix4x4 Matrix4x4::Translate(Vector3 offset) {
    return TRS(offset, Quaternion::Identity, Vector3::One);
}

Matrix4x4 Matrix4x4::Rotate(Quaternion rotation) {
    return TRS(Vector3::Zero, rotation, Vector3::One);
}

Matrix4x4 Matrix4x4::Scale(Vector3 scale) {
    return TRS(Vector3::Zero, Quaternion::Identity, scale);
}

Matrix4x4 Matrix4x4::Perspective(float verticalDegrees, float aspect, float nearPlane, float farPlane) {
    return FromGlm(glm::perspectiveRH_NO(verticalDegrees * Math::Deg2Rad, aspect, nearPlane, farPlane));
}

Matrix4x4 Matrix4x4::Ortho(float left, float right, float bottom, float top, float nearPlane, float farPlane) {
    return FromGlm(glm::orthoRH_NO(left, right, bottom, top, nearPlane, farPlane));
}

} // namespace Engine
