/*
 * Carries out operations that change an actor directly: its health, stamina, buffs and recharge,
 * the use of one of its skills, or the revival of the player's hero. The first two configs act on
 * the context's target and do nothing without one, while the revival ignores the context and asks
 * for the player's hero. Amounts are either points or fractions, and `RecoveryUnit` turns both
 * into one multiplication.
 */
#include "game/operations/ActorOperations.h"

#include "framework/core/Dbg.h"
#include "game/actors/BuffCategoryConfig.h"
#include "game/actors/hero/Hero.h"
#include "game/ai/GotoAndExecuteSkillBehaviour.h"
#include "game/skills/Skill.h"
#include "game/skills/VerticalProgression.h"

namespace Vantreel {

REFLECT(BasicActorOpConfig, type) {
    type.FIELD(Mode).FIELD(Amount).FIELD(BuffCategory).Formerly("BuffCategoryToCancel").FIELD(SuppressDuration);
    type.FIELD(SkillToChange).FIELD(DecreaseTime).FIELD(RecoveryMode);
}

void BasicActorOpConfig::Apply(const OperationContext& context) {
    const Ref<Actor> target = context.Target();
    if (!target) {
        return;
    }
    switch (Mode) {
    case Modes::Heal:
        target->Heal(HealAmount(*target, context));
        break;
    // With `MaxValue`, an amount of 0.25 and a maximum of 200 add 50 to the current stamina. In
    // `Normal` the unit is 1, so the amount itself is added.
    case Modes::RestoreStamina:
        target->SetStamina(target->Stamina() +
                           Amount.Random(context.BoostLevel()) * RecoveryUnit(target->Stamina(), target->StaminaMax()));
        break;
    // The last argument alone tells the two modes apart.
    case Modes::CancelBuff:
    case Modes::CancelBuffStack:
        target->CancelOrSuppressBuffsOfCategory(BuffCategory, 0.0f, Mode == Modes::CancelBuffStack);
        break;
    case Modes::SuppressBuff:
        target->CancelOrSuppressBuffsOfCategory(BuffCategory, SuppressDuration, false);
        break;
    case Modes::DecreaseRecharge:
        if (const Shared<Skill> skill = target->FindSkill(SkillToChange)) {
            skill->DecreaseRechargeTime(DecreaseTime);
        }
        break;
    // `None` ends up here too, so a config whose `Mode` was never set fails the check.
    default:
        Dbg::Verify(false, "Invalid Mode {0}", Mode);
    }
}

/// Only points grow with the item's level; fractions do not.
float BasicActorOpConfig::HealAmount(const Actor& target, const OperationContext& context) const {
    if (RecoveryMode == ERecoveryMode::Normal) {
        return VerticalProgressionExtensions::GetProgression(Amount, context.UsedSkill);
    }
    return Amount.Random(context.BoostLevel()) * RecoveryUnit(target.Health(), target.MaxHealth());
}

// `HealAmount` deals with `Normal` before it calls this, so only stamina uses the unit of 1.
float BasicActorOpConfig::RecoveryUnit(float current, float maximum) const {
    switch (RecoveryMode) {
    case ERecoveryMode::Normal:
        return 1.0f;
    case ERecoveryMode::MaxValue:
        return maximum;
    case ERecoveryMode::CurrentValue:
        return current;
    }
    return 0.0f;
}

REFLECT(ExecuteSkillConfig, type) {
    type.FIELD(SkillTag).FIELD(MoveIntoRange).FIELD(InterruptActiveSkill);
}

void ExecuteSkillConfig::Apply(const OperationContext& context) {
    const Ref<Actor> target = context.Target();
    if (!target) {
        return;
    }
    if (MoveIntoRange) {
        GotoAndExecute(context);
        return;
    }
    // Comes before the lookup, so the active skill is interrupted even if the target has no skill
    // with this tag.
    if (InterruptActiveSkill) {
        target->InterruptActiveSkill(ESkillInterruptFlags::ExecuteSkillOperation, false);
    }
    if (const Shared<Skill> skill = target->FindSkill(SkillTag)) {
        skill->Execute({});
    }
}

// `Apply` has already checked the target. One that is no agent, or lacks the skill, is left alone.
void ExecuteSkillConfig::GotoAndExecute(const OperationContext& context) const {
    const Ref<Agent> agent = context.Target().As<Agent>();
    const Shared<Skill> skill = agent ? agent->FindSkill(SkillTag) : nullptr;
    if (!skill) {
        return;
    }
    const SkillExecuteArgs args(context.Self());
    // Being out of range is masked out, since walking up is meant to cure it. `OutOfRange` alone
    // lets the agent go, but together with another unmet requirement it doesn't.
    if (!HasAnyFlag(skill->CanExecute(args), ~ESkillRequirements::OutOfRange)) {
        agent->GotoAndExecuteSkill({.ExecuteArgs = args, .Skill = skill, .MoveIntoRange = true});
    }
}

REFLECT(RevivePlayerConfig, type) {}

void RevivePlayerConfig::Apply(const OperationContext&) {
    if (const Ref<Hero> player = Hero::Player()) {
        player->OnReviveDialogueYes();
    }
}

} // namespace Vantreel
