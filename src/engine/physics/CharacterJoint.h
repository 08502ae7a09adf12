#pragma once

#include "engine/physics/Rigidbody.h"

namespace Engine {

/// How far a joint gives in one direction.
struct JointLimit {
    REFLECTED_VALUE(JointLimit);

    /// Degrees.
    float Limit = 0.0f;
    /// Only stored: a limit stops dead, which lets a ragdoll come to rest.
    float Bounciness = 0.0f;
};

/// A ball joint with limits that holds its object's body to another. The fields are read, and the pose from which the
/// limits count is taken, in the first fixed step that simulates one of the two.
class CharacterJoint final : public Component {
    REFLECTED(CharacterJoint, Component);

public:
    /// Empty for a joint to the world. The two bodies do not collide with each other.
    Ref<Rigidbody> ConnectedBody;
    /// The pivot, the twist axis and the first swing axis, in this object's space.
    Vector3 Anchor;
    Vector3 Axis = Vector3::Right;
    Vector3 SwingAxis = Vector3::Up;
    JointLimit LowTwistLimit{-20.0f};
    JointLimit HighTwistLimit{70.0f};
    /// To either side: about `SwingAxis`, and about the axis at right angles to both.
    JointLimit Swing1Limit{40.0f};
    JointLimit Swing2Limit{40.0f};

private:
    void WhenEnabled() override;
    void WhenDisabled() override;
};

} // namespace Engine
