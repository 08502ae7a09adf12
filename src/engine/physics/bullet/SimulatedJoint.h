#pragma once

#include "engine/physics/CharacterJoint.h"
#include "engine/physics/bullet/SimulatedBody.h"

namespace Engine {

/// A joint for as long as it is enabled. It is in the library's world while one of its two bodies is simulated.
class SimulatedJoint {
public:
    explicit SimulatedJoint(CharacterJoint& owner) : _Owner(owner) {}
    SimulatedJoint(const SimulatedJoint&) = delete;
    SimulatedJoint& operator=(const SimulatedJoint&) = delete;
    ~SimulatedJoint() { Release(); }

    CharacterJoint& Owner() const { return _Owner; }
    bool Holds(const SimulatedBody& body) const { return _Own.Body == &body || _Connected.Body == &body; }

    /// A side that is not simulated is null, and then holds the other to wherever its object goes.
    void BeginStep(btDiscreteDynamicsWorld& world, SimulatedBody* own, SimulatedBody* connected);
    void Release();

private:
    struct Side {
        SimulatedBody* Body = nullptr;
        /// The joint's axes in the space of this side's object.
        btTransform Frame;
        btRigidBody Anchor{0.0f, nullptr, nullptr};

        btRigidBody& Native() { return Body ? Body->Native() : Anchor; }
        btTransform NativeFrame() const { return Body ? Body->ObjectToBody() * Frame : Frame; }
    };

    btTransform OwnPlacement() const;
    btTransform ConnectedPlacement() const;
    void TakeRestPose();
    void Connect(btDiscreteDynamicsWorld& world);
    void FollowWithAnchor(Side& side, const btTransform& placement, Side& other);

    CharacterJoint& _Owner;
    Side _Own;
    Side _Connected;
    bool _HasRestPose = false;
    btDiscreteDynamicsWorld* _World = nullptr;
    std::optional<btConeTwistConstraint> _Constraint;
};

} // namespace Engine
