/*
 * Resolves a skill's aim to an actor or a position each time it is asked. For an actor aim the
 * constructor stores a handle and the actor's position, and the queries look the handle up again
 * on each call, so a moving actor is followed and a despawned one is noticed.
 */
#include "game/skills/SkillAim.h"

#include "framework/types/ObjectRegistry.h"
#include "game/actors/Actor.h"
#include "game/session/InputController.h"

namespace Vantreel {

SkillAim::SkillAim(ESkillAimType type, Ref<Actor> aimTarget, Vector3 aimPos, Vector3 offset)
    : Type(type), _Offset(offset) {
    switch (type) {
    case ESkillAimType::InputPoint:
        return;
    case ESkillAimType::Position:
        _Position = aimPos;
        return;
    case ESkillAimType::Actor:
        if (!aimTarget) {
            throw ArgumentError("aimTarget");
        }
        _Actor = aimTarget->Handle();
        // What `Position` falls back on once the handle no longer finds the actor.
        _Position = aimTarget->Position();
        return;
    }
    throw OutOfRangeError("type");
}

Ref<Actor> SkillAim::ActorRef() const {
    return ObjectRegistry<Actor>::Instance()[_Actor];
}

bool SkillAim::ActorLost() const {
    const Ref<Actor> actor = ActorRef();
    // Finger and point aims never set the handle, so they are never lost.
    return _Actor.IsValid() && (!actor || actor->IsDead());
}

Vector3 SkillAim::Position() const {
    switch (Type) {
    case ESkillAimType::InputPoint:
        return InputController::CurrentInput().FloorPoint + _Offset;
    case ESkillAimType::Position:
        return _Position + _Offset;
    case ESkillAimType::Actor:
        // Declared without braces, which works only while this is the last label; a case added
        // below could not jump past it.
        const Ref<Actor> actor = ActorRef();
        return actor ? actor->Position() + _Offset : _Position;
    }
    throw OutOfRangeError("Type");
}

std::string SkillAim::ToString() const {
    switch (Type) {
    case ESkillAimType::InputPoint:
        return Format("[SkillTarget: InputPoint={0}]", Position());
    case ESkillAimType::Position:
        return Format("[SkillTarget: AimPos={0}]", Position());
    case ESkillAimType::Actor:
        return Format("[SkillTarget: AimTarget={0} AimPos={1}]", Actor::ToString(ActorRef()), Position());
    }
    throw OutOfRangeError("Type");
}

} // namespace Vantreel
