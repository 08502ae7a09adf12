/*
 * Two steps that set up heroes for a tutorial fight: one gives the player's hero a minimum health,
 * the other brings in a companion.
 */
#include "tutorial/steps/fight/TutorialHeroSetupSteps.h"

#include "game/actors/hero/Hero.h"
#include "metagame/items/GameItemConfig.h"

namespace Vantreel {

REFLECT(TutorialSetMinHealth, type) {
    type.FIELD(HealthThreshold);
}

REFLECT(TutorialSpawnCompanion, type) {
    type.FIELD(CompanionTemplate).FIELD(CompanionWeapon);
}

bool TutorialSetMinHealth::Run() {
    const Ref<Hero> hero = Hero::Player();
    // Returning false keeps the step waiting until there is a player hero.
    if (!hero) {
        return false;
    }
    hero->SetMinHealth(HealthThreshold);
    return true;
}

// Loads the weapon and prepares the companion ahead of `Run`, which spawns it from the same
// template and weapon.
void TutorialSpawnCompanion::WhenCreated() {
    CompanionWeaponItemConfig = CompanionWeapon.Load<GameItemConfig>();
    Hero::PrepareCompanion(CompanionTemplate, CompanionWeaponItemConfig);
}

bool TutorialSpawnCompanion::Run() {
    Hero::SpawnCompanion(CompanionTemplate, CompanionWeaponItemConfig, GetTransform().Position());
    return true;
}

} // namespace Vantreel
