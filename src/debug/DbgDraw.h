#pragma once

#include "framework/Vantreel.h"

namespace Engine {
class Collider;
} // namespace Engine

/// Shapes and text over the game, for a developer's eyes. A duration is in seconds of game time; without one, a shape
/// lasts for the frame. Flat shapes lie in their local x-z plane, and the axis of round ones is their local y.
namespace Vantreel::DbgDraw {

/// Nothing is drawn until this is set, though requests expire all the same.
inline bool GameViewEnabled = false;

/// The same for an editor's view of the scene. Every camera of this engine counts as a game camera.
inline bool SceneViewEnabled = false;

void Line(Vector3 pt0, Vector3 pt1, Color color, float duration = 0);
void Ray(const Engine::Ray& ray, float length, Color color, float duration = 0);

void Quad(Vector3 position, Engine::Quaternion rotation, Vector3 scale, Color color, float duration = 0);
void WireQuad(Vector3 position, Engine::Quaternion rotation, Vector3 scale, Color color, float duration = 0);
void Cube(Vector3 position, Engine::Quaternion rotation, Vector3 scale, Color color, float duration = 0);
void WireCube(Vector3 position, Engine::Quaternion rotation, Vector3 scale, Color color, float duration = 0);

/// A sector is centred on its local z axis.
void Circle(Vector3 position, Engine::Quaternion rotation, float radius, Color color, float duration = 0);
void Circle(Vector3 position, Engine::Quaternion rotation, float radius, Color innerColor, Color outerColor,
            float duration = 0);
void CircleSector(Vector3 position, Engine::Quaternion rotation, float degree, float radius, Color color,
                  float duration = 0);
void CircleSector(Vector3 position, Engine::Quaternion rotation, float degree, float radius, Color innerColor,
                  Color outerColor, float duration = 0);
void Donut(Vector3 position, Engine::Quaternion rotation, float innerRadius, Color innerColor, float outerRadius,
           Color outerColor, float duration = 0);
void DonutSector(Vector3 position, Engine::Quaternion rotation, float degree, float innerRadius, Color innerColor,
                 float outerRadius, Color outerColor, float duration = 0);
void WireCircle(Vector3 position, Engine::Quaternion rotation, float radius, Color color, float duration = 0);

/// `position` is at half the height. The ends are open.
void Cone(Vector3 position, Engine::Quaternion rotation, float radius, float height, Color color, float duration = 0);
void Pyramid(Vector3 position, Engine::Quaternion rotation, float radius, float height, Color color,
             float duration = 0);
void Cylinder(Vector3 position, Engine::Quaternion rotation, float radius, float height, Color color,
              float duration = 0);

void Sphere(Vector3 position, float radius, Color color, float duration = 0);

/// 50 metres out along the ray through the screen pixel `position`.
void ScreenSphere(Vector2 position, float radius, Color color, float duration = 0);

/// The three axes in red, green and blue.
void Matrix(const Matrix4x4& matrix, float duration = 0);
void Quaternion(Vector3 position, Engine::Quaternion rotation, float duration = 0);

/// Text keeps its size on screen. Only characters below 256 are drawn.
void WorldText(std::string text, Vector3 position, float duration = 0);
void WorldText(std::string text, Vector3 position, Vector3 scale, Color color, float duration = 0);

/// `position` is in the viewport, from (0, 0) at the bottom left to (1, 1).
void ScreenText(std::string text, Vector2 position, float duration = 0);
void ScreenText(std::string text, Vector2 position, Vector2 scale, Color color, float duration = 0);
void ScreenText(std::string text, Vector2 position, Vector2 scale, Color color, Vector2 alignment, float duration = 0);

/// These are accepted and draw nothing; `DbgGizmos` has a wire sphere.
inline void WireSphere(Vector3 /*position*/, float /*radius*/, Color, float /*duration*/ = 0) {}
inline void WireSphere(Vector3 /*position*/, Engine::Quaternion, float /*radius*/, Color, float /*duration*/ = 0) {}
inline void Collider(const Engine::Collider&, Color, float /*duration*/ = 0) {}

} // namespace Vantreel::DbgDraw
