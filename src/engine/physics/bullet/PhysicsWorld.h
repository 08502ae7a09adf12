#pragma once

#include "engine/physics/PairEvents.h"
#include "engine/physics/bullet/ColliderIndex.h"
#include "engine/physics/bullet/Dynamics.h"

namespace Engine {

/// The state of the physics service, and its fixed step.
class PhysicsWorld {
public:
    PhysicsWorld();
    static PhysicsWorld& Get();

    void Step(float seconds);

    Dynamics Simulation;
    ColliderIndex Colliders{Simulation};
    std::array<LayerMask, LayerMask::LayerCount> Interactions;

private:
    void FindTriggerPairs();

    PairEvents _Triggers;
    PairEvents _Contacts;
};

} // namespace Engine
