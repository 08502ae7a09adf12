/*
 * Describes the joint's fields for reflection and enters the joint in the physics simulation while
 * it is enabled. No constraint is built here: the simulation is handed the component itself.
 */
#include "engine/physics/CharacterJoint.h"

#include "engine/physics/bullet/PhysicsWorld.h"
#include "engine/scene/FrameOrder.h"

namespace Engine {

REFLECT(JointLimit, type) {
    type.FIELD(Limit).FIELD(Bounciness);
}

REFLECT(CharacterJoint, type) {
    type.FIELD(ConnectedBody).FIELD(Anchor).FIELD(Axis).FIELD(SwingAxis);
    type.FIELD(LowTwistLimit).FIELD(HighTwistLimit).FIELD(Swing1Limit).FIELD(Swing2Limit);
    type.Requires<Rigidbody>().Order(FrameOrder::Physics);
}

void CharacterJoint::WhenEnabled() {
    PhysicsWorld::Get().Simulation.Add(*this);
}

void CharacterJoint::WhenDisabled() {
    PhysicsWorld::Get().Simulation.Remove(*this);
}

} // namespace Engine
