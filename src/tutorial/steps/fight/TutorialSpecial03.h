#pragma once

#include "tutorial/GameplayHint.h"
#include "tutorial/TutorialBase.h"

namespace Vantreel {

class TutorialArrow;
class Zombie;

/// The swipe-attack lesson: when a zombie comes near the hero, game time stands still and an arrow shows the swipe,
/// until the hero swipes, no zombie is left alive, or ten seconds of real time have passed.
class TutorialSpecial03 final : public TutorialBase {
    REFLECTED(TutorialSpecial03, TutorialBase);

public:
    GameplayHint::Setup SwipeHint;

    bool Run() override;
    void Finish() override;
    /// The hero has swiped; this ends the lesson.
    bool HasUsedSwipe();

private:
    void ShowHint(const Zombie& zombie);
    void HideHint();
    static bool NoZombieLeftAlive();

    /// Shows the swipe's direction on the screen.
    Ref<TutorialArrow> _SwipeArrow;

    bool _IsHintShown = false;
    /// Real seconds with the hint up.
    float _Timeout = 0.0f;
};

} // namespace Vantreel
