/*
 * Two lessons that check the player's hero on each `Run` and open a hint when the goal is not met
 * in time. They share the helpers for the delay and for closing. Each lesson keeps two flags: one
 * stays set so that the hint opens only once, the other tells whether it is still up and has to be
 * closed.
 */
#include "tutorial/steps/fight/TutorialPlayerLessons.h"

#include "engine/time/Time.h"
#include "framework/util/TimeScaleManager.h"
#include "game/actors/hero/Hero.h"
#include "ui/hud/GamePlayHintUI.h"

namespace Vantreel {

REFLECT(TutorialPlayerHasToMove, type) {
    type.FIELD(TimeTillMoveHint).FIELD(MoveHint).FIELD(TargetPos).FIELD(Distance);
}

REFLECT(TutorialPlayerHasToAttack, type) {
    type.FIELD(TimeTillAttackHint).FIELD(AttackHint);
}

namespace {

/// Spends game time of the delay; true once, in the first frame in which it has run out, which for a delay of 0 is
/// the first frame of all.
bool IsHintDue(float& secondsLeft, bool& hasShown) {
    if (hasShown) {
        return false;
    }
    // With a delay of 1 second and frames of 0.4, the rest goes 0.6, 0.2, -0.2, and the third call
    // returns true.
    if (secondsLeft > 0.0f) {
        secondsLeft -= Time::DeltaTime();
        if (secondsLeft > 0.0f) {
            return false;
        }
    }
    hasShown = true;
    return true;
}

void CloseHint(bool& isVisible) {
    // Clears the flag as it reads it, so a second close does nothing and cannot shut a hint that
    // something else has opened since.
    if (std::exchange(isVisible, false)) {
        GamePlayHintUI::CloseHint();
    }
}

} // namespace

bool TutorialPlayerHasToMove::Run() {
    const Ref<Hero> hero = Hero::Player();
    if (!hero) {
        return false;
    }
    if (TargetPos) {
        // The marker is switched on here, in the first `Run` that finds a hero, and off again when
        // the hero reaches it.
        if (!TargetPos->ActiveSelf()) {
            TargetPos->SetActive(true);
        }
        const Vector3 offset = TargetPos->GetTransform().Position() - hero->GetTransform().Position();
        // Compares squares, which saves a square root. With a distance of 3, an offset of 2.9
        // gives 8.41 against 9 and counts; exactly 3 does not.
        if (offset.SqrMagnitude() < Distance * Distance) {
            TargetPos->SetActive(false);
            CloseMoveHint();
            return true;
        }
    } else if (hero->IsMoving()) {
        CloseMoveHint();
        return true;
    }
    // Comes after the goal check, so a goal reached in this frame opens no hint.
    if (IsHintDue(TimeTillMoveHint, _HasShownMoveHint)) {
        GamePlayHintUI::ShowHint(MoveHint);
        _IsMoveHintVisible = true;
    }
    return false;
}

void TutorialPlayerHasToMove::Finish() {
    CloseMoveHint();
    TimeScaleManager::ResetToDefault();
}

void TutorialPlayerHasToMove::CloseMoveHint() {
    CloseHint(_IsMoveHintVisible);
}

bool TutorialPlayerHasToAttack::Run() {
    const Ref<Hero> hero = Hero::Player();
    if (!hero) {
        return false;
    }
    // The flag lives on the hero and is not cleared here, so damage done before this lesson ends
    // it on the first `Run`.
    if (hero->HasDamagedZombie) {
        CloseDamageHint();
        return true;
    }
    if (IsHintDue(TimeTillAttackHint, _HasShownDamageHint)) {
        GamePlayHintUI::ShowHint(AttackHint);
        _IsDamageHintVisible = true;
    }
    return false;
}

void TutorialPlayerHasToAttack::Finish() {
    if (const Ref<Hero> hero = Hero::Player()) {
        // Marks the attack as done even if the player never made one, so a later `Run` with this
        // hero returns true at once.
        hero->HasDamagedZombie = true;
    }
    CloseDamageHint();
}

void TutorialPlayerHasToAttack::CloseDamageHint() {
    CloseHint(_IsDamageHintVisible);
}

} // namespace Vantreel
