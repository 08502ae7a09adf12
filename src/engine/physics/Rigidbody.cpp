/*
 * Enters a body in the simulation while it is enabled and gathers forces and torques for it. Both
 * are turned into impulses by one conversion and summed in the body's motion until a fixed step.
 */
#include "engine/physics/Rigidbody.h"

#include "engine/physics/bullet/PhysicsWorld.h"
#include "engine/scene/FrameOrder.h"
#include "engine/time/Time.h"

namespace Engine {

REFLECT(Rigidbody, type) {
    type.FIELD(Mass).FIELD(Drag).FIELD(AngularDrag).FIELD(UseGravity).FIELD(IsKinematic);
    type.FIELD(Interpolation).FIELD(CollisionDetection).FIELD(Constraints).Order(FrameOrder::Physics);
}

Vector3 Rigidbody::WorldCenterOfMass() const {
    PhysicsWorld::Get().Colliders.CatchUp();
    // Falls back to the transform's position when the body has no solid part in the index.
    return CenterOf(PhysicsWorld::Get().Colliders.PartsOf(*this)).value_or(Position());
}

void Rigidbody::AddForce(Vector3 force, EForceMode mode) {
    _Motion.Impulse += ToImpulse(force, mode);
}

void Rigidbody::AddTorque(Vector3 torque, EForceMode mode) {
    _Motion.TorqueImpulse += ToImpulse(torque, mode);
}

void Rigidbody::AddRelativeTorque(Vector3 torque, EForceMode mode) {
    AddTorque(Rotation() * torque, mode);
}

void Rigidbody::WhenEnabled() {
    PhysicsWorld::Get().Simulation.Add(*this);
    RebindColliders();
}

void Rigidbody::WhenDisabled() {
    PhysicsWorld::Get().Simulation.Remove(*this);
    RebindColliders();
    // Drops speed and gathered impulses, so that the body does not resume them when enabled again.
    _Motion = {};
}

void Rigidbody::RebindColliders() {
    for (const Ref<Collider>& collider : GetComponentsInChildren<Collider>()) {
        collider->Rebuild();
    }
}

Vector3 Rigidbody::ToImpulse(Vector3 force, EForceMode mode) const {
    // One NaN let through would spoil the whole sum.
    if (IsKinematic || !IsActiveAndEnabled() || !IsFinite(force)) {
        return Vector3::Zero;
    }
    // With a step of 0.02 seconds, a force of 10 adds an impulse of 0.2.
    return mode == EForceMode::Impulse ? force : force * Time::FixedDeltaTime();
}

} // namespace Engine
