#pragma once

#include "engine/rendering/Geometry.h"

/// A world drawn bent, as a map seen from high up that curves away to its horizon. Each point is drawn higher (or,
/// with negative factors, lower) by the squares of its horizontal distances from the eye, each times its own factor.
/// Whatever stands over the world at a point, such as a label, is lifted by the same amount to stay on it.
namespace Engine::WorldCurvature {

/// How much higher a point at `offset` from the eye is drawn: offset.z² × factors.x + offset.x² × factors.y.
float LiftAt(Vector3 offset, Vector2 factors);

/// Where `point` is drawn when seen from `eye`.
Vector3 Bend(Vector3 point, Vector3 eye, Vector2 factors);

/// A drawing bends the world at its vertices only, and its large flat faces would cut straight through the curve.
/// This is `geometry` with each triangle that has an edge longer than `longestEdge` cut into a grid of like smaller
/// ones, which are short enough, up to `MostCuts` along an edge. Sub-meshes and the sides that face forward stay.
Geometry Divide(const Geometry& geometry, float longestEdge);
inline constexpr int MostCuts = 256;

} // namespace Engine::WorldCurvature
