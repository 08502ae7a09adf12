/*
 * Does plane arithmetic on x and z alone. Height is dropped on the way in from a `Vector3` and
 * comes back as 0, so a round trip flattens the point.
 */
#pragma once

#include "engine/math/Vector3.h"
#include "framework/Vantreel.h"

namespace Vantreel {

/// A point or direction on the ground plane.
struct VectorXZ {
    float x = 0.0f;
    float z = 0.0f;

    static constexpr float kEpsilon = 1e-5f;
    // Only declared here, since the type is still incomplete inside its own body; the definitions
    // follow the struct.
    static const VectorXZ Invalid, zero;

    constexpr VectorXZ() = default;
    constexpr VectorXZ(float x, float z) : x(x), z(z) {}
    constexpr explicit VectorXZ(Vector3 vector) : x(vector.x), z(vector.z) {}

    constexpr operator Vector3() const { return {x, 0.0f, z}; }

    // Comparing squares spares the root: (3, 4) gives 25 here and 5 from `Magnitude`.
    constexpr float SqrMagnitude() const { return x * x + z * z; }
    float Magnitude() const { return std::sqrt(SqrMagnitude()); }
    /// Unlike the engine's vectors, zero gives NaN.
    VectorXZ Normalized() const { return *this * (1.0f / Magnitude()); }

    friend constexpr VectorXZ operator+(VectorXZ a, VectorXZ b) { return {a.x + b.x, a.z + b.z}; }
    friend constexpr VectorXZ operator-(VectorXZ a, VectorXZ b) { return {a.x - b.x, a.z - b.z}; }
    friend constexpr VectorXZ operator*(VectorXZ v, float factor) { return {v.x * factor, v.z * factor}; }
    friend constexpr VectorXZ operator*(float factor, VectorXZ v) { return v * factor; }
    friend constexpr VectorXZ operator/(VectorXZ v, float divisor) { return {v.x / divisor, v.z / divisor}; }
    /// Exact.
    friend constexpr bool operator==(VectorXZ, VectorXZ) = default;
};

// Infinity equals itself, so `== Invalid` works, which NaN would not allow. Subtracting it from
// itself does give NaN.
inline constexpr VectorXZ VectorXZ::Invalid{Math::Infinity, Math::Infinity};
inline constexpr VectorXZ VectorXZ::zero{};

} // namespace Vantreel
