#pragma once

#include "engine/physics/Rigidbody.h"
#include "engine/physics/bullet/ColliderProxy.h"

#include <btBulletDynamicsCommon.h>

namespace Engine {

/// Enters `object` into the world with the surface of `collider`, which may be null and which its contacts will name.
void Enter(btDiscreteDynamicsWorld& world, btCollisionObject& object, const ColliderProxy* collider, int layer);

/// A rigid body while the library moves it. It is made anew when its colliders or its layer change; its motion lives on
/// in the component.
class SimulatedBody {
public:
    SimulatedBody(btDiscreteDynamicsWorld& world, Rigidbody& owner, std::span<ColliderProxy* const> parts);
    SimulatedBody(const SimulatedBody&) = delete;
    SimulatedBody& operator=(const SimulatedBody&) = delete;
    ~SimulatedBody();

    btRigidBody& Native() { return _Native; }
    LayerMask SolidLayers() const { return _Native.getBroadphaseHandle()->m_collisionFilterMask; }
    /// The number of the object's ancestors.
    int Depth() const { return _Depth; }
    bool IsOutdated() const { return _Owner.IsKinematic || _Owner.GetSceneObject().Layer() != _Layer; }
    bool Uses(const ColliderProxy& proxy) const;

    /// The library places a body by its centre of mass: this turns the object's space into that one.
    btTransform ObjectToBody() const { return _BodyOnObject.inverse(); }
    /// Everything that the body may touch in that time.
    btDbvtVolume Reach(float seconds) const;

    /// Takes over what the game has done since the last step: settings, moves and impulses.
    void BeginStep();
    /// Writes the outcome back. A parent must do so before its children.
    void EndStep();

private:
    btCollisionShape& Assemble(const btTransform& placement);
    void ApplySettings();
    void ApplyImpulses();
    bool WasMovedByOthers() const;
    void NoteTransform();

    btDiscreteDynamicsWorld& _World;
    Rigidbody& _Owner;
    std::vector<const ColliderProxy*> _Parts;
    int _Layer;
    int _Depth = 0;
    btTransform _BodyOnObject;
    btCompoundShape _Compound{false};
    btRigidBody _Native{1.0f, nullptr, &_Compound};
    /// Per kilogram.
    btVector3 _UnitInertia;
    Vector3 _NotedPosition;
    Quaternion _NotedRotation;
};

} // namespace Engine
