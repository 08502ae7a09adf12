#pragma once

#include "framework/types/Range.h"
#include "game/skills/effects/AbstractSkillEffectController.h"

namespace Vantreel {

/// Places its object on an actor's attachment point and turns it, once or in every frame.
class AttachTo2SkillEffectController final : public AbstractSkillEffectController {
    REFLECTED(AttachTo2SkillEffectController, AbstractSkillEffectController);

public:
    /// What to look at; the "2D" choices stay level. `None` takes the attachment point's rotation.
    ENUM(ERotateChoice, None = 0, LastSelf = 10, Self, Originator, Target, LastSelf2D = 30, Self2D, Originator2D,
         Target2D, Camera = 40, WorldIdentity);

    EActorChoice Actor = EActorChoice::LastSelf;
    HashString ActorAttachmentPoint;
    bool UsePosition = true;
    bool PositionPerFrame = false;
    bool UseRotation = false;
    bool RotatePerFrame = false;
    ERotateChoice RotateTo = ERotateChoice::None;
    HashString RotateToActorAttachmentPoint;

    void InitializeEffect(InitializeEffectArgs& args) override;
    void PlayEffect() override;
    void LateUpdateEffect() override;

private:
    /// The actor that `RotateTo` names, if it is one of the four choices from `first` on.
    std::optional<EActorChoice> ChoiceFrom(ERotateChoice first) const;
    void Follow(bool position, bool rotation);
    void Rotate();

    Ref<AttachmentPoint> _Point;
    Ref<AttachmentPoint> _RotateToPoint;
};

/// The older form of `AttachTo2SkillEffectController`, which can add a random rotation.
class AttachToSkillEffectController final : public AbstractSkillEffectController {
    REFLECTED(AttachToSkillEffectController, AbstractSkillEffectController);

public:
    EActorChoice Actor = EActorChoice::LastSelf;
    HashString ActorAttachmentPoint;
    /// Follows the point in every frame.
    bool Permanent = false;
    bool UsePosition = true;
    bool UseRotation = true;
    bool UseRandomRotation = false;
    /// Degrees.
    Range RandomXAxisRotation{-45.0f, 45.0f};
    Range RandomYAxisRotation{-45.0f, 45.0f};

    void InitializeEffect(InitializeEffectArgs& args) override;
    void PlayEffect() override;
    void LateUpdateEffect() override { Follow(); }

private:
    void Follow();

    Ref<AttachmentPoint> _Point;
    Quaternion _RandomRotation;
};

} // namespace Vantreel
