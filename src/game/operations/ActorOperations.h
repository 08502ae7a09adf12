#pragma once

#include "framework/types/SkillNumber.h"
#include "game/operations/OperationConfig.h"

namespace Vantreel {

class BuffCategoryConfig;

/// Changes the target's health, stamina, buffs or recharge directly.
class BasicActorOpConfig final : public OperationConfig {
    REFLECTED(BasicActorOpConfig, OperationConfig);

public:
    ENUM(Modes, None = 0, Heal = 1, RestoreStamina = 2, CancelBuff = 5, SuppressBuff = 6, DecreaseRecharge = 8,
         CancelBuffStack = 9);
    /// Whether `Amount` is points, or a fraction of the maximum or of the current value.
    ENUM(ERecoveryMode, Normal, MaxValue, CurrentValue);

    Modes Mode = Modes::None;
    SkillNumber Amount;
    Ref<BuffCategoryConfig> BuffCategory;
    /// Seconds; 0 ends the buffs.
    float SuppressDuration = 0.0f;
    SkillTag SkillToChange = SkillTag::None;
    /// Seconds taken off its recharge.
    float DecreaseTime = 0.0f;
    ERecoveryMode RecoveryMode = ERecoveryMode::Normal;

private:
    void Apply(const OperationContext& context) override;
    float HealAmount(const Actor& target, const OperationContext& context) const;
    /// What an amount of 1 restores.
    float RecoveryUnit(float current, float maximum) const;
};

/// Has the target execute one of its own skills.
class ExecuteSkillConfig final : public OperationConfig {
    REFLECTED(ExecuteSkillConfig, OperationConfig);

public:
    Vantreel::SkillTag SkillTag = Vantreel::SkillTag::None;
    /// The target, an agent, walks up to `Self` and aims at that.
    bool MoveIntoRange = false;
    /// Only without `MoveIntoRange`.
    bool InterruptActiveSkill = false;

    JobBucket GetBucket() const override { return JobBucket::ApplyImmediately; }

private:
    void Apply(const OperationContext& context) override;
    void GotoAndExecute(const OperationContext& context) const;
};

/// Revives the player's hero as if the player had agreed to it.
class RevivePlayerConfig final : public OperationConfig {
    REFLECTED(RevivePlayerConfig, OperationConfig);

public:
    JobBucket GetBucket() const override { return JobBucket::ApplyImmediately; }

private:
    void Apply(const OperationContext& context) override;
};

} // namespace Vantreel
