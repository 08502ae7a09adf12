/*
 * Gathers in one place the names by which code addresses animation content, each as a compile-time
 * HashString built from its literal. The literals have to match the names used in the content, so
 * changing one here without the other breaks the lookup, and the compiler cannot notice. Constants
 * are mostly named after their literal with "Hash" appended, but some deviate.
 */
#pragma once

#include "framework/types/HashString.h"

namespace Vantreel {

/// The names of the animation states, animator parameters and attachment points that code refers to.
namespace GlobalHashStrings {

// Being inline, each constant is one object shared by all sources that include the header, and
// constexpr makes it usable without any start-up order.
inline constexpr HashString TurningTrapPartHash = "TurningTrapPart";
inline constexpr HashString IdleHash = "Idle";
inline constexpr HashString ReloadHash = "Reload";
inline constexpr HashString ExecuteSkillHash = "ExecuteSkill";
inline constexpr HashString Hit_HeavyHash = "Hit_Heavy";
inline constexpr HashString Hit_LightHash = "Hit_Light";
inline constexpr HashString Hit_Medium_LayerHash = "Hit_Medium_Layer";
inline constexpr HashString Hit_Light_LayerHash = "Hit_Light_Layer";
inline constexpr HashString MoveHash = "Move";
inline constexpr HashString ExhaustedHash = "Exhausted";
inline constexpr HashString Jump_BarricadeHash = "Jump_Barricade";
inline constexpr HashString Weapon_RightHash = "Weapon_Right";
inline constexpr HashString Weapon_LeftHash = "Weapon_Left";
inline constexpr HashString DieHash = "Die";
inline constexpr HashString AggroHash = "Aggro";
inline constexpr HashString Pump_LayerHash = "Pump_Layer";
inline constexpr HashString State_Rile_01Hash = "State_Rile_01";
// The underscore before "Hash" belongs to the constant only; the literal ends at "Rile".
inline constexpr HashString Event_Rile_Hash = "Event_Rile";
inline constexpr HashString Cut_HeadHash = "Cut_Head";
inline constexpr HashString Cut_TorsoHash = "Cut_Torso";
inline constexpr HashString Cut_Arm_LHash = "Cut_Arm_L";
inline constexpr HashString Cut_Arm_RHash = "Cut_Arm_R";
inline constexpr HashString Cut_Leg_LHash = "Cut_Leg_L";
inline constexpr HashString Cut_Leg_RHash = "Cut_Leg_R";
inline constexpr HashString Throw_FinishHash = "Throw_Finish";
inline constexpr HashString Throw_Aim_LoopHash = "Throw_Aim_Loop";
inline constexpr HashString Throw_InitiateHash = "Throw_Initiate";
inline constexpr HashString UnknownHash = "Unknown";
inline constexpr HashString Tool_RightHash = "Tool_Right";
inline constexpr HashString TriggerButtonHash = "TriggerButton";
inline constexpr HashString Attack_Standard_01Hash = "Attack_Standard_01";
inline constexpr HashString HeroScreen_LoopHash = "HeroScreen_Loop";
// This literal and the next lack the "HeroScreen_" prefix of their constants, whereas Win and Lose
// below keep it.
inline constexpr HashString HeroScreen_AnimVariation_Hash = "AnimVariation";
inline constexpr HashString HeroScreen_HeroPose_Hash = "HeroPose";
inline constexpr HashString HeroScreen_Win_Hash = "HeroScreen_Win";
inline constexpr HashString HeroScreen_Lose_Hash = "HeroScreen_Lose";
// The two talk constants have no "Hash" suffix, but are HashStrings like the rest.
inline constexpr HashString TalkHappy = "TalkHappy";
inline constexpr HashString TalkUnhappy = "TalkUnhappy";

} // namespace GlobalHashStrings

} // namespace Vantreel
