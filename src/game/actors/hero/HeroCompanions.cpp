/*
 * Brings companions into the fight and takes them out again. PrepareCompanion loads one and parks
 * it, inactive, in _PreparedCompanion; SpawnCompanion later places and activates that same object,
 * so it returns nothing unless a preparation has succeeded before. OnCompanionSpawn then turns the
 * hero, lists it, sets its level from the player's profile and announces it.
 * UpdateCompanionLifetime despawns it when its time is up.
 */
#include "game/actors/hero/Hero.h"

#include "app/config/GlobalConfig.h"
#include "engine/rendering/Camera.h"
#include "framework/content/ContentManager.h"
#include "framework/core/Dbg.h"
#include "framework/core/ResetStatics.h"
#include "framework/signals/Signal.h"
#include "framework/types/ZSystemRandomExtension.h"
#include "game/actors/hero/HeroConfig.h"
#include "game/actors/hero/Weapon.h"
#include "game/actors/hero/WeaponConfig.h"
#include "game/session/GameMain.h"
#include "metagame/island/GameModeConfig.h"
#include "metagame/items/InventoryItem.h"
#include "metagame/items/heroes/PlayerHeroConfig.h"
#include "metagame/items/heroes/PlayerHeroLibrary.h"
#include "metagame/profile/PlayerProfile.h"
#include "ui/hud/CompanionName.h"
#include "ui/hud/WorldWidgetCanvas.h"
#include "ui/menus/GlobalUIConfig.h"

namespace Vantreel {

// Statics outlive the scene whose objects they refer to, so both are registered for a reset when
// it unloads.
RESET_STATIC(SceneUnload, Hero::Companion);
RESET_STATIC(SceneUnload, Hero::_PreparedCompanion);

namespace {

/// A companion faces the camera's right, give or take half of this.
constexpr float FacingSpreadDegrees = 60.0f;
constexpr float CompanionSecondsWithoutPlayer = 1.0f;

Ref<PlayerHeroConfig> FindCompanionSetup(const GameItemConfigIdentifier& heroId) {
    const Ref<PlayerHeroConfig> setup = PlayerHeroLibrary::FindHeroConfig(heroId);
    if (!setup) {
        Dbg::Error("Can't spawn companion {0}: Unable to find hero setup game item {0}.", heroId);
    }
    return setup;
}

// The first weapon of the setup counts as the companion's own. The result is empty for a setup
// without weapons, and SpawnCompanion then refuses to spawn.
Ref<BaseGameItemConfig> CompanionWeapon(const PlayerHeroConfig& setup) {
    return setup.Weapons.empty() ? nullptr : setup.Weapons.front();
}

/// Empty, after an error, when the object cannot serve as a companion.
Ref<Hero> FindCompanionHero(SceneObject& object, const WeakAssetReference& model) {
    const Ref<Hero> hero = object.GetComponent<Hero>();
    if (!hero) {
        Dbg::Error("Can't spawn companion {0}: It does not contain the {1} script.", model, "Hero");
        return nullptr;
    }
    if (!hero->Config()) {
        Dbg::Error("Can't spawn companion {0}: The hero hsa no config linked.", model);
        return nullptr;
    }
    return hero;
}

// Uses the weapon from the hero's setup, not the one in its hand, and takes that weapon's level
// from the player's inventory. If the player does not own the weapon, no level is set here.
void TakeLevelOfOwnedHero(Hero& companion, const InventoryItem& heroItem, const PlayerProfile& profile) {
    const Ref<PlayerHeroConfig> setup = PlayerHeroLibrary::FindHeroConfig(heroItem.ConfigId);
    if (!setup) {
        const auto selected = profile.SelectedCompanion();
        Dbg::Error("Can't set companion {0} level: Unable to find hero setup game item.",
                   selected ? selected->CompanionId() : "");
        return;
    }
    const Ref<BaseGameItemConfig> weapon = CompanionWeapon(*setup);
    if (const Shared<InventoryItem> weaponItem = profile.GetInventoryItem(BaseGameItemConfig::IdOf(weapon))) {
        // Inventory levels start at 1 and SetCompanionLevel is given levels that start at 0, so a
        // hero of level 5 is passed as 4.
        companion.SetCompanionLevel(heroItem.Level - 1, weapon->Default()->Config.As<WeaponConfig>(),
                                    weaponItem->Level - 1);
    }
}

} // namespace

bool Hero::PrepareCompanion(const GameItemConfigIdentifier& heroId) {
    const Ref<PlayerHeroConfig> setup = FindCompanionSetup(heroId);
    return setup && PrepareCompanion(setup->CompanionPrefab, CompanionWeapon(*setup));
}

// Replaces whatever was prepared before. On failure _PreparedCompanion ends up empty, so a later
// SpawnCompanion finds nothing to place. The config is preloaded and the weapons are created here,
// ahead of the spawn, instead of in the middle of the fight.
bool Hero::PrepareCompanion(const WeakAssetReference& model, Ref<BaseGameItemConfig> weaponItem) {
    _PreparedCompanion = ContentManager::Instantiate<SceneObject>(model);
    if (!_PreparedCompanion) {
        return false;
    }
    _PreparedCompanion->SetActive(false);

    const Ref<Hero> hero = FindCompanionHero(*_PreparedCompanion, model);
    if (!hero) {
        // The static is cleared in the same step, so that it does not keep referring to the
        // destroyed object.
        Destroy(std::exchange(_PreparedCompanion, nullptr));
        return false;
    }
    hero->SetHeroSpawnArgs({.Role = EHeroRoleType::Companion, .WeaponItem = weaponItem});
    hero->Config()->Preload();
    hero->CreateWeapons();
    return true;
}

// The id supplies only the weapon here; the model is the one already prepared. An unknown id is
// logged and gives an empty result.
Ref<SceneObject> Hero::SpawnCompanion(const GameItemConfigIdentifier& heroId, Vector3 position,
                                      const std::string& name) {
    const Ref<PlayerHeroConfig> setup = FindCompanionSetup(heroId);
    if (!setup) {
        return nullptr;
    }
    const Ref<SceneObject> companion = SpawnCompanion(setup->CompanionPrefab, CompanionWeapon(*setup), position);
    AddCompanionName(companion, name);
    return companion;
}

Ref<SceneObject> Hero::SpawnCompanion(const WeakAssetReference&, Ref<BaseGameItemConfig> weaponItem, Vector3 position) {
    if (!_PreparedCompanion || !weaponItem) {
        return nullptr;
    }
    const Ref<Hero> hero = _PreparedCompanion->GetComponent<Hero>();
    hero->SetHeroSpawnArgs({.Role = EHeroRoleType::Companion, .WeaponItem = weaponItem});
    // Arguments and position are set while the object is still inactive, so it is already in its
    // place when it appears.
    hero->SetPosition(position);
    _PreparedCompanion->SetActive(true);
    return _PreparedCompanion;
}

// Accepts an empty companion, because SpawnCompanion may return one. An empty name gets no tag.
void Hero::AddCompanionName(Ref<SceneObject> companion, const std::string& name) {
    const Ref<Actor> actor = companion ? companion->GetComponentInChildren<Actor>() : nullptr;
    if (!actor || name.empty()) {
        return;
    }
    if (const auto tag = WorldWidgetCanvas::CreateWidget<CompanionName>(GlobalUIConfig::Instance()->CompanionName,
                                                                        actor->GetTransform())) {
        tag->Actor = actor;
        tag->Name = name;
    }
}

// The extra time comes from the player's hero, not from the companion's own config: a global
// duration of 20 seconds and an extra of 5 keep each companion for 25.
float Hero::TotalCompanionAge() {
    const Ref<HeroConfig> config = Player() ? Player()->GetHeroConfig() : nullptr;
    return config ? GlobalConfig::Instance()->CompanionDuration + config->ExtraCompanionDuration
                  : CompanionSecondsWithoutPlayer;
}

// Without a main camera the companion is not listed, gets no level here and is not announced. When
// both slots are taken, the level and the signal still follow.
void Hero::OnCompanionSpawn() {
    if (!FaceAcrossScreen()) {
        return;
    }
    if (const auto freeSlot = std::ranges::find(Companion, Ref<Hero>()); freeSlot != Companion.end()) {
        *freeSlot = this;
    }
    TakeCompanionLevel();
    Signal<>::Fire(CompanionUsedSignal{});
}

bool Hero::FaceAcrossScreen() {
    const Ref<Camera> camera = Camera::Main();
    if (!camera) {
        return false;
    }
    const Vector3 right = camera->GetTransform().Right().WithY(0.0f).Normalized();
    // A draw of 0.75 turns the companion by (0.75 - 0.5) * 60 = 15 degrees away from the camera's
    // right.
    const float yaw = (ZSystemRandomExtension::NextFloat(_Random) - 0.5f) * FacingSpreadDegrees;
    // The direction has length 1, so the point lies far enough away for LookAt to act on it.
    TurnAtOnceTo(Position() + Quaternion::AngleAxis(yaw, Vector3::Up) * right);
    return true;
}

// The selected companion's own entry in the profile comes first, then the player's own copy of
// this hero. If there is neither, hero and weapon get level 0, the lowest.
void Hero::TakeCompanionLevel() {
    const PlayerProfile& profile = PlayerProfile::Client();
    const Ref<WeaponConfig> weapon = _Weapon ? _Weapon->Config : nullptr;
    const auto selected = profile.SelectedCompanion();
    if (const auto offered = selected ? profile.FindCompanionForCompanionId(selected->CompanionId()) : std::nullopt) {
        SetCompanionLevel(offered->HeroLevel - 1, weapon, offered->WeaponLevel - 1);
    } else if (const Shared<InventoryItem> owned = profile.ClientState.FindGameItemByConfig(Config())) {
        TakeLevelOfOwnedHero(*this, *owned, profile);
    } else {
        SetCompanionLevel(0, weapon, 0);
    }
}

void Hero::UpdateCompanionLifetime() {
    if (!IsCompanion() || GetHeroConfig()->UnlimitedDuration || Age() <= TotalCompanionAge()) {
        return;
    }
    // The companion also stays while no game mode is set, and in an EndFight it stays however old
    // it is.
    if (const Ref<GameModeConfig> mode = GameMain::GameModeCfg(); mode && mode->GameMode != MissionGameMode::EndFight) {
        Despawn(false);
    }
}

} // namespace Vantreel
