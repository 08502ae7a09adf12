/*
 * Two conditions of the fight, driven by their activation and deactivation checks. The first shows
 * an arrow at a consumable while the hero is weak and withdraws it on recovery, on use or under a
 * menu. The second waits for a nearby zombie, then plays its child steps from within the
 * activation check until none is left.
 */
#include "tutorial/conditions/TutorialFightConditions.h"

#include "engine/scene/SceneObject.h"
#include "game/actors/hero/Hero.h"
#include "game/level/hordes/Spawner.h"
#include "game/session/GameMain.h"
#include "game/skills/SkillPhysics.h"
#include "metagame/api/ServerSavegame.h"
#include "tutorial/TutorialArrow.h"
#include "tutorial/TutorialBase.h"
#include "ui/hud/ActionHud.h"
#include "ui/hud/controls/ConsumableButton.h"
#include "ui/menus/UIManager.h"

namespace Vantreel {

REFLECT(TutorialConditionHealth, type) {
    type.FIELD(HealthToActivate).FIELD(HealthToDeactivate);
}

REFLECT(TutorialConditionZombies, type) {
    type.FIELD(_MinimalWaveTrigger).FIELD(_ZombieRange).FIELD(_UseTutorialFlag).FIELD(_TutorialFlag);
}

// Low health

bool TutorialConditionHealth::CheckActivation() {
    const Ref<Hero> hero = Hero::Player();
    // With the default shares and a maximum of 200, the condition starts below 100 health and ends
    // above 120. The gap keeps the arrow from flickering around one value. A dead hero does not
    // count as weak.
    if (!hero || hero->Health() <= 0.0f || hero->Health() >= HealthToActivate * hero->MaxHealth() ||
        UIManager::IsAnythingHidingRootMenu()) {
        return false;
    }
    // An earlier end under a menu may have switched this off, so the configured value is put back.
    ActivateOnlyOnce = _WasActivateOnlyOnce;
    return true;
}

bool TutorialConditionHealth::CheckDeactivation() {
    if (const Ref<Hero> hero = Hero::Player(); hero && hero->Health() > HealthToDeactivate * hero->MaxHealth()) {
        return true;
    }
    if (_ConsumableButton) {
        if (_ConsumableButton->IsCoolingDown() || (_WasButtonUsable && !_ConsumableButton->Interactable())) {
            return true;
        }
        _WasButtonUsable = _WasButtonUsable || _ConsumableButton->Interactable();
    }
    // Tested last, so that recovery or use of the button ends the condition with its once-only
    // setting untouched, even under a menu.
    if (UIManager::IsAnythingHidingRootMenu()) {
        // A menu over the fight does not use up the one activation.
        ActivateOnlyOnce = false;
        return true;
    }
    return false;
}

void TutorialConditionHealth::ConditionActivated() {
    // Comparing the state before and after the base call limits the arrow to a real change to
    // active.
    const bool wasActive = _IsActive;
    TutorialCondition::ConditionActivated();
    if (wasActive || !_IsActive || GameMain::ActiveStateId() != GameMain::EState::Action) {
        return;
    }
    const Ref<ActionHud> hud = ActionHud::Instance();
    if (!hud || !hud->ConsumableButton0) {
        return;
    }
    hud->ConsumableButton0->GetSceneObject().SetActive(true);
    TutorialArrow::ShowArrow(TutorialArrowId::Arrow_B02_UseHealth);
    _ConsumableButton = hud->ConsumableButton0;
    _WasButtonUsable = false;
}

void TutorialConditionHealth::ConditionDeactivated() {
    const bool wasActive = _IsActive;
    TutorialCondition::ConditionDeactivated();
    if (wasActive) {
        TutorialArrow::HideArrow(TutorialArrowId::Arrow_B02_UseHealth);
    }
}

// A zombie near the hero

void TutorialConditionZombies::WhenCreated() {
    TutorialCondition::WhenCreated();
    _Actions = CollectChildActions(GetSceneObject());
}

void TutorialConditionZombies::WhenStarted() {
    _IsAlreadyDone = _UseTutorialFlag && TutorialTracker::IsSet(_TutorialFlag);
}

bool TutorialConditionZombies::ZombieIsNear() const {
    const Ref<Hero> hero = Hero::Player();
    if (!hero || !hero->CanUseCompanion()) {
        return false;
    }
    const Ref<Spawner> spawner = GameMain::GetSpawner();
    if (!spawner || spawner->LivingZombieCount() == 0 || spawner->Wave() < _MinimalWaveTrigger) {
        return false;
    }
    return SkillPhysics::GetFirstZombieInRange(hero->Position(), static_cast<float>(_ZombieRange)) != nullptr;
}

bool TutorialConditionZombies::CheckActivation() {
    if (_IsAlreadyDone) {
        return false;
    }
    // Nearness matters only for the start; after that the steps go on even if the zombie dies or
    // moves away.
    if (!_HasStarted) {
        if (!ZombieIsNear()) {
            return false;
        }
        _HasStarted = true;
    }
    RunHeadAction(_Actions, Time::DeltaTime());
    return !_Actions.empty();
}

bool TutorialConditionZombies::CheckDeactivation() {
    if (!_Actions.empty()) {
        return false;
    }
    // The flag is booked when no step is left, not at the start, so a lesson broken off midway
    // stays unbooked.
    if (_UseTutorialFlag) {
        TutorialTracker::Set({_TutorialFlag});
        ServerSavegame::Save();
    }
    return true;
}

} // namespace Vantreel
