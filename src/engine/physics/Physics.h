#pragma once

#include "engine/math/LayerMask.h"
#include "engine/math/Ray.h"
#include "engine/physics/Collider.h"

#include <optional>
#include <span>
#include <vector>

namespace Engine {

/// Where a ray or a swept sphere meets a collider.
struct RaycastHit {
    Ref<Engine::Collider> Collider;
    Vector3 Point;
    Vector3 Normal;
    /// How far the ray or the sphere's centre has travelled, in metres.
    float Distance = 0.0f;
};

/// Spatial queries over all enabled colliders, triggers included, and the settings of the simulation.
///
/// A query sees every change made before it, also in the same frame. Results come nearest first, and in order of
/// creation among equals. The forms that fill a buffer keep the nearest that fit, give their number and do not
/// allocate.
namespace Physics {

/// Layer 2 is for what rays should pass through.
inline constexpr LayerMask DefaultRaycastLayers = ~LayerMask::Of(2);

/// Nearness is that of a collider's centre. A radius of 0 tests a point.
int OverlapSphere(Vector3 center, float radius, std::span<Ref<Collider>> results,
                  LayerMask layers = LayerMask::Everything);
std::vector<Ref<Collider>> OverlapSphere(Vector3 center, float radius, LayerMask layers = LayerMask::Everything);
bool CheckSphere(Vector3 center, float radius, LayerMask layers = LayerMask::Everything);

/// A ray does not hit a collider that it starts in.
std::optional<RaycastHit> Raycast(const Ray& ray, float maxDistance = Math::Infinity,
                                  LayerMask layers = DefaultRaycastLayers);
int RaycastAll(const Ray& ray, float maxDistance, std::span<RaycastHit> results,
               LayerMask layers = DefaultRaycastLayers);
std::optional<RaycastHit> Linecast(Vector3 from, Vector3 to, LayerMask layers = DefaultRaycastLayers);

/// Sweeps a sphere along the ray. What it overlaps at the start is a hit at distance 0.
int SphereCastAll(const Ray& ray, float radius, float maxDistance, std::span<RaycastHit> results,
                  LayerMask layers = DefaultRaycastLayers);

/// Says, for both sides, which layers `layer` collides with and raises trigger events with. At first all layers do.
void SetLayerInteractions(int layer, LayerMask others);
LayerMask LayerInteractions(int layer);

/// Metres per second squared.
inline constexpr Vector3 Gravity{0.0f, -9.81f, 0.0f};

} // namespace Physics
} // namespace Engine
