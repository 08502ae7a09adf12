#pragma once

#include "tutorial/GameplayHint.h"
#include "tutorial/TutorialBase.h"

namespace Vantreel {

/// The walking lesson: it waits until the hero moves or reaches a marker, and shows a hint once the player has waited
/// a while.
class TutorialPlayerHasToMove final : public TutorialBase {
    REFLECTED(TutorialPlayerHasToMove, TutorialBase);

public:
    /// Seconds of game time before the hint shows.
    float TimeTillMoveHint = 1.0f;
    GameplayHint::Setup MoveHint;
    /// The marker that the hero must reach; none lets any movement count.
    Ref<SceneObject> TargetPos;
    /// Metres from `TargetPos`.
    float Distance = 3.0f;

    bool Run() override;
    void Finish() override;
    void CloseMoveHint();

private:
    bool _IsMoveHintVisible = false;
    bool _HasShownMoveHint = false;
};

/// The attack lesson: it waits until the hero has damaged a zombie, and shows a hint once the player has waited a
/// while.
class TutorialPlayerHasToAttack final : public TutorialBase {
    REFLECTED(TutorialPlayerHasToAttack, TutorialBase);

public:
    /// Seconds of game time before the hint shows.
    float TimeTillAttackHint = 5.0f;
    GameplayHint::Setup AttackHint;

    bool Run() override;
    void Finish() override;
    void CloseDamageHint();

private:
    bool _IsDamageHintVisible = false;
    bool _HasShownDamageHint = false;
};

} // namespace Vantreel
