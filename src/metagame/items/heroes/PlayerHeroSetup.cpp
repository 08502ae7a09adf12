/*
 * Keeps a hero's loadout as item ids and turns it into inventory items and a power rating. JSON
 * carries only ids, so LinkToPlayer has to run after the ids change to bring the configs and items
 * into line. DefaultOrUpdateFrom shows the full order: copy a stored setup or build a default one,
 * link it, then replace a weapon that the hero cannot use. The power rating works from the ids and
 * the client's profile, so it does not depend on linking.
 */
#include "metagame/items/heroes/PlayerHeroSetup.h"

#include "app/config/GlobalConfig.h"
#include "app/config/MetaGameGlobalConfig.h"
#include "engine/json/JsonBinding.h"
#include "framework/core/Dbg.h"
#include "game/session/GameMain.h"
#include "metagame/island/Island.h"
#include "metagame/island/IslandHorde.h"
#include "metagame/items/heroes/PlayerHeroLibrary.h"
#include "metagame/profile/AvailableCompanions.h"
#include "metagame/profile/PlayerProfile.h"
#include "metagame/profile/PlayerState.h"

namespace Vantreel {
namespace {

// Null when the current horde id finds no horde; the weakness factors are then asked for without a
// mission.
Ref<IslandMissionConfig> UpcomingMission() {
    const Shared<IslandHorde> horde = Island::Client().FindHorde(GameMain::IslandHordeId());
    return horde ? horde->MissionConfig() : nullptr;
}

float PowerOf(const Shared<InventoryItem>& item) {
    return static_cast<float>(PlayerHeroSetup::GetWeightedBasePowerRatingForItem(item));
}

} // namespace

JSON_MEMBERS(PlayerHeroSetup::CompanionSetup, json) {
    json.MEMBER(CompanionConfigId, "companionConfigId");
    json.Property(
        "playerProfileId",
        [](const CompanionSetup& setup) {
            // A companion without a player is an empty string in memory and no value in JSON; the
            // reader turns it back.
            return setup.PlayerId.empty() ? std::nullopt : std::optional(setup.PlayerId);
        },
        [](CompanionSetup& setup, const std::optional<std::string>& playerId) {
            setup.PlayerId = playerId.value_or("");
        });
}

JSON_MEMBERS(PlayerHeroSetup, json) {
    json.MEMBER(SelectedCompanion, "heroCompanionConfig");
    json.MEMBER(HeroConfigId, "heroConfigId");
    json.MEMBER(SelectedWeaponConfigId, "weaponConfigId");
    // A plain array, even where other lists carry a type name.
    json.Property(
        "consumableConfigIds",
        [](const PlayerHeroSetup& setup) { return JsonBinding::Write(setup.ConsumableConfigIds); },
        [](PlayerHeroSetup& setup, const Json& ids) {
            setup.ConsumableConfigIds = JsonBinding::Read<decltype(setup.ConsumableConfigIds)>(ids);
        });
}

// CompanionPowerRating searches the profile with this id, so its form has to match the ids of the
// companions there.
std::string PlayerHeroSetup::CompanionSetup::CompanionId() const {
    return PlayerId.empty() ? GlobalConfig::Instance()->DefaultCompanionPrefix + CompanionConfigId.Id() : PlayerId;
}

bool PlayerHeroSetup::CheckItem(const Shared<InventoryItem>& item, EItemType expectedType) {
    return item && item->Config() && item->Type() == expectedType;
}

// A level below 1 stands for the item's own: level 0 rates an item of level 7 at 7, and level 3
// rates it at 3. A missing item rates 0, so callers can pass on the result of a failed lookup.
int PlayerHeroSetup::GetWeightedBasePowerRatingForItem(const Shared<InventoryItem>& item, bool isCompanion, int level) {
    if (!item) {
        return 0;
    }
    const int base = PlayerProfile::GetBasePowerRatingForItem(level >= 1 ? level : item->Level, item->RarityType());
    return base * MetaGameGlobalConfig::Instance()->GetCategoryWeight(item->Type(), isCompanion);
}

void PlayerHeroSetup::SetConsumable(const GameItemConfigIdentifier& newConsumable, int slot) {
    Dbg::Verify(slot >= 0 && slot < ConsumableSlotCount, "There is no consumable slot {0}", slot);
    if (slot >= std::ssize(ConsumableConfigIds)) {
        // Setting slot 1 of an empty list makes two entries, the first of them empty. Clearing a
        // slot likewise leaves an empty entry, because removing it would shift the slots behind
        // it.
        ConsumableConfigIds.resize(slot + 1);
    }
    ConsumableConfigIds[slot] = newConsumable.IsValid() ? std::optional(newConsumable.Id()) : std::nullopt;
}

void PlayerHeroSetup::SelectCompanion(const AvailableCompanion& companion) {
    EnsureCompanion() = {companion.HeroItemConfigId, companion.PlayerProfileId, companion.HeroLevel};
}

void PlayerHeroSetup::SelectCompanion(const GameItemConfigIdentifier& newCompanion) {
    if (newCompanion.IsValid()) {
        // Replaces the whole value, so a hero level left by the other overload does not carry
        // over.
        EnsureCompanion() = {.CompanionConfigId = newCompanion, .PlayerId = {}};
    } else {
        ClearCompanion();
    }
}

GameItemConfigIdentifier PlayerHeroSetup::GetConsumableConfigId(int slot) const {
    const bool isFilled = slot >= 0 && slot < std::ssize(ConsumableConfigIds) && ConsumableConfigIds[slot];
    return isFilled ? GameItemConfigIdentifier(*ConsumableConfigIds[slot]) : GameItemConfigIdentifier::Invalid;
}

Ref<GameItemConfig> PlayerHeroSetup::GetConsumableConfig(int slot) const {
    return GetConsumableConfigId(slot).AssetReference.Load<GameItemConfig>();
}

GameItemConfigIdentifier PlayerHeroSetup::SelectedCompanionConfigId() const {
    return SelectedCompanion ? SelectedCompanion->CompanionConfigId : GameItemConfigIdentifier::Invalid;
}

void PlayerHeroSetup::LinkToPlayer(const PlayerState& player) {
    // The library is searched only when the hero has changed. The inventory items below are
    // fetched on each call, as the player's inventory may have changed under the same ids.
    if (!Config || Config->HeroItemId() != HeroConfigId) {
        Config = PlayerHeroLibrary::FindHeroConfig(HeroConfigId);
    }
    Hero = player.FindInventoryItemByConfig(HeroConfigId);
    SelectedWeapon = player.FindInventoryItemByConfig(SelectedWeaponConfigId);
    SelectedWeaponConfig = SelectedWeaponConfigId.AssetReference.Load<GameItemConfig>();

    Consumables.clear();
    for (int slot = 0; slot < std::ssize(ConsumableConfigIds); ++slot) {
        Shared<InventoryItem> item = player.FindInventoryItemByConfig(GetConsumableConfigId(slot));
        // Slots with no matching consumable in the inventory are passed over, so a position in
        // Consumables is not a slot number.
        if (CheckItem(item, EItemType::Consumable)) {
            Consumables.push_back(std::move(item));
        }
    }
}

// True means that a stored setup was taken over with its weapon unchanged. It is false when the
// weapon was replaced, when the setup was built from defaults, and when no config was found, which
// leaves the ids empty. The id is passed by value, so Reset cannot wipe it even if it came from
// this setup.
bool PlayerHeroSetup::DefaultOrUpdateFrom(const PlayerState& player, GameItemConfigIdentifier heroConfigId) {
    Reset();
    if (!heroConfigId.IsValid()) {
        heroConfigId = BaseGameItemConfig::IdOf(MetaGameGlobalConfig::Instance()->DefaultHero);
    }
    if (const Shared<PlayerHeroSetup> stored = player.FindHeroSetup(heroConfigId)) {
        UpdateFrom(*stored);
        LinkToPlayer(player);
        return !Cleanup(player);
    }
    if (const Ref<PlayerHeroConfig> heroConfig = PlayerHeroLibrary::FindHeroConfig(heroConfigId)) {
        Init(*heroConfig);
        LinkToPlayer(player);
        Cleanup(player);
    }
    return false;
}

void PlayerHeroSetup::Reset() {
    HeroConfigId.Reset();
    SelectedWeaponConfigId.Reset();
    ConsumableConfigIds.clear();
    ClearCompanion();
}

// Carries the consumables and companion of the client's selected setup over to the new hero. The
// companion is copied into an object of this setup's own. Only ids are set here, so linking has to
// follow.
void PlayerHeroSetup::Init(const PlayerHeroConfig& heroConfig) {
    Reset();
    if (const Shared<PlayerHeroSetup> selected = PlayerProfile::Client().HeroSetup()) {
        ConsumableConfigIds = selected->ConsumableConfigIds;
        if (selected->SelectedCompanion) {
            EnsureCompanion() = *selected->SelectedCompanion;
        }
    }
    HeroConfigId = heroConfig.HeroItemId();
    SelectedWeaponConfigId = heroConfig.DefaultWeaponId();
}

// True when the weapon was swapped for the default one. It needs Config, so LinkToPlayer must run
// first; it runs again after a swap because the linked weapon still belongs to the old id.
bool PlayerHeroSetup::Cleanup(const PlayerState& player) {
    if (!Config || Config->CanUseWeapon(SelectedWeaponConfigId)) {
        return false;
    }
    SelectedWeaponConfigId = Config->DefaultWeaponId();
    LinkToPlayer(player);
    return true;
}

int PlayerHeroSetup::GetLoadoutPowerRating() const {
    const PlayerProfile& profile = PlayerProfile::Client();
    const Ref<IslandMissionConfig> mission = UpcomingMission();

    float power = PowerOf(profile.GetInventoryItem(HeroConfigId));
    if (const Shared<InventoryItem> weapon = profile.GetInventoryItem(SelectedWeaponConfigId)) {
        // A weapon that hits a weakness also makes its hero stronger.
        const float factor = PlayerProfile::GetWeaknessFactor(mission, weapon->Config());
        // A hero of 100 and a weapon of 40 with a factor of 1.5 give 150 + 60 = 210.
        power = power * factor + PowerOf(weapon) * factor;
    }
    for (int slot = 0; slot < std::ssize(ConsumableConfigIds); ++slot) {
        if (const Shared<InventoryItem> consumable = profile.GetInventoryItem(GetConsumableConfigId(slot))) {
            const auto carried = static_cast<float>(consumable->GetActionSessionAmountFor(HeroConfigId));
            // Rated per piece carried: a rating of 10 with factor 1 and three pieces adds 30.
            power += PowerOf(consumable) * PlayerProfile::GetWeaknessFactor(mission, consumable->Config()) * carried;
        }
    }
    // The companion is added last, untouched by the weakness factors, and the sum is rounded up
    // once.
    return Math::CeilToInt(power + static_cast<float>(CompanionPowerRating(profile)));
}

void PlayerHeroSetup::UpdateFrom(const PlayerHeroSetup& mergeable) {
    HeroConfigId = mergeable.HeroConfigId;
    SelectedWeaponConfigId = mergeable.SelectedWeaponConfigId;
    ConsumableConfigIds = mergeable.ConsumableConfigIds;
    if (!mergeable.SelectedCompanion) {
        ClearCompanion();
        return;
    }
    // Copying into this setup's own companion keeps a later change here from reaching the setup it
    // came from.
    CompanionSetup& companion = EnsureCompanion();
    companion.CompanionConfigId = mergeable.SelectedCompanion->CompanionConfigId;
    companion.PlayerId = mergeable.SelectedCompanion->PlayerId;
}

PlayerHeroSetup::CompanionSetup& PlayerHeroSetup::EnsureCompanion() {
    if (!SelectedCompanion) {
        SelectedCompanion = MakeShared<CompanionSetup>();
    }
    return *SelectedCompanion;
}

int PlayerHeroSetup::CompanionPowerRating(const PlayerProfile& profile) const {
    if (!SelectedCompanion) {
        return 0;
    }
    const auto companion = profile.FindCompanionForCompanionId(SelectedCompanion->CompanionId());
    if (!companion || companion->IsOnCooldown()) {
        return 0;
    }
    // The level is the companion's, but type and rarity come from the client's own item for that
    // hero; without such an item the rating is 0.
    return GetWeightedBasePowerRatingForItem(profile.GetInventoryItem(SelectedCompanion->CompanionConfigId), true,
                                             companion->HeroLevel);
}

} // namespace Vantreel
