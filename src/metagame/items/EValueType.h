#pragma once

#include "framework/Vantreel.h"

namespace Vantreel {

/// The statistics that item screens show: general ones, damage kinds, effects and the heroes' special abilities.
ENUM(EValueType, None = -1, Salvos = 10, TargetedZombies, Recharge, ShotDuration, Health, HealthRegeneration,
     MovementSpeed, DamagePerSecond, DamageOfMaxHP, DefenseCharges, PhysicalDamage = 1000, IceDamage, FireDamage,
     ElectricityDamage, AcidDamage, LightPhysicalDamage, Hitpoints, Chilled = 2000, Knockback, ExtraDamagePhysical,
     ExtraDamageIce, ExtraDamageFire, ExtraDamageElectrified, ExtraDamageAcid, Heal, ExtraHeal, WoundedZombie,
     BurningZombie, ElectrifiedZombie, CorrosiveZombie, Stun, AutoTurretAutoTarget, GeneralSlow, HeadCrackerSlow,
     FrozenZombie, Knockdown, SpecialAbilitiesBegin = 2500, TarvoDash, BeliskDash, QuorinDash, FeylothCharge,
     JortanCharge, PellixCharge, MirvaneKick, DravikKick, SulwenKick, Repair, FeylothRepair, UniqueTraitPellix,
     UniqueTraitDravik, UniqueTraitTarvo, UniqueTraitMirvane, UniqueTraitBelisk, UniqueTraitSulwen, UniqueTraitFeyloth,
     UniqueTraitJortan, UniqueTraitQuorin, SpecialAbilitiesEnd, ItemMaxAmount = 3000);

} // namespace Vantreel
