#pragma once

#include "framework/Vantreel.h"
#include "framework/types/ObjectHandle.h"

namespace Vantreel {

class Actor;

ENUM(ESkillAimType, InputPoint, Actor, Position);

/// Where a skill aims: at an actor, at a fixed point or, by default, at the point under the player's finger.
class SkillAim {
public:
    SkillAim() = default;
    /// Throws `ArgumentError` for an actor aim without an actor.
    SkillAim(ESkillAimType type, Ref<Actor> aimTarget, Vector3 aimPos, Vector3 offset = {});

    static SkillAim AtActor(Ref<Actor> actor) { return {ESkillAimType::Actor, actor, {}}; }
    static SkillAim AtPoisition(Vector3 position) { return {ESkillAimType::Position, nullptr, position}; }
    /// The aim follows the finger, whatever position is given.
    static SkillAim AtInputPoint(Vector3 position = {}) { return {ESkillAimType::InputPoint, nullptr, position}; }

    ESkillAimType Type = ESkillAimType::InputPoint;

    /// Empty once the actor has despawned, even if its pool has brought it back.
    Ref<Actor> ActorRef() const;
    /// The aim had an actor, and that is now gone or dead.
    bool ActorLost() const;
    /// For an actor that is gone, where it stood when the aim was taken.
    Vector3 Position() const;
    std::string ToString() const;

private:
    ObjectHandle<Actor> _Actor;
    Vector3 _Position;
    Vector3 _Offset;
};

} // namespace Vantreel
