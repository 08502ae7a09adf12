#pragma once

#include "framework/Vantreel.h"

namespace Vantreel {

/// The curves that scale a design number with an item's level: item kind, stat and variant. The names, misspellings
/// included, are the keys of the progression tables.
ENUM(VerticalProgressionCurve, None, Hero_Damage_1, Hero_Damage_2, Hero_Damage_3, Hero_Duration_1, Hero_Duration_2,
     Hero_Health_1, Hero_Health_2, Hero_HealthRegeneration_1, Hero_HealthRegeneration_2, Hero_Cooldown_1,
     Hero_Cooldown_2, Hero_Stamina_1, Hero_StaminaRegenration_1, Hero_AreaOfEffect_1, Hero_AreaOfEffect_2,
     Weapon_Damage_1, Weapon_Damage_2, Weapon_Damage_3, Weapon_Duration_1, Weapon_Duration_2, Weapon_Cooldown_1,
     Weapon_Cooldown_2, Weapon_HealthRegeneration_1, Weapon_HealthRegeneration_2, Weapon_Slow_1, Weapon_Stun_1,
     Weapon_Push_1, Weapon_Push_2, Weapon_AreaOfEffect_1, Weapon_AreaOfEffect_2, Weapon_Probability_1,
     Weapon_Probability_2, Weapon_Penetration_1, Trap_Damage_1, Trap_Damage_2, Trap_Duration_1, Trap_Duration_2,
     Trap_Cooldown_1, Trap_Cooldown_2, Trap_HealthRegeneration_1, Trap_Slow_1, Trap_Stun_1, Trap_Push_1, Trap_Push_2,
     Trap_AreaOfEffect_1, Trap_AreaOfEffect_2, Trap_Probability_1, Trap_Probability_2, Trap_Penetration_1,
     Consumable_Damage_1, Consumable_Damage_2, Consumable_Duration_1, Consumable_Duration_2, Consumable_Cooldown_1,
     Consumable_Cooldown_2, Consumable_HealthRegeneration_1, Consumable_Slow_1, Consumable_Stun_1, Consumable_Push_1,
     Consumable_Push_2, Consumable_AreaOfEffect_1, Consumable_AreaOfEffect_2, Consumable_Probability_1,
     Consumable_Probability_2, Consumable_Penetration_1, Zombie_Damage_1, Zombie_Damage_2, Zombie_Duration_1,
     Zombie_Duration_2, Zombie_Health_2, Zombie_HealthRegeneration_1, Zombie_Cooldown_1, Zombie_AreaOfEffect_1,
     Zombie_AreaOfEffect_2);

} // namespace Vantreel
