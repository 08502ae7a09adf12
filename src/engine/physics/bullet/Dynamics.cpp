/*
 * Simulates the bodies that are not kinematic in a world of the library, with nearby fixed
 * colliders as obstacles. Each Step first brings bodies, obstacles and joints up to date, in that
 * order, then advances the world in short substeps, lets the bodies finish and reports who touches
 * whom. Between steps, ShapeLeaving and ShapeArrived take out whatever depends on a changed shape,
 * and the next Step builds it anew. The world holds bare pointers to shapes and obstacles, so
 * these have to leave it before they are destroyed.
 */
#include "engine/physics/bullet/Dynamics.h"

#include <algorithm>

namespace Engine {
namespace {

/// Seconds. Joints need shorter steps than the game's.
constexpr float LongestSubstep = 1.0f / 55.0f;
/// Metres from the origin. Bodies work beyond, but are paired less cheaply.
constexpr float WorldExtent = 1000.0f;
/// What would exceed this waits outside the simulation until there is room.
constexpr int MaxObjects = 8192;

// Ordering by id and not by address gives the same order of obstacles in every run with the same
// ids. The sort and the binary search over _WithinReach must both use it.
bool IsOlder(const ColliderProxy* a, const ColliderProxy* b) {
    return a->Id() < b->Id();
}

Collider* ColliderOf(const btCollisionObject* object) {
    return static_cast<Collider*>(object->getUserPointer());
}

/// Keeps a body from colliding with a kinematic body that it is jointed to. The library cannot know that they are,
/// since the joint holds an anchor and not the obstacle; both carry the kinematic body's id as their user index.
class JointAwareDispatcher final : public btCollisionDispatcher {
public:
    using btCollisionDispatcher::btCollisionDispatcher;

    bool needsCollision(const btCollisionObject* a, const btCollisionObject* b) override {
        return btCollisionDispatcher::needsCollision(a, b) && !IsAnchoredTo(*a, *b) && !IsAnchoredTo(*b, *a);
    }

private:
    static bool IsAnchoredTo(const btCollisionObject& object, const btCollisionObject& obstacle) {
        // Null for anything but a rigid body, which has no joints to look through. The cast drops
        // const because the library's getter for joints asks for it; nothing is changed.
        auto* body = const_cast<btRigidBody*>(btRigidBody::upcast(&object));
        const int id = obstacle.getUserIndex();
        // An obstacle without a body has the index 0 and is never taken for an anchor. With an
        // obstacle of body 7, a joint that has 7 on either side keeps the pair apart.
        for (int index = 0; id > 0 && body && index < body->getNumConstraintRefs(); ++index) {
            const btTypedConstraint& joint = *body->getConstraintRef(index);
            if (joint.getRigidBodyA().getUserIndex() == id || joint.getRigidBodyB().getUserIndex() == id) {
                return true;
            }
        }
        return false;
    }
};

} // namespace

/// The library's world and what it is made of.
struct Dynamics::Library {
    btDefaultCollisionConfiguration Configuration;
    JointAwareDispatcher Dispatcher{&Configuration};
    /// The library's tree of boxes would pair bodies in an order that depends on their addresses.
    btAxisSweep3 Broadphase{ToBullet(Vector3::One * -WorldExtent), ToBullet(Vector3::One* WorldExtent), MaxObjects,
                            nullptr, true};
    btSequentialImpulseConstraintSolver Solver;
    // Comes last, as it is given the addresses of the members above, and so is also destroyed
    // before them.
    btDiscreteDynamicsWorld World{&Dispatcher, &Broadphase, &Solver, &Configuration};
};

Dynamics::Dynamics() = default;

// Defined here, where Library is a complete type, as destroying it requires.
Dynamics::~Dynamics() = default;

void Dynamics::Add(Rigidbody& body) {
    const int id = body.InstanceId();
    if (const auto place = std::ranges::lower_bound(_Bodies, id, {}, &BodyEntry::Id);
        place == _Bodies.end() || place->Id != id) {
        // Inserting at the lower bound keeps the list sorted by id, on which FindBody relies: 5
        // goes between 3 and 9. A body that is already listed is left alone.
        _Bodies.insert(place, BodyEntry{id, &body, nullptr});
    }
}

void Dynamics::Remove(Rigidbody& body) {
    if (BodyEntry* const entry = FindBody(body.InstanceId())) {
        // Moved out before the erase, which would otherwise destroy the simulated body while
        // _Moving and the joints still refer to it.
        BodyEntry removed = std::move(*entry);
        _Bodies.erase(_Bodies.begin() + (entry - _Bodies.data()));
        StopSimulating(removed);
    }
}

// The pointer holds until a body is added or removed, as either may shift the entries.
Dynamics::BodyEntry* Dynamics::FindBody(int id) {
    const auto place = std::ranges::lower_bound(_Bodies, id, {}, &BodyEntry::Id);
    return place != _Bodies.end() && place->Id == id ? &*place : nullptr;
}

void Dynamics::Add(CharacterJoint& joint) {
    _Joints.try_emplace(joint.InstanceId(), joint);
}

void Dynamics::Remove(CharacterJoint& joint) {
    _Joints.erase(joint.InstanceId());
}

void Dynamics::ShapeLeaving(const ColliderProxy& proxy) {
    if (const auto obstacle = _Obstacles.find(proxy.Id()); obstacle != _Obstacles.end()) {
        // The world must let go of the object before the erase below destroys it.
        RemoveObstacle(obstacle->second);
        _Obstacles.erase(obstacle);
    }
    if (BodyEntry* const entry = FindBody(proxy.BodyId()); entry && entry->Simulated && entry->Simulated->Uses(proxy)) {
        StopSimulating(*entry);
    }
}

void Dynamics::ShapeArrived(const ColliderProxy& proxy) {
    if (BodyEntry* const entry = FindBody(proxy.BodyId()); entry && !proxy.IsTrigger()) {
        // The new shape is not among the parts of the running simulation, so the whole body is
        // stopped, and UpdateBodies builds it again with the parts it has then.
        StopSimulating(*entry);
    }
}

void Dynamics::Step(float seconds, ColliderIndex& colliders, PairEvents& contacts) {
    UpdateBodies(colliders);
    FindObstacles(seconds, colliders);
    UpdateObstacles();
    if (_Moving.empty()) {
        return;
    }
    UpdateJoints();

    // A step of 0.02 s is 1.1 times the longest substep and is split into two of 0.01 s. The lower
    // limit of 1 prevents a division by zero when no time passes.
    const int substeps = std::max(Math::CeilToInt(seconds / LongestSubstep), 1);
    for (int substep = 0; substep < substeps; ++substep) {
        // With 0 as the most substeps, the library advances by exactly the time given instead of
        // saving up time for fixed steps of its own.
        World().stepSimulation(seconds / static_cast<float>(substeps), 0);
    }
    for (SimulatedBody* body : _Moving) {
        body->EndStep();
    }
    ReportContacts(contacts);
}

btDiscreteDynamicsWorld& Dynamics::World() {
    if (!_Library) {
        _Library = std::make_unique<Library>();
    }
    return _Library->World;
}

SimulatedBody* Dynamics::Simulated(const Rigidbody* body) {
    const BodyEntry* const entry = body ? FindBody(body->InstanceId()) : nullptr;
    return entry ? entry->Simulated.get() : nullptr;
}

// The order matters: joints let go while the body still exists, it leaves _Moving so that it is
// not woken itself, and its neighbours are woken while its box is still in the world. Destroying
// it comes last.
void Dynamics::StopSimulating(BodyEntry& entry) {
    if (!entry.Simulated) {
        return;
    }
    for (auto& [id, joint] : _Joints) {
        if (joint.Holds(*entry.Simulated)) {
            joint.Release();
        }
    }
    std::erase(_Moving, entry.Simulated.get());
    WakeBodiesAround(entry.Simulated->Native());
    entry.Simulated.reset();
}

void Dynamics::UpdateBodies(ColliderIndex& colliders) {
    for (BodyEntry& entry : _Bodies) {
        Rigidbody& body = *entry.Component;
        if (entry.Simulated && entry.Simulated->IsOutdated()) {
            StopSimulating(entry);
        }
        if (body.IsKinematic) {
            body._Motion = {};
            continue;
        }
        // A body without a finite position or without room is tried again in the next step. One
        // that was stopped just above can come back in this same pass.
        if (!entry.Simulated && IsFinite(body.Position()) && World().getNumCollisionObjects() < MaxObjects) {
            entry.Simulated = std::make_unique<SimulatedBody>(World(), body, colliders.PartsOf(body));
            // Keeps _Moving sorted by rising depth, with equals in order of arrival, so BeginStep
            // and EndStep reach lower depths first.
            _Moving.insert(std::ranges::upper_bound(_Moving, entry.Simulated->Depth(), {}, &SimulatedBody::Depth),
                           entry.Simulated.get());
        }
    }
    for (SimulatedBody* body : _Moving) {
        body->BeginStep();
    }
}

void Dynamics::UpdateJoints() {
    for (auto& [id, joint] : _Joints) {
        const CharacterJoint& component = joint.Owner();
        // Looked up afresh in each step, as a body may have been rebuilt since. Simulated gives
        // null for a side that is absent or not simulated.
        joint.BeginStep(World(), Simulated(component.GetComponent<Rigidbody>().Get()),
                        Simulated(component.ConnectedBody.Get()));
    }
}

void Dynamics::FindObstacles(float seconds, ColliderIndex& colliders) {
    _WithinReach.clear();
    for (const SimulatedBody* body : _Moving) {
        const btDbvtVolume reach = body->Reach(seconds);
        const LayerMask layers = body->SolidLayers();
        for (const ColliderProxy* proxy : colliders.Near(reach)) {
            const bool isFixed = !proxy->Body() || proxy->Body()->IsKinematic;
            // Near may also give colliders that merely come close, hence the test of the boxes.
            if (isFixed && !proxy->IsTrigger() && layers.Contains(proxy->Layer()) &&
                Intersect(reach, proxy->Volume())) {
                _WithinReach.push_back(proxy);
            }
        }
    }
    std::ranges::sort(_WithinReach, IsOlder);
    // Several bodies may reach the same collider. Sorting has put its repeats side by side, so one
    // of them remains.
    _WithinReach.erase(std::ranges::unique(_WithinReach).begin(), _WithinReach.end());
}

void Dynamics::UpdateObstacles() {
    for (auto entry = _Obstacles.begin(); entry != _Obstacles.end();) {
        Obstacle& obstacle = entry->second;
        // An obstacle whose layer has changed is taken out even within reach, and the loop below
        // enters it again with the new layer. Removing first also frees room under MaxObjects.
        if (obstacle.Layer == obstacle.Proxy->Layer() &&
            std::ranges::binary_search(_WithinReach, obstacle.Proxy, IsOlder)) {
            ++entry;
        } else {
            RemoveObstacle(obstacle);
            entry = _Obstacles.erase(entry);
        }
    }
    for (const ColliderProxy* proxy : _WithinReach) {
        if (const auto known = _Obstacles.find(proxy->Id()); known != _Obstacles.end()) {
            MoveObstacle(known->second);
        } else if (World().getNumCollisionObjects() < MaxObjects) {
            AddObstacle(*proxy);
        }
    }
}

void Dynamics::AddObstacle(const ColliderProxy& proxy) {
    Obstacle& obstacle = _Obstacles[proxy.Id()];
    obstacle.Proxy = &proxy;
    obstacle.Layer = proxy.Layer();
    obstacle.Native.setCollisionShape(&proxy.Shape());
    obstacle.Native.setWorldTransform(proxy.Placement());
    // The id that IsAnchoredTo compares with the sides of a joint; 0 for a collider without a
    // body.
    obstacle.Native.setUserIndex(proxy.BodyId());
    // The library passes over pairs in which neither object is active, so a sleeping obstacle
    // costs nothing beside a sleeping body. That is why bodies around it have to be woken by hand.
    obstacle.Native.forceActivationState(ISLAND_SLEEPING);
    Enter(World(), obstacle.Native, &proxy, obstacle.Layer);
    WakeBodiesAround(obstacle.Native);
}

void Dynamics::MoveObstacle(Obstacle& obstacle) {
    if (obstacle.Native.getWorldTransform() == obstacle.Proxy->Placement()) {
        return;
    }
    // Woken once at the old box, for bodies that lose their support, and again at the new one, for
    // bodies that are now in the way. The box in the world changes in between.
    WakeBodiesAround(obstacle.Native);
    obstacle.Native.setWorldTransform(obstacle.Proxy->Placement());
    World().updateSingleAabb(&obstacle.Native);
    WakeBodiesAround(obstacle.Native);
}

void Dynamics::RemoveObstacle(Obstacle& obstacle) {
    // Has to come first, as removal takes away the box in the world that the search for neighbours
    // reads.
    WakeBodiesAround(obstacle.Native);
    World().removeCollisionObject(&obstacle.Native);
}

// Compares the boxes that the world last stored, so the object must still be in it. Boxes that
// merely touch count as meeting.
void Dynamics::WakeBodiesAround(const btCollisionObject& object) {
    const btBroadphaseProxy& changed = *object.getBroadphaseHandle();
    for (SimulatedBody* body : _Moving) {
        const btBroadphaseProxy& resting = *body->Native().getBroadphaseHandle();
        if (TestAabbAgainstAabb2(changed.m_aabbMin, changed.m_aabbMax, resting.m_aabbMin, resting.m_aabbMax)) {
            body->Native().activate();
        }
    }
}

void Dynamics::ReportContacts(PairEvents& contacts) {
    // Read without World(), as Step comes here only with moving bodies, and making one has already
    // created the library's world.
    btCollisionDispatcher& dispatcher = _Library->Dispatcher;
    for (int index = 0; index < dispatcher.getNumManifolds(); ++index) {
        const btPersistentManifold& manifold = *dispatcher.getManifoldByIndexInternal(index);
        Collider* first = ColliderOf(manifold.getBody0());
        Collider* second = ColliderOf(manifold.getBody1());
        // A manifold may exist while just the boxes meet, so it counts only with a contact point
        // in it. What is read is the state after the last substep.
        if (manifold.getNumContacts() > 0 && first && second) {
            contacts.Add(*first, *second);
        }
    }
}

} // namespace Engine
