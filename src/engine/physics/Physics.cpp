/*
 * Answers sphere overlaps, rays and sphere sweeps from the collider index, and edits which layers
 * interact. A query brings the index up to date, takes candidates from its tree, tests each one
 * exactly and sorts what remains. The findings lie in one scratch vector shared by the queries, so
 * a span of them holds only until the next query starts, and the public functions copy what they
 * need before they return.
 */
#include "engine/physics/Physics.h"

#include "engine/core/Immortal.h"
#include "engine/physics/bullet/PhysicsWorld.h"

#include <algorithm>

namespace Engine {
namespace {

/// Metres; stands in for an endless ray.
constexpr float LongestSweep = 1e5f;

/// A collider that a query has found. An overlap uses only the distance of its hit.
struct Finding {
    RaycastHit Hit;
    int Id = 0;
};

struct QueryScratch {
    std::vector<Finding> Findings;
};

// Clearing keeps the vector's capacity, so a query allocates here only when it finds more than
// earlier ones did.
std::vector<Finding>& StartQuery() {
    PhysicsWorld::Get().Colliders.CatchUp();
    std::vector<Finding>& findings = Immortal<QueryScratch>().Findings;
    findings.clear();
    return findings;
}

// The id settles equal distances; without it their order would hang on the tree's layout.
std::span<const Finding> NearestFirst(std::vector<Finding>& findings) {
    std::ranges::sort(findings, {}, [](const Finding& finding) { return std::pair(finding.Hit.Distance, finding.Id); });
    return findings;
}

std::span<const Finding> Overlap(Vector3 center, float radius, LayerMask layers) {
    std::vector<Finding>& findings = StartQuery();
    // The negated test turns away a NaN radius as well as a negative one.
    if (!IsFinite(center) || !(radius >= 0.0f)) {
        return {};
    }
    const auto volume = btDbvtVolume::FromCR(ToBullet(center), radius);
    for (const ColliderProxy* proxy : PhysicsWorld::Get().Colliders.Near(volume)) {
        if (layers.Contains(proxy->Layer()) && proxy->OverlapsSphere(center, radius)) {
            // Measured to the centre, not the surface: a sphere of radius 1 at the origin that
            // touches a wide box centred 5 metres away gives 5.
            const float distance = Vector3::Distance(center, proxy->Center());
            findings.push_back({{proxy->Owner(), center, Vector3::Zero, distance}, proxy->Id()});
        }
    }
    return NearestFirst(findings);
}

std::span<const Finding> Sweep(const Ray& ray, float radius, float maxDistance, LayerMask layers) {
    std::vector<Finding>& findings = StartQuery();
    if (!IsFinite(ray.Origin) || !IsFinite(ray.Direction) || ray.Direction == Vector3::Zero || !(maxDistance > 0.0f) ||
        !(radius >= 0.0f)) {
        return {};
    }
    // The default of infinity becomes 100000 metres here, which keeps the ray's end point finite
    // for the tree.
    maxDistance = std::min(maxDistance, LongestSweep);
    for (const ColliderProxy* proxy : PhysicsWorld::Get().Colliders.Along(ray, radius, maxDistance)) {
        if (!layers.Contains(proxy->Layer())) {
            continue;
        }
        if (const auto hit = proxy->Sweep(ray, radius, maxDistance)) {
            findings.push_back({*hit, proxy->Id()});
        }
    }
    return NearestFirst(findings);
}

Ref<Collider> ColliderOf(const Finding& finding) {
    return finding.Hit.Collider;
}

// With 5 findings and room for 3 it writes the nearest 3; with 2 it returns 2 and leaves the third
// place as it was.
template <class Result, class Projection>
int Fill(std::span<Result> results, std::span<const Finding> findings, Projection projection) {
    const std::size_t count = std::min(results.size(), findings.size());
    std::ranges::transform(findings.first(count), results.begin(), projection);
    return static_cast<int>(count);
}

} // namespace

int Physics::OverlapSphere(Vector3 center, float radius, std::span<Ref<Collider>> results, LayerMask layers) {
    return Fill(results, Overlap(center, radius, layers), ColliderOf);
}

std::vector<Ref<Collider>> Physics::OverlapSphere(Vector3 center, float radius, LayerMask layers) {
    const auto findings = Overlap(center, radius, layers);
    std::vector<Ref<Collider>> results(findings.size());
    Fill(std::span(results), findings, ColliderOf);
    return results;
}

bool Physics::CheckSphere(Vector3 center, float radius, LayerMask layers) {
    return !Overlap(center, radius, layers).empty();
}

std::optional<RaycastHit> Physics::Raycast(const Ray& ray, float maxDistance, LayerMask layers) {
    const auto findings = Sweep(ray, 0.0f, maxDistance, layers);
    return findings.empty() ? std::nullopt : std::optional(findings.front().Hit);
}

int Physics::RaycastAll(const Ray& ray, float maxDistance, std::span<RaycastHit> results, LayerMask layers) {
    return SphereCastAll(ray, 0.0f, maxDistance, results, layers);
}

// Equal points give a distance of 0, which the sweep turns away, so nothing is found.
std::optional<RaycastHit> Physics::Linecast(Vector3 from, Vector3 to, LayerMask layers) {
    return Raycast(Ray(from, to - from), Vector3::Distance(from, to), layers);
}

int Physics::SphereCastAll(const Ray& ray, float radius, float maxDistance, std::span<RaycastHit> results,
                           LayerMask layers) {
    return Fill(results, Sweep(ray, radius, maxDistance, layers), &Finding::Hit);
}

void Physics::SetLayerInteractions(int layer, LayerMask others) {
    auto& interactions = PhysicsWorld::Get().Interactions;
    interactions.at(layer) = others;
    // Keeps the table symmetric: with layer 3 and others {3, 5}, row 3 becomes {3, 5}, row 5 gains
    // bit 3 and the remaining rows lose it.
    for (int other = 0; other < LayerMask::LayerCount; ++other) {
        interactions[other] &= ~LayerMask::Of(layer);
        if (others.Contains(other)) {
            interactions[other] |= LayerMask::Of(layer);
        }
    }
}

LayerMask Physics::LayerInteractions(int layer) {
    return PhysicsWorld::Get().Interactions.at(layer);
}

} // namespace Engine
