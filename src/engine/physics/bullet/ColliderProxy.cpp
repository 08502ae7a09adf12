/*
 * Builds a collision shape of the library from a collider's settings, places it in the world, and
 * answers overlap and sweep tests against it. Notices of change do little more than queue the
 * proxy at its index. Reshape takes over scale, form and body, and Place, which needs the shape
 * from it, works out the position and the box. The tests read what those two have stored and need
 * a shape that is not null. Two round shapes are compared by the distance of their core lines,
 * other pairs by the library's search for the closest points, on a mesh triangle by triangle.
 */
#include "engine/physics/bullet/ColliderProxy.h"

#include "engine/physics/Rigidbody.h"
#include "engine/physics/bullet/ColliderIndex.h"
#include "engine/rendering/Mesh.h"

#include <BulletCollision/CollisionShapes/btTriangleShape.h>
#include <BulletCollision/NarrowPhaseCollision/btGjkEpa2.h>
#include <BulletCollision/NarrowPhaseCollision/btRaycastCallback.h>

namespace Engine {
namespace {

/// Metres by which a box's edges are rounded. The library's contacts and sweeps need some.
constexpr float BoxMargin = 0.01f;
/// Metres. Flat boxes and point-like spheres are given this much body.
constexpr float SmallestExtent = 0.002f;
/// Metres by which the tested stretch of a sweep reaches beyond a collider's bounds.
constexpr float SweepLeadIn = 0.1f;

bool AreWithin(const Segment& a, const Segment& b, float distance) {
    const auto [alongA, alongB] = ClosestParameters(a, b);
    // Comparing squares spares a root, and equality counts as touching: cores 1 apart with two
    // radii of 0.5 are within reach.
    return (a.PointAt(alongA) - b.PointAt(alongB)).SqrMagnitude() <= distance * distance;
}

bool Touch(const btConvexShape& a, const btTransform& placementA, const btConvexShape& b,
           const btTransform& placementB) {
    // The distance is that of the shapes without their margins; a round shape's margin is its radius.
    btGjkEpaSolver2::sResults result;
    // The solver gives no distance both when the shapes without their margins penetrate and when
    // it fails. The status tells the two apart, and a failure counts as not touching.
    if (!btGjkEpaSolver2::Distance(&a, placementA, &b, placementB, btVector3(1.0f, 0.0f, 0.0f), result)) {
        return result.status == btGjkEpaSolver2::sResults::Penetrating;
    }
    // Adding the margins brings back the full shapes: two spheres of radius 0.5 are mere points to
    // the solver, so they touch while their centres are up to 1 apart.
    return result.distance <= a.getMargin() + b.getMargin();
}

/// Tests the triangles of a mesh against a convex shape that is placed in the mesh's space.
class TriangleOverlap final : public btTriangleCallback {
public:
    TriangleOverlap(const btConvexShape& convex, const btTransform& placement)
        : _Convex(convex), _Placement(placement) {}

    bool Found() const { return _Found; }

    void processTriangle(btVector3* corners, int, int) override {
        btTriangleShape triangle(corners[0], corners[1], corners[2]);
        // A new triangle shape has a default margin, which Touch would add to the reach, so that
        // contacts were found before the surface is met.
        triangle.setMargin(0.0f);
        // The library goes on handing over triangles after a hit, so the short circuit spares the
        // remaining tests.
        _Found = _Found || Touch(triangle, btTransform::getIdentity(), _Convex, _Placement);
    }

private:
    const btConvexShape& _Convex;
    btTransform _Placement;
    bool _Found = false;
};

/// A hit as a share of the tested stretch.
struct StretchHit {
    float Fraction;
    btVector3 Point;
    btVector3 Normal;
};

std::optional<StretchHit> CastRay(btCollisionObject& target, const btTransform& from, const btTransform& to) {
    btCollisionWorld::ClosestRayResultCallback result(from.getOrigin(), to.getOrigin());
    result.m_flags = btTriangleRaycastCallback::kF_UseGjkConvexCastRaytest;
    btCollisionWorld::rayTestSingle(from, to, &target, target.getCollisionShape(), target.getWorldTransform(), result);
    if (!result.hasHit()) {
        return std::nullopt;
    }
    return StretchHit{result.m_closestHitFraction, result.m_hitPointWorld, result.m_hitNormalWorld};
}

// The sphere moves without turning, as Sweep gives both transforms the identity rotation. The
// fraction tells where its centre stops, while the point lies where it meets the target.
std::optional<StretchHit> CastSphere(btCollisionObject& target, const btTransform& from, const btTransform& to,
                                     float radius) {
    const btSphereShape sphere(radius);
    btCollisionWorld::ClosestConvexResultCallback result(from.getOrigin(), to.getOrigin());
    btCollisionWorld::objectQuerySingle(&sphere, from, to, &target, target.getCollisionShape(),
                                        target.getWorldTransform(), result, 0.0f);
    if (!result.hasHit()) {
        return std::nullopt;
    }
    return StretchHit{result.m_closestHitFraction, result.m_hitPointWorld, result.m_hitNormalWorld};
}

} // namespace

ColliderProxy::ColliderProxy(Collider& owner, ColliderIndex& index)
    : _Owner(owner),
      _Object(owner.GetSceneObject()),
      _Index(index),
      _Transform(&owner.GetTransform()),
      _Handle(owner),
      _Id(owner.InstanceId()) {}

// Marks the shape itself as stale, so that NeedsNewShape holds even at an unchanged scale, until
// Reshape clears the mark.
void ColliderProxy::Invalidate() {
    _IsInvalid = true;
    _Index.Queue(*this);
}

// Leaves out the mark that Invalidate sets: a move or turn needs just a new placement, and
// NeedsNewShape notices a changed scale by itself.
void ColliderProxy::TransformMoved() {
    _Index.Queue(*this);
}

void ColliderProxy::TransformReplaced(Transform& replacement) {
    _Transform = &replacement;
    _Index.Queue(*this);
}

bool ColliderProxy::Overlaps(const ColliderProxy& other) const {
    if (!Intersect(_Volume, other._Volume)) {
        return false;
    }
    if (_Round && other._Round) {
        return AreWithin(_Core, other._Core, _Round->Radius + other._Round->Radius);
    }
    if (other.IsConvex()) {
        return OverlapsConvex(static_cast<const btConvexShape&>(*other._Shape), other._Placement);
    }
    // Here the other is a mesh, so the roles are swapped. The second call then has a convex shape
    // as its other, which ends the recursion after one level.
    return IsConvex() && other.Overlaps(*this);
}

bool ColliderProxy::OverlapsSphere(Vector3 center, float radius) const {
    if (_Round) {
        // A sphere is a core line without length, both ends at its centre.
        return AreWithin(_Core, {center, center}, _Round->Radius + radius);
    }
    return OverlapsConvex(btSphereShape(radius), ToBullet(center, Quaternion::Identity));
}

std::optional<RaycastHit> ColliderProxy::Sweep(const Ray& ray, float radius, float maxDistance) const {
    // A start in touch is settled before any cast: a sphere reports a hit at distance 0, with its
    // own centre as the point and a normal against the ray, while a ray finds nothing.
    if (OverlapsSphere(ray.Origin, radius)) {
        return radius > 0.0f ? std::optional(RaycastHit{_Owner, ray.Origin, -ray.Direction, 0.0f}) : std::nullopt;
    }

    // The library's error grows with the length of a cast, so only the stretch near the collider is cast.
    Bounds reach = WorldBounds();
    reach.Expand(2.0f * (radius + SweepLeadIn));
    const std::optional<float> entry = reach.IntersectRay(ray);
    if (!entry || *entry >= maxDistance) {
        return std::nullopt;
    }
    const float start = std::max(*entry, 0.0f);
    // No straight way through the enlarged box is longer than its diagonal, so the stretch passes
    // the whole collider. With an entry at 100, a diagonal of 4 and a limit of 1000, the cast runs
    // from 100 to 104, and a fraction of 0.25 becomes the distance 101.
    const float end = std::min(start + reach.Size().Magnitude(), maxDistance);
    const btTransform from = ToBullet(ray.GetPoint(start), Quaternion::Identity);
    const btTransform to = ToBullet(ray.GetPoint(end), Quaternion::Identity);

    btCollisionObject target;
    target.setCollisionShape(_Shape.get());
    target.setWorldTransform(_Placement);
    const auto hit = radius > 0.0f ? CastSphere(target, from, to, radius) : CastRay(target, from, to);
    if (!hit) {
        return std::nullopt;
    }
    return RaycastHit{_Owner, FromBullet(hit->Point), FromBullet(hit->Normal).Normalized(),
                      Math::Lerp(start, end, hit->Fraction)};
}

bool ColliderProxy::NeedsNewShape() const {
    return _IsInvalid || _Transform->WorldScale() != _Scale;
}

void ColliderProxy::Reshape() {
    _Scale = _Transform->WorldScale();
    const ColliderShape shape = _Owner.ShapeAt(_Scale);
    _LocalCenter = shape.Center;
    _LocalRotation = shape.Rotation;
    // Just the overload for round forms sets this again. A collider that has turned into a box
    // must not keep it, or Overlaps would compare stale cores.
    _Round.reset();
    // The old shape goes before MakeShape replaces _Triangles, to which a mesh shape holds a bare
    // pointer. Obstacles in Dynamics point at the shape too, so ShapeLeaving has to be told before
    // this runs.
    _Shape.reset();
    if (IsFinite(_Scale)) {
        _Shape = std::visit([this](const auto& form) { return MakeShape(form); }, shape.Form);
    }

    const Ref<Rigidbody> body = _Owner.AttachedRigidbody();
    _Body = body && body->IsActiveAndEnabled() ? body.Get() : nullptr;
    _BodyId = _Body ? _Body->InstanceId() : 0;
    _IsTrigger = _Owner.IsTrigger();
    _IsInvalid = false;
}

std::unique_ptr<btCollisionShape> ColliderProxy::MakeShape(const ColliderShape::Round& round) {
    _Round = round;
    // Raises the library's shape to the smallest extent, while _Round keeps the radius as given
    // for the test between two round shapes.
    _InnerRadius = std::max(round.Radius, SmallestExtent);
    if (round.HalfLength == 0.0f) {
        return std::make_unique<btSphereShape>(_InnerRadius);
    }
    // The library wants the length between the centres of the two caps, so a HalfLength of 0.5 is
    // passed as 1.
    return std::make_unique<btCapsuleShape>(_InnerRadius, 2.0f * round.HalfLength);
}

std::unique_ptr<btCollisionShape> ColliderProxy::MakeShape(const ColliderShape::Box& box) {
    const Vector3 halfSize = Vector3::Max(box.HalfSize, Vector3::One * SmallestExtent);
    _InnerRadius = std::min({halfSize.x, halfSize.y, halfSize.z});
    auto shape = std::make_unique<btBoxShape>(ToBullet(halfSize));
    // The margin is taken from the inside of the box, whose outer size stays. The limit of half
    // the inner radius leaves a core within it: a half thickness of 0.002 gets a margin of 0.001,
    // one of 0.5 gets 0.01.
    shape->setMargin(std::min(BoxMargin, 0.5f * _InnerRadius));
    return shape;
}

std::unique_ptr<btCollisionShape> ColliderProxy::MakeShape(const ColliderShape::Surface& surface) {
    if (!surface.Source) {
        return nullptr;
    }
    const Geometry& geometry = surface.Source->Shape();
    const auto corner = [&](int index) { return ToBullet(Vector3::Scale(geometry.Vertices.at(index), surface.Scale)); };
    _Triangles = std::make_unique<btTriangleMesh>();
    for (const std::vector<int>& indices : geometry.SubMeshes) {
        // Adding to the index instead of subtracting from the unsigned size avoids a wrap on short
        // lists. Leftover indices are dropped: of 7, the first 6 make two triangles.
        for (std::size_t first = 0; first + 2 < indices.size(); first += 3) {
            _Triangles->addTriangle(corner(indices[first]), corner(indices[first + 1]), corner(indices[first + 2]));
        }
    }
    if (_Triangles->getNumTriangles() == 0) {
        return nullptr;
    }
    // The shape keeps a pointer to the triangles and no copy, so _Triangles has to outlive it.
    return std::make_unique<btBvhTriangleMeshShape>(_Triangles.get(), true);
}

bool ColliderProxy::Place() {
    const Transform& transform = *_Transform;
    const Quaternion rotation = transform.Rotation() * _LocalRotation;
    _Center = transform.Position() + transform.Rotation() * _LocalCenter;
    if (!_Shape || !IsFinite(_Center)) {
        return false;
    }
    _Placement = ToBullet(_Center, rotation);
    _Shape->getAabb(_Placement, _Volume.tMins(), _Volume.tMaxs());
    if (_Round) {
        // Column 1 is the turned y axis, along which the library's capsule lies. For a sphere
        // HalfLength is 0 and the core shrinks to a point.
        const Vector3 halfAxis = FromBullet(_Placement.getBasis().getColumn(1)) * _Round->HalfLength;
        _Core = {_Center - halfAxis, _Center + halfAxis};
    }
    return IsFinite(FromBullet(_Volume.Lengths()));
}

bool ColliderProxy::OverlapsConvex(const btConvexShape& convex, const btTransform& placement) const {
    // Far from the origin, only relative placements are precise enough.
    const btTransform relative = _Placement.inverseTimes(placement);
    if (IsConvex()) {
        return Touch(static_cast<const btConvexShape&>(*_Shape), btTransform::getIdentity(), convex, relative);
    }
    btVector3 min;
    btVector3 max;
    // The box is taken in the mesh's own space, where the triangles lie, so that just those near
    // the convex shape are handed over.
    convex.getAabb(relative, min, max);
    TriangleOverlap overlap(convex, relative);
    static_cast<const btConcaveShape&>(*_Shape).processAllTriangles(&overlap, min, max);
    return overlap.Found();
}

std::optional<Vector3> CenterOf(std::span<ColliderProxy* const> parts) {
    if (parts.empty()) {
        return std::nullopt;
    }
    Vector3 sum;
    for (const ColliderProxy* part : parts) {
        sum += part->Center();
    }
    return sum / static_cast<float>(parts.size());
}

} // namespace Engine
