/*
 * Builds and varies the context that travels down an operation chain. A context starts with one
 * actor in every role, and `UpdateAim`, `RunOn` and `SetTarget` then return changed copies, so
 * sibling operations never see each other's changes. Hit tag, originator and used skill pass
 * through those copies unchanged.
 */
#include "game/operations/OperationContext.h"

#include "game/actors/Actor.h"
#include "game/skills/Skill.h"

namespace Vantreel {

namespace {

// Starts at 1 because 0 means no tag.
int NextHitTagId = 1;

} // namespace

HitTag HitTag::NewUnique() {
    return {NextHitTagId++};
}

const OperationContext OperationContext::None;

OperationContext::OperationContext(Ref<Actor> self)
    : SkillAimTarget(self), Originator(self), _Self(self), _LastSelf(self), _Target(self), _IsSet(true) {
    // Must come before `Position()` is read through `self`.
    if (!self) {
        throw ArgumentError("self");
    }
    SkillAimPosition = self->Position();
    HitTag = Vantreel::HitTag::NewUnique();
}

// Delegates twice but draws a single hit tag, since `UpdateAim` copies the one already drawn.
OperationContext::OperationContext(Ref<Actor> self, const SkillAim& aim)
    : OperationContext(OperationContext(self).UpdateAim(aim)) {}

Ref<Actor> OperationContext::Get(EContextActor actor) const {
    switch (actor) {
    case EContextActor::Self:
        return _Self;
    case EContextActor::LastSelf:
        return _LastSelf;
    case EContextActor::Originator:
        return Originator;
    case EContextActor::AimTarget:
        return SkillAimTarget;
    case EContextActor::Target:
        return _Target;
    }
    throw OutOfRangeError("actor");
}

OperationContext OperationContext::UpdateAim(const SkillAim& aim) const {
    OperationContext copy = *this;
    copy.SkillAimPosition = aim.Position();
    copy.SkillAimTarget = aim.ActorRef();
    // Any other aim leaves the previous target in place, although `SkillAimTarget` has been
    // replaced either way.
    if (aim.Type == ESkillAimType::Actor) {
        copy._Target = copy.SkillAimTarget;
    }
    return copy;
}

OperationContext OperationContext::RunOn(Ref<Actor> actor) const {
    OperationContext copy = *this;
    // Remembers one step only: from A, `RunOn(B)` and then `RunOn(C)` leave C as `Self` and B as
    // `LastSelf`.
    copy._LastSelf = _Self;
    copy._Self = actor;
    return copy;
}

OperationContext OperationContext::SetTarget(Ref<Actor> actor) const {
    OperationContext copy = *this;
    copy._Target = actor;
    return copy;
}

int OperationContext::BoostLevel() const {
    return Originator ? Originator->BoostLevel() : 0;
}

SkillTag OperationContext::SkillTag() const {
    return UsedSkill ? UsedSkill->Tag() : Vantreel::SkillTag::None;
}

std::string OperationContext::ToString() const {
    return Format("Originator = {0}\nSelf = {1}\nLastSelf = {2}\nTarget = {3}\nSkillAimTarget = {4}",
                  Actor::ToString(Originator), Actor::ToString(_Self), Actor::ToString(_LastSelf),
                  Actor::ToString(_Target), Actor::ToString(SkillAimTarget));
}

} // namespace Vantreel
