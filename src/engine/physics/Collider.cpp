/*
 * Turns collider fields into geometry and keeps each collider's proxy registered with the physics
 * world while it is enabled. Setters go through `Change` to `Rebuild`, which invalidates the
 * proxy. The `ShapeAt` overrides work the object's scale into the shape, using its size without
 * signs for measures but its signs for the center, so that mirroring moves the center across.
 */
#include "engine/physics/Collider.h"

#include "engine/physics/Rigidbody.h"
#include "engine/physics/bullet/PhysicsWorld.h"
#include "engine/rendering/Mesh.h"
#include "engine/scene/FrameOrder.h"

namespace Engine {
namespace {

Vector3 Abs(Vector3 vector) {
    return Vector3::Max(vector, -vector);
}

} // namespace

REFLECT(Collider, type) {
    type.FIELD(_IsTrigger).FIELD(SharedMaterial).Order(FrameOrder::Physics);
}

REFLECT(SphereCollider, type) {
    type.FIELD(_Center).FIELD(_Radius);
}

REFLECT(CapsuleCollider, type) {
    type.FIELD(_Center).FIELD(_Radius).FIELD(_Height).FIELD(_Direction);
}

REFLECT(BoxCollider, type) {
    type.FIELD(_Center).FIELD(_Size);
}

REFLECT(MeshCollider, type) {
    type.FIELD(_SharedMesh);
}

Collider::Collider() = default;

Collider::~Collider() = default;

Ref<Rigidbody> Collider::AttachedRigidbody() const {
    return GetComponentInParent<Rigidbody>(EInactive::Include);
}

Bounds Collider::GetBounds() const {
    PhysicsWorld::Get().Colliders.CatchUp();
    return _Proxy && _Proxy->IsIndexed() ? _Proxy->WorldBounds() : Bounds(GetTransform().Position(), Vector3::Zero);
}

void Collider::WhenEnabled() {
    if (!_Proxy) {
        // Made on first enabling and kept when disabled, so enabling again reuses it.
        _Proxy = std::make_unique<ColliderProxy>(*this, PhysicsWorld::Get().Colliders);
    }
    PhysicsWorld::Get().Colliders.Add(*_Proxy);
}

void Collider::WhenDisabled() {
    if (_Proxy) {
        PhysicsWorld::Get().Colliders.Remove(*_Proxy);
    }
}

void Collider::Rebuild() {
    // Before the first enabling there is no proxy, and a setter merely stores its value.
    if (_Proxy) {
        _Proxy->Invalidate();
    }
}

ColliderShape SphereCollider::ShapeAt(Vector3 scale) const {
    const Vector3 size = Abs(scale);
    const float radius = std::abs(_Radius) * std::max({size.x, size.y, size.z});
    return {ColliderShape::Round{radius, 0.0f}, Vector3::Scale(_Center, scale), Quaternion::Identity};
}

ColliderShape CapsuleCollider::ShapeAt(Vector3 scale) const {
    const Vector3 size = Abs(scale);
    const int along = ToInt(_Direction);
    // The two axes across the capsule set its radius: for `along` 1 they are 2 and 0.
    const float radius = std::abs(_Radius) * std::max(size[(along + 1) % 3], size[(along + 2) % 3]);
    // Takes one round end off half the height: height 2 and radius 0.5 at scale 1 leave 0.5. The
    // floor of 0 turns a short capsule into a ball.
    const float halfLength = std::max(0.5f * std::abs(_Height) * size[along] - radius, 0.0f);
    Vector3 axis;
    axis[along] = 1.0f;
    return {ColliderShape::Round{radius, halfLength}, Vector3::Scale(_Center, scale),
            Quaternion::FromToRotation(Vector3::Up, axis)};
}

ColliderShape BoxCollider::ShapeAt(Vector3 scale) const {
    return {ColliderShape::Box{Abs(Vector3::Scale(_Size, scale)) * 0.5f}, Vector3::Scale(_Center, scale),
            Quaternion::Identity};
}

ColliderShape MeshCollider::ShapeAt(Vector3 scale) const {
    return {ColliderShape::Surface{_SharedMesh, scale}, Vector3::Zero, Quaternion::Identity};
}

} // namespace Engine
