#pragma once

#include "framework/Vantreel.h"

namespace Vantreel {

/// How AI and scripts find a skill. An actor uses each tag once; skills without one may repeat.
ENUM(SkillTag, None, BasicAttack1, BasicAttack2, BasicAttack3, BasicAttack4, SpecialAttack1, SpecialAttack2,
     SpecialAttack3, Heal, Throw, Hit, Jump, Die, Revive, Finish, Dodge, Faststep, BarricadeAttack, TrapAttack = 19,
     ExploderAttack, TrapRepair, BarricadeRepair, Stomp, RangedStomp, AttackFlare, SpecialAttack4, Collect, Deploy,
     Cower, BeingEaten, Spawn, Despawn, DeathByPhysical = 33, DeathByFire, DeathByIce, DeathByElectricity, DeathByAcid,
     DeathByExplosion, DeathByStomp, DeathByIceImpact, DeathBySlice, DeathByHole, DeathByEaten, DeathByHeadshot,
     HazardSetOnFire = 60, HazardElectrify, HazardFreeze, ReviveRoundhouse = 70, ChargeSplash = 100, DashSlice,
     FrenzyFirstHit, FrenzySecondHit, FrenzyThirdHit);

/// Why a skill cannot start; `None` when it can.
FLAGS(ESkillRequirements, None = 0, NoChargesLeft = 4, NoStamina = 8, OutOfRange = 16, NotTurnedTo = 32,
      SkillNotIdle = 64, TargetLost = 128, NoTargetFound = 256, ActorNotReady = 512, AlreadyExecutingSkill = 1024,
      OriginatorDoesNotPassFilter = 2048, Disabled = 4096, Error = 8192, All = -1);

/// Why a skill should stop, and which reasons a phase accepts.
FLAGS(ESkillInterruptFlags, None = 0, Death = 2, Coma = 4, Stun = 8, Push = 16, HeavyHit = 64, TakeDamage = 1024,
      AimTargetTakesDamage = 2048, CompletelyHealed = 4096, AimTargetCompletelyHealed = 8192, AIAndInput = 1048576,
      ExecuteSkillOperation = 2097152, All = -1);

/// How spent charges come back.
ENUM(ERechargeType, CompletelyWhenEmpty, CompletelyAfterFirstChannel, ChargeOneAtATime);

/// When a running skill reads its aim again.
ENUM(ESkillUpdateAim, AtActivation = 0, EveryTick = 1, Continuously = 3);

/// How a skill movement, a push or a projectile finds its direction.
ENUM(ESkillDirection, ToAimPos, AwayFromAimPos, ToActor, AwayFromActor, ActorFacingDirection, Random, DontChange);

/// The hero was refused a special skill for lack of charges or of stamina.
struct SkillRechargingExecutionFailEvent {
    SkillTag Tag = SkillTag::None;
    bool StaminaSkill = false;
};

} // namespace Vantreel
