#pragma once

#include "game/navigation/VelocityConstraints.h"

namespace Vantreel {

class Actor;
class ActorNavigationController;

/// How many neighbours ahead a walk over an agent's neighbours asks for the lines that it will read of them, so that
/// the loads of several overlap.
inline constexpr std::size_t NeighbourLookahead = 8;

/// A neighbour whose navigation trigger overlaps an agent's.
struct AffectorData {
    /// The trigger's object, which identifies the entry. The other two are found on its parent.
    Ref<Transform> TransformCmp;
    Ref<ActorNavigationController> AffectorNavContr;
    Ref<Actor> Owner;

    explicit AffectorData(Transform& trigger);

    bool IsDead() const;
};

/// Bends the direction in which an agent wants to walk around walls and neighbours.
class AvoidanceModule {
public:
    /// Flat and of unit length, or zero.
    Vector3 AvoidDirNorm;
    /// The share of the walk speed to go at.
    float AvoidanceSlowDown = 1.0f;

    explicit AvoidanceModule(ActorNavigationController& owner) : _ActorNavCtr(owner) {}

    /// Keeps the last result while time stands still.
    void Update(std::span<const AffectorData> affectors);

private:
    Vector2 CalculateAvoidanceVelocity(std::span<const AffectorData> affectors);
    void CreateStaticOrcaLines();
    void CreateAgentOrcaLines(std::span<const AffectorData> affectors);
    float OwnRadius(std::size_t neighbourCount) const;
    /// The player's way along walls, which the solver does not see for it.
    void Slide();

    /// The constraints of the agent being steered. All agents share them, one after the other, so that one list
    /// that has room for the largest crowd serves them all.
    static VelocityConstraints& Constraints();

    ActorNavigationController& _ActorNavCtr;
    Vector3 _Position;
};

} // namespace Vantreel
