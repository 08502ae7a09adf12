#include "engine/physics/bullet/SimulatedJoint.h"

namespace Engine {
namespace {

/// Degrees. The library treats a narrower swing as a special case that is less stable.
constexpr float NarrowestSwing = 3.0f;

float SwingSpan(const JointLimit& limit) {
    return std::max(std::abs(limit.Limit), NarrowestSwing) * Math::Deg2Rad;
}

int IdOf(Ref<Rigidbody> body) {
    return body ? body->InstanceId() : 0;
}

} // namespace

void SimulatedJoint::BeginStep(btDiscreteDynamicsWorld& world, SimulatedBody* own, SimulatedBody* connected) {
    const bool hasLostItsBody = _Owner.ConnectedBody.WasAssigned() && !_Owner.ConnectedBody;
    if (own == connected || hasLostItsBody) {
        Release();
        return;
    }
    if (own != _Own.Body || connected != _Connected.Body) {
        Release();
        _Own.Body = own;
        _Connected.Body = connected;
        Connect(world);
    }
    FollowWithAnchor(_Own, OwnPlacement(), _Connected);
    FollowWithAnchor(_Connected, ConnectedPlacement(), _Own);
}

void SimulatedJoint::Release() {
    if (!_Constraint) {
        return;
    }
    _World->removeConstraint(&*_Constraint);
    _Constraint.reset();
    for (Side* side : {&_Own, &_Connected}) {
        side->Native().activate();
        side->Body = nullptr;
    }
}

btTransform SimulatedJoint::OwnPlacement() const {
    return ToBullet(_Owner.GetTransform().Position(), _Owner.GetTransform().Rotation());
}

btTransform SimulatedJoint::ConnectedPlacement() const {
    const Rigidbody* body = _Owner.ConnectedBody.Get();
    return body ? ToBullet(body->Position(), body->Rotation()) : btTransform::getIdentity();
}

void SimulatedJoint::TakeRestPose() {
    // The library twists about x. A swing axis along the twist axis says nothing, and any other will do.
    const Vector3 twistAxis = _Owner.Axis == Vector3::Zero ? Vector3::Right : _Owner.Axis;
    const Vector3 across = Vector3::Cross(twistAxis, _Owner.SwingAxis);
    const Vector3 third = across == Vector3::Zero ? Vector3::AnyPerpendicular(twistAxis) : across;
    const Quaternion axes = Quaternion::LookRotation(third, Vector3::Cross(third, twistAxis));
    const Vector3 pivot = Vector3::Scale(_Owner.Anchor, _Owner.GetTransform().WorldScale());
    _Own.Frame = ToBullet(pivot, axes);

    // Its twist limits are symmetrical, so the other side's frame is turned to the middle of ours.
    const float middleTwist = 0.5f * (_Owner.LowTwistLimit.Limit + _Owner.HighTwistLimit.Limit);
    const btTransform middle = ToBullet(pivot, axes * Quaternion::AngleAxis(middleTwist, Vector3::Right));
    _Connected.Frame = ConnectedPlacement().inverseTimes(OwnPlacement() * middle);
    _HasRestPose = true;
}

void SimulatedJoint::Connect(btDiscreteDynamicsWorld& world) {
    if (!_HasRestPose) {
        TakeRestPose();
    }
    _Own.Anchor.setUserIndex(IdOf(_Owner.GetComponent<Rigidbody>()));
    _Connected.Anchor.setUserIndex(IdOf(_Owner.ConnectedBody));
    _Constraint.emplace(_Connected.Native(), _Own.Native(), _Connected.NativeFrame(), _Own.NativeFrame());
    const float twistSpan = 0.5f * std::abs(_Owner.HighTwistLimit.Limit - _Owner.LowTwistLimit.Limit) * Math::Deg2Rad;
    // The library's first span is the swing about z, its second the one about y.
    _Constraint->setLimit(SwingSpan(_Owner.Swing2Limit), SwingSpan(_Owner.Swing1Limit), twistSpan);
    _World = &world;
    world.addConstraint(&*_Constraint, true);
}

void SimulatedJoint::FollowWithAnchor(Side& side, const btTransform& placement, Side& other) {
    if (!side.Body && !(side.Anchor.getWorldTransform() == placement)) {
        side.Anchor.setWorldTransform(placement);
        other.Native().activate();
    }
}

} // namespace Engine
