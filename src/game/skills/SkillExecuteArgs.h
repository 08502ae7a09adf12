#pragma once

#include "game/actors/DamageType.h"
#include "game/skills/SkillAim.h"
#include "game/skills/SkillTypes.h"

namespace Vantreel {

/// How one execution of a skill is aimed, and which of the skill's rules it waives.
struct SkillExecuteArgs {
    SkillAim Aim;
    ESkillRequirements IgnoreRequirements = ESkillRequirements::None;
    ESkillInterruptFlags IgnoreInterrupts = ESkillInterruptFlags::None;
    /// The animation variation to play in place of a random one.
    std::optional<int> VisualVariationOverride;
    /// For damage operations that name no type of their own.
    DamageType DefaultDamageType = DamageType::Default;

    // These two aim at the point under the player's finger.
    SkillExecuteArgs() = default;
    explicit SkillExecuteArgs(ESkillRequirements ignoreRequirements, ESkillInterruptFlags ignoreInterrupts = {})
        : IgnoreRequirements(ignoreRequirements), IgnoreInterrupts(ignoreInterrupts) {}

    explicit SkillExecuteArgs(Ref<Actor> aimTarget, ESkillRequirements ignoreRequirements = {},
                              ESkillInterruptFlags ignoreInterrupts = {})
        : SkillExecuteArgs(aimTarget, Vector3::Zero, ignoreRequirements, ignoreInterrupts) {}
    SkillExecuteArgs(Ref<Actor> aimTarget, Vector3 offset, ESkillRequirements ignoreRequirements = {},
                     ESkillInterruptFlags ignoreInterrupts = {})
        : Aim(ESkillAimType::Actor, aimTarget, {}, offset),
          IgnoreRequirements(ignoreRequirements),
          IgnoreInterrupts(ignoreInterrupts) {}
    explicit SkillExecuteArgs(Vector3 aimPos, ESkillRequirements ignoreRequirements = {},
                              ESkillInterruptFlags ignoreInterrupts = {})
        : Aim(SkillAim::AtPoisition(aimPos)),
          IgnoreRequirements(ignoreRequirements),
          IgnoreInterrupts(ignoreInterrupts) {}
};

} // namespace Vantreel
