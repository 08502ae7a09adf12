#pragma once

#include "framework/content/WeakAssetReference.h"
#include "game/skills/SkillTypes.h"

namespace Vantreel {

/// A button that floats above an actor and executes a skill.
class ActorButtonConfig final : public DataAsset {
    REFLECTED(ActorButtonConfig, DataAsset);

public:
    ENUM(EExecutor, ThisActor, PlayerHero);

    /// The player must be this near, in metres, to the point at `InteractOffset` in the actor's space.
    float InteractRadius = 3.0f;
    Vector3 InteractOffset;
    bool InteractableOnlyWhileSkillIdle = true;
    bool InteractableOnlyWhileNoComa = true;
    /// No zombie may be this near; 0 ignores zombies.
    float ZombieRadius = 0.0f;
    Vantreel::SkillTag SkillTag = Vantreel::SkillTag::None;
    EExecutor SkillExecutedBy = EExecutor::ThisActor;
    bool MoveIntoSkillRange = true;
    bool CancelAutoAttack = true;
    /// Empty for the actor's own position.
    std::string AttachmentPoint;
    WeakAssetReference ButtonPrefab;
};

} // namespace Vantreel
