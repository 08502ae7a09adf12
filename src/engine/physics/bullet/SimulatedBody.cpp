/*
 * Keeps one library body in step with the component that owns it. The constructor builds a shape
 * and a unit inertia from the colliders and enters the body into the world; the destructor takes
 * it out again. Around the library's own step, BeginStep carries settings, outside moves and
 * gathered impulses in, and EndStep carries placement, velocities and sleep out. Both rely on the
 * noted transform, the last one that this class knows of, to tell whether something else has moved
 * the object.
 */
#include "engine/physics/bullet/SimulatedBody.h"

namespace Engine {
namespace {

// The library treats a body of mass zero as immovable, so a mass set to zero or below is raised to
// this.
constexpr float SmallestMass = 1e-4f;
/// Radians per second. A small limb under a large torque would otherwise tear its joints apart.
constexpr float MaxSpin = 7.0f;
/// A body falls asleep after two seconds below both: metres and radians per second.
constexpr float SleepSpeed = 0.15f;
constexpr float SleepSpin = 0.6f;
/// Metres added to a body's reach, for the speed that it gains within a step.
constexpr float ReachMargin = 0.5f;
/// Square metres. Keeps thin and shapeless bodies from spinning up at the slightest touch.
constexpr float SmallestUnitInertia = 0.005f;

/// The library takes the share of the speed that is lost in one second.
float DampingOf(float drag) {
    // What remains after one second is exp(-drag): a drag of 1 leaves about 0.37, so the result is
    // about 0.63. Negative drag counts as none.
    return 1.0f - std::exp(-std::max(drag, 0.0f));
}

// `x` is the flag of the x axis, and those of y and z must be the next two bits. With just the
// middle one set the result is (1, 0, 1), which blocks motion along or about y.
btVector3 FreeAxes(ERigidbodyConstraints constraints, ERigidbodyConstraints x) {
    const auto factor = [&](int axis) { return (ToInt(constraints) & ToInt(x) << axis) != 0 ? 0.0f : 1.0f; };
    return {factor(0), factor(1), factor(2)};
}

} // namespace

void Enter(btDiscreteDynamicsWorld& world, btCollisionObject& object, const ColliderProxy* collider, int layer) {
    const PhysicsMaterial* material = collider ? collider->Owner().SharedMaterial.Get() : nullptr;
    object.setFriction(material ? material->Friction : PhysicsMaterial::DefaultFriction);
    object.setRestitution(material ? material->Bounciness : 0.0f);
    object.setUserPointer(collider ? &collider->Owner() : nullptr);

    const int group = LayerMask::Of(layer).Value;
    const int mask = Physics::LayerInteractions(layer).Value;
    // A rigid body must go in by its own call, or the world would collide with it but not move it.
    if (btRigidBody* body = btRigidBody::upcast(&object)) {
        world.addRigidBody(body, group, mask);
    } else {
        world.addCollisionObject(&object, group, mask);
    }
}

SimulatedBody::SimulatedBody(btDiscreteDynamicsWorld& world, Rigidbody& owner, std::span<ColliderProxy* const> parts)
    : _World(world), _Owner(owner), _Parts(parts.begin(), parts.end()), _Layer(owner.GetSceneObject().Layer()) {
    for (Ref<Transform> parent = owner.GetTransform().Parent(); parent; parent = parent->Parent()) {
        ++_Depth;
    }

    // A lone collider lends the body its own placement, so its shape serves without a compound.
    // Otherwise the origin is the centre of the parts, or the object's position where there is
    // none.
    const btTransform placement = parts.size() == 1
                                      ? parts.front()->Placement()
                                      : ToBullet(CenterOf(parts).value_or(owner.Position()), owner.Rotation());
    // The centre of mass in the object's space. With no rotation, an object at (1, 0, 0) and a
    // placement at (1, 2, 0) give an offset of (0, 2, 0).
    _BodyOnObject = ToBullet(owner.Position(), owner.Rotation()).inverseTimes(placement);
    btCollisionShape& shape = Assemble(placement);
    // Taken for one kilogram, so that ApplySettings can scale it when the mass changes without
    // asking the shape again.
    shape.calculateLocalInertia(1.0f, _UnitInertia);
    _UnitInertia.setMax(btVector3(SmallestUnitInertia, SmallestUnitInertia, SmallestUnitInertia));

    _Native.setCollisionShape(&shape);
    // Without this flag the world would put its own gravity on the body when it enters;
    // ApplySettings sets it for each body instead.
    _Native.setFlags(_Native.getFlags() | BT_DISABLE_WORLD_GRAVITY);
    _Native.setSleepingThresholds(SleepSpeed, SleepSpin);
    _Native.setLinearVelocity(ToBullet(owner.Velocity()));
    _Native.setAngularVelocity(ToBullet(owner.AngularVelocity()));
    _Native.setCenterOfMassTransform(placement);
    NoteTransform();
    // The first part speaks for the whole body: its material, its layer and its owner are what
    // contacts see.
    Enter(world, _Native, parts.empty() ? nullptr : parts.front(), parts.empty() ? _Layer : parts.front()->Layer());
}

SimulatedBody::~SimulatedBody() {
    _World.removeRigidBody(&_Native);
}

bool SimulatedBody::Uses(const ColliderProxy& proxy) const {
    return std::ranges::find(_Parts, &proxy) != _Parts.end();
}

btDbvtVolume SimulatedBody::Reach(float seconds) const {
    btDbvtVolume reach;
    _Native.getAabb(reach.tMins(), reach.tMaxs());
    reach.Expand(btVector3(ReachMargin, ReachMargin, ReachMargin));
    // Grows the box only towards where the body is heading. At 10 m/s along x for 0.02 s, the
    // upper x side lies 0.5 + 0.2 m out, the lower one 0.5 m.
    reach.SignedExpand(_Native.getLinearVelocity() * seconds);
    return reach;
}

void SimulatedBody::BeginStep() {
    // A position that is not finite stays out of the simulation, which goes on from the body's
    // last placement.
    if (WasMovedByOthers() && IsFinite(_Owner.Position())) {
        _Native.setCenterOfMassTransform(ToBullet(_Owner.Position(), _Owner.Rotation()) * _BodyOnObject);
        _Native.activate();
    }
    ApplySettings();
    ApplyImpulses();
}

void SimulatedBody::EndStep() {
    // Skipped for a body that slept before this step and still does. Even then it is written if a
    // parent, written earlier, has carried the object along.
    if (!_Owner._Motion.IsSleeping || _Native.isActive() || WasMovedByOthers()) {
        const btTransform placement = _Native.getWorldTransform() * ObjectToBody();
        _Owner.GetTransform().SetPositionAndRotation(FromBullet(placement.getOrigin()),
                                                     FromBullet(placement.getRotation()));
        NoteTransform();
    }
    _Owner._Motion.Velocity = FromBullet(_Native.getLinearVelocity());
    _Owner._Motion.AngularVelocity = FromBullet(_Native.getAngularVelocity());
    _Owner._Motion.IsSleeping = !_Native.isActive();
}

btCollisionShape& SimulatedBody::Assemble(const btTransform& placement) {
    if (_Parts.size() == 1) {
        return _Parts.front()->Shape();
    }
    for (const ColliderProxy* part : _Parts) {
        // The compound keeps a pointer to each shape, not a copy, so the colliders must outlive
        // this body.
        _Compound.addChildShape(placement.inverseTimes(part->Placement()), &part->Shape());
    }
    return _Compound;
}

void SimulatedBody::ApplySettings() {
    const btVector3 gravity = ToBullet(_Owner.UseGravity ? Physics::Gravity : Vector3::Zero);
    // Compared before it is overwritten below, as a sleeping body would not notice that gravity
    // has changed.
    if (gravity != _Native.getGravity()) {
        _Native.activate();
    }
    const float mass = Math::Clamp(_Owner.Mass, SmallestMass, BT_LARGE_FLOAT);
    _Native.setMassProps(mass, _UnitInertia * mass);
    // Setting the mass changes the inertia in the body's own axes; this brings the one in world
    // axes up to date.
    _Native.updateInertiaTensor();
    _Native.setGravity(gravity);
    _Native.setDamping(DampingOf(_Owner.Drag), DampingOf(_Owner.AngularDrag));
    _Native.setLinearFactor(FreeAxes(_Owner.Constraints, ERigidbodyConstraints::FreezePositionX));
    _Native.setAngularFactor(FreeAxes(_Owner.Constraints, ERigidbodyConstraints::FreezeRotationX));

    const bool isContinuous = _Owner.CollisionDetection != ECollisionDetection::Discrete && _Parts.size() == 1;
    const float innerRadius = isContinuous ? _Parts.front()->InnerRadius() : 0.0f;
    // Zero turns the sweep off. With an inner radius of 0.5 m, a body that moves further than that
    // in one step is swept as a sphere of 0.25 m.
    _Native.setCcdMotionThreshold(innerRadius);
    _Native.setCcdSweptSphereRadius(0.5f * innerRadius);
}

void SimulatedBody::ApplyImpulses() {
    // Emptied as it is read, so that each impulse acts once. The mass and the free axes must be
    // set by now, since they decide what speed it gives.
    const Vector3 impulse = std::exchange(_Owner._Motion.Impulse, Vector3::Zero);
    const Vector3 torqueImpulse = std::exchange(_Owner._Motion.TorqueImpulse, Vector3::Zero);
    if (impulse != Vector3::Zero || torqueImpulse != Vector3::Zero) {
        _Native.activate();
        _Native.applyCentralImpulse(ToBullet(impulse));
        _Native.applyTorqueImpulse(ToBullet(torqueImpulse));
    }
    _Native.setAngularVelocity(ToBullet(Vector3::ClampMagnitude(FromBullet(_Native.getAngularVelocity()), MaxSpin)));
}

bool SimulatedBody::WasMovedByOthers() const {
    return !_Owner.Position().Equals(_NotedPosition) || !_Owner.Rotation().Equals(_NotedRotation);
}

void SimulatedBody::NoteTransform() {
    _NotedPosition = _Owner.Position();
    _NotedRotation = _Owner.Rotation();
}

} // namespace Engine
