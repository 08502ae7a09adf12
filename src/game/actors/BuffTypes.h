#pragma once

#include "framework/Vantreel.h"

namespace Vantreel {

/// The slots of an actor's buffed values. The numbers are fixed.
ENUM(EBuffableValue, None = 0, HealBonus = 2, HealResistance = 3, MovementSpeedBonus = 7, Slow = 8, SlowResistance = 9,
     PhysicalDamageBonus = 11, PhysicalDamageResistance = 12, FireDamageBonus = 14, FireDamageResistance = 15,
     IceDamageBonus = 17, IceDamageResistance = 18, ElectricDamageBonus = 20, ElectricDamageResistance = 21,
     AcidDamageBonus = 23, AcidDamageResistance = 24, HeroDamageResistance = 25, ShieldDamageResistance = 26,
     KnockdownImmumity = 29, PushResistance = 30, Stun = 31, StunFreeze = 33, HeavyHitResistance = 35,
     PhysicalDamageBonusBasedOnHealth = 36, PhysicalDamageBonusBasedOnRemainingHealth = 37, CarryWeight = 38,
     Count = 40);

/// What applying a buff does to an actor that already has one of its category or, without a category, of its config.
ENUM(EBuffAddBehavior, AddOrRefresh, IgnoreIfExists, Stack);

/// When a buff sends its operations. `Tick` spreads a number of ticks over the duration; `TickDuration` ticks at a
/// fixed interval.
ENUM(EBuffOperationTrigger, Tick = 0, TickDuration = 1, Activate = 4, Deactivate = 5, Damaged = 20,
     DamagedOtherAsOriginator = 21, DamagedFromNewSource = 22, Dying = 30, KilledOtherAsOriginator = 31, Coma = 35,
     Healed = 40);

/// What ends or suppresses a buff.
FLAGS(ECancelBuff, None = 0, Hit = 2, HeavyHit = 4, Stunned = 8, Pushed = 16);

/// Which hits a buff reacts to: one of the named types (the bit number is the `DamageType`), and all of the rest.
FLAGS(EDamageTypeFilter, None = 0, Physical = 2, Fire = 4, Ice = 8, Electricity = 16, Acid = 32, Explosion = 64,
      Hole = 128, Player = 512, BasicAttack = 1024, Hero = 2048);

} // namespace Vantreel
