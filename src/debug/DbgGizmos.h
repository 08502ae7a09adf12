#pragma once

#include "framework/Vantreel.h"

/// Wire shapes for looking at positions, directions and volumes. Left out, a colour is white and an axis points up.
namespace Vantreel::DbgGizmos {

// Debug lines, which last for `duration` seconds of game time or else for the frame.

/// A cross of three lines.
void DebugPoint(Vector3 position, Color color, float scale = 1, float duration = 0, bool depthTest = true);
void DebugPoint(Vector3 position, float scale = 1, float duration = 0, bool depthTest = true);

void DebugBounds(const Bounds& bounds, Color color, float duration = 0, bool depthTest = true);
void DebugBounds(const Bounds& bounds, float duration = 0, bool depthTest = true);

void DebugLocalCube(const Transform& transform, Vector3 size, Color color, Vector3 center, float duration = 0,
                    bool depthTest = true);
void DebugLocalCube(const Transform& transform, Vector3 size, Vector3 center, float duration = 0,
                    bool depthTest = true);

void DebugLocalCube(const Matrix4x4& space, Vector3 size, Color color, Vector3 center, float duration = 0,
                    bool depthTest = true);
void DebugLocalCube(const Matrix4x4& space, Vector3 size, Vector3 center, float duration = 0, bool depthTest = true);

void DebugCircle(Vector3 position, Vector3 up, Color color, float radius = 1, float duration = 0,
                 bool depthTest = true);
void DebugCircle(Vector3 position, Vector3 up, float radius = 1, float duration = 0, bool depthTest = true);
void DebugCircle(Vector3 position, Color color, float radius = 1, float duration = 0, bool depthTest = true);
void DebugCircle(Vector3 position, float radius = 1, float duration = 0, bool depthTest = true);

void DebugWireSphere(Vector3 position, Color color, float radius = 1, float duration = 0, bool depthTest = true);
void DebugWireSphere(Vector3 position, float radius = 1, float duration = 0, bool depthTest = true);

void DebugCylinder(Vector3 start, Vector3 end, Color color, float radius = 1, float duration = 0,
                   bool depthTest = true);
void DebugCylinder(Vector3 start, Vector3 end, float radius = 1, float duration = 0, bool depthTest = true);

/// `direction` leads from the apex to the middle of the base; `angle` lies between it and the side, in degrees.
void DebugCone(Vector3 position, Vector3 direction, Color color, float angle = 45, float duration = 0,
               bool depthTest = true);
void DebugCone(Vector3 position, Vector3 direction, float angle = 45, float duration = 0, bool depthTest = true);
void DebugCone(Vector3 position, Color color, float angle = 45, float duration = 0, bool depthTest = true);
void DebugCone(Vector3 position, float angle = 45, float duration = 0, bool depthTest = true);

void DebugArrow(Vector3 position, Vector3 direction, Color color, float duration = 0, bool depthTest = true);
void DebugArrow(Vector3 position, Vector3 direction, float duration = 0, bool depthTest = true);

/// `start` and `end` are the tips.
void DebugCapsule(Vector3 start, Vector3 end, Color color, float radius = 1, float duration = 0, bool depthTest = true);
void DebugCapsule(Vector3 start, Vector3 end, float radius = 1, float duration = 0, bool depthTest = true);

// The same shapes as gizmo lines: for one frame, under the current gizmo matrix. The gizmo colour stays as it was.

void DrawPoint(Vector3 position, Color color, float scale = 1);
void DrawPoint(Vector3 position, float scale = 1);

void DrawBounds(const Bounds& bounds, Color color);
void DrawBounds(const Bounds& bounds);

void DrawLocalCube(const Transform& transform, Vector3 size, Color color, Vector3 center);
void DrawLocalCube(const Transform& transform, Vector3 size, Vector3 center);

void DrawLocalCube(const Matrix4x4& space, Vector3 size, Color color, Vector3 center);
void DrawLocalCube(const Matrix4x4& space, Vector3 size, Vector3 center);

void DrawCircle(Vector3 position, Vector3 up, Color color, float radius = 1);
void DrawCircle(Vector3 position, Vector3 up, float radius = 1);
void DrawCircle(Vector3 position, Color color, float radius = 1);
void DrawCircle(Vector3 position, float radius = 1);

void DrawCylinder(Vector3 start, Vector3 end, Color color, float radius = 1);
void DrawCylinder(Vector3 start, Vector3 end, float radius = 1);

void DrawCone(Vector3 position, Vector3 direction, Color color, float angle = 45);
void DrawCone(Vector3 position, Vector3 direction, float angle = 45);
void DrawCone(Vector3 position, Color color, float angle = 45);
void DrawCone(Vector3 position, float angle = 45);

void DrawArrow(Vector3 position, Vector3 direction, Color color);
void DrawArrow(Vector3 position, Vector3 direction);

void DrawCapsule(Vector3 start, Vector3 end, Color color, float radius = 1);
void DrawCapsule(Vector3 start, Vector3 end, float radius = 1);

/// The methods that can be called by name, one a line: their names or, with `includeInfo`, their signatures.
std::string MethodsOfType(const TypeInfo& type, bool includeInfo = false);
std::string MethodsOfObject(const Object& object, bool includeInfo = false);

} // namespace Vantreel::DbgGizmos
