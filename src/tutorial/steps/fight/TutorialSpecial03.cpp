/*
 * Teaches the swipe attack in two phases that `_IsHintShown` tells apart. `Run` first waits for a
 * zombie near the hero and a swipe that is ready, then holds game time still with the hint up
 * until the lesson ends. It talks to the hero through two flags: `WaitForSwipe` is set with the
 * hint, and `UsedSwipeAttack` is cleared then and read back as the player's answer. The lesson
 * also ends when no zombie is left alive or when the hint has been up too long.
 */
#include "tutorial/steps/fight/TutorialSpecial03.h"

#include "app/config/GlobalFeatureToggleConfig.h"
#include "engine/rendering/Camera.h"
#include "engine/time/Time.h"
#include "framework/core/Dbg.h"
#include "framework/util/TimeScaleManager.h"
#include "game/actors/hero/Hero.h"
#include "game/actors/zombie/Zombie.h"
#include "game/level/hordes/Spawner.h"
#include "game/session/GameMain.h"
#include "game/skills/Skill.h"
#include "game/skills/SkillPhysics.h"
#include "tutorial/TutorialArrow.h"
#include "ui/hud/GamePlayHintUI.h"

namespace Vantreel {

REFLECT(TutorialSpecial03, type) {
    type.FIELD(SwipeHint).FIELD(_SwipeArrow);
}

namespace {

/// Metres around the hero in which a zombie starts the lesson.
constexpr float SwipeRadius = 2.0f;
/// Real seconds after which the lesson gives up.
constexpr float MaxSecondsWithHint = 10.0f;
/// Canvas units of the arrow's movement.
constexpr float ArrowBounceDistance = 200.0f;
/// Seconds by which a recharging swipe is shortened.
constexpr float RechargeShortening = 30.0f;

} // namespace

bool TutorialSpecial03::NoZombieLeftAlive() {
    const Ref<Spawner> spawner = GameMain::GetSpawner();
    // Without a spawner the answer is no, so a missing spawner does not end the lesson.
    return spawner && spawner->LivingZombieCount() == 0;
}

bool TutorialSpecial03::Run() {
    const Ref<Hero> hero = Hero::Player();
    if (!hero) {
        return false;
    }
    const Vector3 heroPosition = hero->GetTransform().Position();
    if (_IsHintShown) {
        if (NoZombieLeftAlive()) {
            HideHint();
            hero->WaitForSwipe = false;
            return true;
        }
        // Losing the zombie does not end the lesson. It falls back to the first phase, and a later
        // zombie in range can open the hint again.
        if (!SkillPhysics::GetFirstZombieInRange(heroPosition, SwipeRadius)) {
            HideHint();
        }
        TimeScaleManager::AddScale(0.0f);
        // Has to be real time: game time stands still while the hint is up, so its delta would
        // never reach the limit.
        _Timeout += Time::UnscaledDeltaTime();
    } else {
        if (NoZombieLeftAlive()) {
            hero->WaitForSwipe = false;
            return true;
        }
        if (const Ref<Zombie> zombie = SkillPhysics::GetFirstZombieInRange(heroPosition, SwipeRadius)) {
            // Filled before the check, so that a lack of stamina does not keep the hint away.
            hero->SetStamina(hero->StaminaMax());
            if (hero->CanExecuteUppercut()) {
                ShowHint(*zombie);
            } else if (GlobalFeatureToggleConfig::Instance()->UseRechargeSwipe) {
                // Repeats on each `Run` while a zombie is near and the swipe is not ready. A
                // recharge with 45 seconds left is down to 15 after one pass and used up by the
                // second.
                if (const Shared<Skill> swipe = hero->FindSkill(SkillTag::SpecialAttack1)) {
                    swipe->DecreaseRechargeTime(RechargeShortening);
                }
            }
        }
    }
    // The count grows only while the hint is up and `ShowHint` restarts it, so the limit holds for
    // one showing of the hint, not for the whole lesson.
    if (_Timeout > MaxSecondsWithHint) {
        Dbg::ReleaseWarning("Tutorial: Swipe attack skipped due to being too long in this state.");
        Finish();
        return true;
    }
    // The phase may have changed further up in this same call. Right after `ShowHint` the answer
    // is still false, because that has just cleared the hero's flag.
    return _IsHintShown ? HasUsedSwipe() : false;
}

void TutorialSpecial03::ShowHint(const Zombie& zombie) {
    const Ref<Hero> hero = Hero::Player();
    _IsHintShown = true;
    // Forgets earlier swipes; otherwise one made before the hint would end the lesson at once.
    hero->UsedSwipeAttack = false;
    hero->WaitForSwipe = true;
    GamePlayHintUI::ShowHint(SwipeHint);
    const Ref<Camera> camera = Camera::Main();
    if (_SwipeArrow && camera) {
        // Both positions are taken to the screen first, so the arrow points the way the player
        // sees it. A hero at (400, 300) and a zombie at (700, 700) differ by (300, 400), which
        // normalizes to (0.6, 0.8) and gives a bounce of (120, 160).
        const Vector3 heroPoint = camera->WorldToScreenPoint(hero->GetTransform().Position());
        const Vector3 zombiePoint = camera->WorldToScreenPoint(zombie.GetTransform().Position());
        const Vector2 direction = Vector2(zombiePoint.x - heroPoint.x, zombiePoint.y - heroPoint.y).Normalized();
        _SwipeArrow->SetAnchoredPosition({heroPoint.x, heroPoint.y});
        _SwipeArrow->SetBounceDir(direction * ArrowBounceDistance);
    }
    TutorialArrow::ShowArrow(TutorialArrowId::Arrow_Swipe);
    _Timeout = 0.0f;
}

void TutorialSpecial03::HideHint() {
    // The hint closes only if this lesson has it open, while the arrow is hidden on every call.
    if (std::exchange(_IsHintShown, false)) {
        GamePlayHintUI::CloseHint();
    }
    TutorialArrow::HideArrow(TutorialArrowId::Arrow_Swipe);
}

// More than a query: when the hero has swiped, it also ends the lesson through `Finish`.
bool TutorialSpecial03::HasUsedSwipe() {
    const Ref<Hero> hero = Hero::Player();
    if (!hero || !hero->UsedSwipeAttack) {
        return false;
    }
    Finish();
    return true;
}

// Works without a hero too: the time scale, hint and arrow are put back in any case, and only the
// hero's flags are skipped. `UsedSwipeAttack` is set even when the lesson gave up, so it then
// counts as done.
void TutorialSpecial03::Finish() {
    TimeScaleManager::ResetToDefault();
    const Ref<Hero> hero = Hero::Player();
    if (hero) {
        hero->UsedSwipeAttack = true;
    }
    HideHint();
    if (hero) {
        hero->WaitForSwipe = false;
    }
}

} // namespace Vantreel
