#pragma once

#include "engine/physics/PairEvents.h"
#include "engine/physics/bullet/ColliderIndex.h"
#include "engine/physics/bullet/SimulatedJoint.h"

#include <map>

namespace Engine {

/// Moves the bodies that are not kinematic. The library's world holds only those and the obstacles within their reach,
/// so a crowd of kinematic bodies costs it nothing; it is not made until the first body needs it.
///
/// Everything enters that world in order of creation, which makes a run repeatable.
class Dynamics final : public IShapeObserver {
public:
    Dynamics();
    ~Dynamics();

    void Add(Rigidbody& body);
    void Remove(Rigidbody& body);
    void Add(CharacterJoint& joint);
    void Remove(CharacterJoint& joint);

    void ShapeLeaving(const ColliderProxy& proxy) override;
    void ShapeArrived(const ColliderProxy& proxy) override;

    /// Adds the pairs that touch afterwards to `contacts`.
    void Step(float seconds, ColliderIndex& colliders, PairEvents& contacts);

private:
    struct Library;

    struct BodyEntry {
        int Id;
        Rigidbody* Component;
        std::unique_ptr<SimulatedBody> Simulated;
    };

    struct Obstacle {
        const ColliderProxy* Proxy = nullptr;
        btCollisionObject Native;
        int Layer = 0;
    };

    btDiscreteDynamicsWorld& World();
    SimulatedBody* Simulated(const Rigidbody* body);
    /// Null for an id that is not among the bodies.
    BodyEntry* FindBody(int id);
    void StopSimulating(BodyEntry& entry);
    void UpdateBodies(ColliderIndex& colliders);
    void UpdateJoints();
    void FindObstacles(float seconds, ColliderIndex& colliders);
    void UpdateObstacles();
    void AddObstacle(const ColliderProxy& proxy);
    void MoveObstacle(Obstacle& obstacle);
    void RemoveObstacle(Obstacle& obstacle);
    void WakeBodiesAround(const btCollisionObject& object);
    void ReportContacts(PairEvents& contacts);

    std::unique_ptr<Library> _Library;
    /// These three by instance id; the bodies in one run of memory, as every step walks them all.
    std::vector<BodyEntry> _Bodies;
    std::map<int, SimulatedJoint> _Joints;
    std::map<int, Obstacle> _Obstacles;

    /// The simulated bodies, parents first.
    std::vector<SimulatedBody*> _Moving;
    /// The fixed colliders that they may touch in this step, oldest first.
    std::vector<const ColliderProxy*> _WithinReach;
};

} // namespace Engine
