#pragma once

#include "framework/Vantreel.h"

namespace Vantreel {

/// Shapes with a rotation, as gizmo lines.
namespace ShapeGizmos {

/// Around the rotated forward axis. `radius` is the length of its side and `arc` its whole opening, in degrees.
void DrawWireCone(Vector3 origin, Quaternion rotation, float radius, float arc, int lines = 4, int segments = 32);

/// The three axes in red, green and blue. It leaves the gizmo colour blue.
void DrawQuaternion(Vector3 position, Quaternion rotation);

/// Accepted, and draws nothing.
inline void DrawRotation(const Transform&, float /*size*/ = 1) {}

} // namespace ShapeGizmos

/// Shapes that an editor would let the mouse grab. Without one they draw nothing.
namespace ShapeHandles {

inline void DrawWireCube(Vector3 /*position*/, Quaternion, Vector3 /*size*/) {}
inline void DrawWireCone(Vector3 /*origin*/, Quaternion, float /*radius*/, float /*arc*/, int /*lines*/ = 4,
                         int /*segments*/ = 32) {}

} // namespace ShapeHandles

} // namespace Vantreel
