#pragma once

#include <span>

#include "engine/math/Color.h"
#include "engine/math/Matrix4x4.h"

namespace Engine {

struct DebugLine {
    Vector3 From;
    Vector3 To;
    Color Tint = Color::White;
    /// In seconds of game time; 0 is one frame.
    float Duration = 0;
    bool TestsDepth = true;
};

/// Lines in the world for a developer's eyes. They are always recorded, and the main camera draws them while shown.
namespace DebugLines {

void Draw(Vector3 from, Vector3 to, Color color = Color::White, float duration = 0, bool testsDepth = true);
void DrawRay(Vector3 from, Vector3 direction, Color color = Color::White, float duration = 0, bool testsDepth = true);
/// Oldest first.
std::span<const DebugLine> Live();

bool AreShown();
void SetShown(bool areShown);

/// For the render loop: draws the lines into the current view, and lets a frame pass for them.
void Render();
void Age(float seconds);

} // namespace DebugLines

/// One-frame debug lines with a current colour and a current placement.
struct Gizmos {
    static inline Engine::Color Color = Engine::Color::White;
    static inline Matrix4x4 Matrix = Matrix4x4::Identity;

    static void DrawLine(Vector3 from, Vector3 to);
    static void DrawRay(Vector3 from, Vector3 direction) { DrawLine(from, from + direction); }
};

} // namespace Engine
