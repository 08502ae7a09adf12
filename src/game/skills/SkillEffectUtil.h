#pragma once

#include "framework/content/WeakAssetReference.h"
#include "framework/types/HashString.h"

namespace Vantreel {

class Actor;
class EffectHandle;
class OperationContext;

/// Under which names a skill effect's parameters hold its actors.
namespace EffectParameterNames {

inline constexpr HashString OriginatorActor = "OriginatorActor";
inline constexpr HashString LastSelfActor = "LastSelfActor";
inline constexpr HashString SelfActor = "SelfActor";
inline constexpr HashString TargetActor = "TargetActor";

} // namespace EffectParameterNames

/// Where a skill effect is played, and which actors its controllers can find.
struct SkillEffectPlayArgs {
    Vector3 EffectPosition;
    Quaternion EffectRotation;
    Ref<Actor> Originator;
    Ref<Actor> LastSelf;
    Ref<Actor> Self;
    Ref<Actor> Target;

    /// Unrotated, with the context's four actors.
    static SkillEffectPlayArgs At(Vector3 position, const OperationContext& context);
};

/// Plays pooled effects for skills, buffs and projectiles.
namespace SkillEffectUtil {

/// False, with an invalid handle, when nothing was played. A short one-shot effect off screen is not.
bool Play(EffectHandle& handle, const WeakAssetReference& effect, const SkillEffectPlayArgs& args);
bool PlayOneShot(const WeakAssetReference& effect, const SkillEffectPlayArgs& args);
void Preload(const WeakAssetReference& effect);

} // namespace SkillEffectUtil

} // namespace Vantreel
