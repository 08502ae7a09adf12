/*
 * Describes a hero through links to items, exports those links as ids, and builds a starting
 * loadout from them. Weapons is the list that decides what the hero may carry, and empty entries
 * in it are passed over wherever it is read. Verify only reports problems, so the other methods
 * still have to cope with missing links.
 */
#include "metagame/items/heroes/PlayerHeroConfig.h"

#include "engine/json/JsonBinding.h"
#include "framework/core/Dbg.h"
#include "metagame/items/heroes/PlayerHeroSetup.h"

namespace Vantreel {
namespace {

std::vector<GameItemConfigIdentifier> WeaponIdsOf(const PlayerHeroConfig& hero) {
    std::vector<GameItemConfigIdentifier> ids;
    for (const Ref<BaseGameItemConfig>& weapon : hero.Weapons) {
        if (weapon) {
            ids.push_back(weapon->ConfigId);
        }
    }
    return ids;
}

} // namespace

REFLECT(PlayerHeroConfig, type) {
    type.FIELD(HeroItem).FIELD(DefaultWeapon).FIELD(CompanionPrefab).FIELD(Weapons);
}

JSON_MEMBERS(PlayerHeroConfig, json) {
    json.WriteOnly("heroItemId", &PlayerHeroConfig::HeroItemId);
    json.WriteOnly("defaultWeaponItemId", &PlayerHeroConfig::DefaultWeaponId);
    json.WriteOnly("weaponItemIds", [](const PlayerHeroConfig& hero) { return JsonBinding::Write(WeaponIdsOf(hero)); });
}

// The default weapon gets no special treatment: it counts as usable only when it is in Weapons
// too.
bool PlayerHeroConfig::CanUseWeapon(const GameItemConfigIdentifier& configId) const {
    return std::ranges::any_of(Weapons, [&](const auto& weapon) { return weapon && weapon->ConfigId == configId; });
}

// The new setup starts from two ids; linking then looks up the hero's config and the player's own
// items for them.
Shared<PlayerHeroSetup> PlayerHeroConfig::CreateDefaultSetup(const PlayerState& player) const {
    auto setup = MakeShared<PlayerHeroSetup>(HeroItemId(), DefaultWeaponId());
    setup->LinkToPlayer(player);
    return setup;
}

void PlayerHeroConfig::Verify() const {
    if (!HeroItem) {
        Dbg::Error(this, "HeroItem is null, please link a Hero GameItemConfig.");
    } else if (HeroItem->Type != EItemType::Hero) {
        Dbg::Error(this, "HeroItem expects item of type hero, type {0} found.", HeroItem->Type);
    }

    if (!DefaultWeapon) {
        Dbg::Error(this, "Default Weapon expected. Please link a default Weapon ItemConfig");
    } else if (DefaultWeapon->Type != EItemType::Weapon) {
        Dbg::Error(this,
                   "{0} GameItem linked instead of Weapon Item. Please only link Weapon GameItems as default weapon.",
                   DefaultWeapon->Type);
    }
    // The weapon that a hero starts with must have an upgrade time of 0 minutes. The earlier
    // checks log without returning, so the links are tested again here.
    if (DefaultWeapon && DefaultWeapon->Default() && DefaultWeapon->Default()->UpdgradeConfig->FinishTimeMinutes != 0) {
        Dbg::Error(this, "Default Weapon should have null minutes upgrade time");
    }

    for (const Ref<BaseGameItemConfig>& weapon : Weapons) {
        if (weapon && weapon->Type != EItemType::Weapon) {
            Dbg::Error(
                this,
                "{0} GameItem linked instead of Weapon Item. Please only link Weapon GameItems to the Weapons list.",
                weapon->Type);
        }
    }
}

} // namespace Vantreel
