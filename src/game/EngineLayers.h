#pragma once

#include "framework/Vantreel.h"

namespace Vantreel {

/// The layer numbers that scenes and templates use, and which of them meet in the physics simulation.
class EngineLayers {
public:
    static constexpr int Default = 0;
    static constexpr int TransparentFX = 1;
    static constexpr int IgnoreRaycast = 2;
    static constexpr int UI = 5;
    static constexpr int UINonBlockInput = 8;
    static constexpr int HeroSkillCollider = 10;
    static constexpr int EnemySkillCollider = 11;
    static constexpr int PickupSkillCollider = 12;
    static constexpr int Ragdoll = 13;
    static constexpr int UIWorldOverlay = 14;
    static constexpr int Floor = 15;
    static constexpr int Buildable = 16;
    static constexpr int BuildableOverlay = 17;
    static constexpr int NotificationPlane = 18;
    /// The trigger capsules through which agents know their neighbours.
    static constexpr int Navigation = 19;
    static constexpr int BuildableSkillCollider = 20;
    static constexpr int CampSkillCollider = 21;
    static constexpr int Jumpable = 22;
    static constexpr int Render2TextureLayer = 23;
    static constexpr int RagdollCollision = 24;
    static constexpr int SurvivorSkillCollider = 25;
    static constexpr int FloorOverrideCollider = 26;
    static constexpr int AnimationTriggers = 27;
    static constexpr int Tapable = 28;
    static constexpr int AugmentedReality = 29;

    /// Where actors carry the colliders that skills hit.
    static constexpr LayerMask AllSkillCollidersMask =
        LayerMask::Of(HeroSkillCollider, EnemySkillCollider, PickupSkillCollider, BuildableSkillCollider,
                      CampSkillCollider, SurvivorSkillCollider);

    EngineLayers() = delete;

    /// Runs when the application starts.
    static void SetUpInteractions();
};

} // namespace Vantreel
