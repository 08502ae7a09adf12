#pragma once

#include "game/actors/DamageType.h"
#include "game/skills/SkillTypes.h"

namespace Vantreel {

class Actor;
class Skill;
class SkillAim;

/// One of the actors of an operation context.
ENUM(EContextActor, Self, LastSelf, Originator, AimTarget, Target);

/// Marks the actors that one activation has hit already.
struct HitTag {
    /// 0 is no tag.
    int Id = 0;

    static HitTag NewUnique();

    friend bool operator==(HitTag, HitTag) = default;
};

/// What every operation is given: who caused it, on whom it runs and where the skill aims.
/// Its actors are held until they are destroyed, so a projectile's damage still lands after it has despawned.
class OperationContext {
public:
    static const OperationContext None;

    OperationContext() = default;
    /// With `self` in every place and a new hit tag. Throws `ArgumentError` when it is missing.
    explicit OperationContext(Ref<Actor> self);
    OperationContext(Ref<Actor> self, const SkillAim& aim);

    Vector3 SkillAimPosition;
    Ref<Actor> SkillAimTarget;
    /// The owner of the skill or buff that began the chain.
    Ref<Actor> Originator;
    DamageType DefaultDamageType = DamageType::Default;
    Vantreel::HitTag HitTag;
    int RechargeCycle = 0;
    /// Shared, so that a shot or a buff keeps its item level after its skill was taken away.
    Shared<Skill> UsedSkill;

    /// The actor that the operation runs on.
    Ref<Actor> Self() const { return _Self; }
    /// Who that was before the last `RunOn`.
    Ref<Actor> LastSelf() const { return _LastSelf; }
    Ref<Actor> Target() const { return _Target; }
    Ref<Actor> Get(EContextActor actor) const;

    // These three give a changed copy.
    [[nodiscard]] OperationContext UpdateAim(const SkillAim& aim) const;
    [[nodiscard]] OperationContext RunOn(Ref<Actor> actor) const;
    [[nodiscard]] OperationContext SetTarget(Ref<Actor> actor) const;

    bool IsNone() const { return !_IsSet; }
    bool IsCausedByBuff() const { return _IsCausedByBuff; }
    void SetIsCausedByBuff(bool isCausedByBuff) { _IsCausedByBuff = isCausedByBuff; }
    /// The originator's; 0 once that is gone.
    int BoostLevel() const;
    Vantreel::SkillTag SkillTag() const;
    std::string ToString() const;

private:
    Ref<Actor> _Self;
    Ref<Actor> _LastSelf;
    Ref<Actor> _Target;
    bool _IsSet = false;
    bool _IsCausedByBuff = false;
};

} // namespace Vantreel
