#pragma once

#include "engine/scene/Transform.h"

namespace Engine {

/// A force acts for one fixed step; an impulse acts at once.
enum class EForceMode { Force, Impulse };

ENUM(ERigidbodyInterpolation, None, Interpolate, Extrapolate);

/// The continuous modes keep a fast body with one collider from passing through thin things.
ENUM(ECollisionDetection, Discrete, Continuous, ContinuousDynamic);

/// The world axes along or about which a simulated body cannot move.
FLAGS(ERigidbodyConstraints, None = 0, FreezePositionX = 2, FreezePositionY = 4, FreezePositionZ = 8,
      FreezeRotationX = 16, FreezeRotationY = 32, FreezeRotationZ = 64, FreezePosition = 14, FreezeRotation = 112,
      FreezeAll = 126);

/// Gathers the colliders at and below its object into one body, which the simulation moves unless it is kinematic.
/// The fields may be changed at any time; they count from the next fixed step.
class Rigidbody final : public Component {
    REFLECTED(Rigidbody, Component);

public:
    /// Kilograms.
    float Mass = 1.0f;
    /// The rates, per second, at which speed and spin decay.
    float Drag = 0.0f;
    float AngularDrag = 0.05f;
    bool UseGravity = true;
    /// Moved only through its transform. It ignores forces.
    bool IsKinematic = false;
    /// Only stored: a body is drawn where the last fixed step or its transform has put it.
    ERigidbodyInterpolation Interpolation = ERigidbodyInterpolation::None;
    ECollisionDetection CollisionDetection = ECollisionDetection::Discrete;
    ERigidbodyConstraints Constraints = ERigidbodyConstraints::None;

    /// The body's placement is that of its transform, so a write to either is seen by both at once.
    Vector3 Position() const { return GetTransform().Position(); }
    Quaternion Rotation() const { return GetTransform().Rotation(); }
    void SetPosition(Vector3 position) { GetTransform().SetPosition(position); }
    void SetRotation(Quaternion rotation) { GetTransform().SetRotation(rotation); }

    /// Metres and radians per second, after the last fixed step.
    Vector3 Velocity() const { return _Motion.Velocity; }
    Vector3 AngularVelocity() const { return _Motion.AngularVelocity; }
    /// It has come to rest, and costs nothing until something disturbs it.
    bool IsSleeping() const { return _Motion.IsSleeping; }

    /// The mean of the centres of its solid colliders.
    Vector3 WorldCenterOfMass() const;

    void AddForce(Vector3 force, EForceMode mode = EForceMode::Force);
    void AddTorque(Vector3 torque, EForceMode mode = EForceMode::Force);
    /// About the body's own axes.
    void AddRelativeTorque(Vector3 torque, EForceMode mode = EForceMode::Force);

private:
    friend class Dynamics;
    friend class SimulatedBody;

    struct Motion {
        Vector3 Velocity;
        Vector3 AngularVelocity;
        /// Gathered for the next fixed step.
        Vector3 Impulse;
        Vector3 TorqueImpulse;
        bool IsSleeping = false;
    };

    void WhenEnabled() override;
    void WhenDisabled() override;
    void RebindColliders();
    Vector3 ToImpulse(Vector3 force, EForceMode mode) const;

    Motion _Motion;
};

} // namespace Engine
