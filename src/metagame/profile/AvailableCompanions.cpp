/*
 * Keeps the list of companions, ties each to its hero and weapon configs, and answers which of
 * them can be used now. Init or InitDefault fills the list and links it at once; Update then
 * copies the times of last use from the player state. Cooldowns are not stored but worked out from
 * those times and the server clock on each question, so the answers depend on how recently Update
 * ran. The lookups by id share FindBy.
 */
#include "metagame/profile/AvailableCompanions.h"

#include "app/config/MetaGameGlobalConfig.h"
#include "engine/text/Guid.h"
#include "engine/text/Strings.h"
#include "framework/content/ContentManager.h"
#include "framework/core/Dbg.h"
#include "metagame/items/heroes/PlayerHeroLibrary.h"
#include "metagame/profile/PlayerProfile.h"
#include "network/json/ValueConverters.h"
#include "network/session/Session.h"

namespace Vantreel {
namespace {

GameItemConfigIdentifier FirstWeaponOf(const PlayerHeroConfig& hero) {
    return hero.Weapons.empty() ? GameItemConfigIdentifier() : BaseGameItemConfig::IdOf(hero.Weapons.front());
}

// An item the player does not own counts as level 0. The inventory is read at the time of the
// call, so a later level-up shows only after linking again.
int OwnedLevelOf(const GameItemConfigIdentifier& configId) {
    const auto item = PlayerProfile::Client().FindInventoryItem(configId);
    return item ? item->Level : 0;
}

/// The first entry whose `key` is `id`, without regard to case.
template <class Entry>
const Entry* FindBy(const std::vector<Entry>& entries, std::string Entry::* key, std::string_view id) {
    // The result points into the vector, so it is good only until that vector is changed or
    // destroyed. Null means no match.
    const auto found =
        std::ranges::find_if(entries, [&](const Entry& entry) { return Strings::EqualsIgnoreCase(entry.*key, id); });
    return found != entries.end() ? &*found : nullptr;
}

// Returns a copy, so the caller may keep it while the list changes. An empty id finds nothing;
// otherwise it would match the first entry whose own key is empty, as a profile id may be.
std::optional<AvailableCompanion> FindCompanion(const AvailableCompanions& list, std::string AvailableCompanion::* key,
                                                std::string_view id) {
    const AvailableCompanion* found = id.empty() ? nullptr : FindBy(list.Companions, key, id);
    return found ? std::optional(*found) : std::nullopt;
}

bool IsUsable(const AvailableCompanion& companion) {
    return companion.IsValid() && !companion.IsOnCooldown();
}

} // namespace

// CompanionPrefab and WeaponConfig are not part of the JSON, so a companion that was just read
// needs LinkToConfig before they can be used.
JSON_MEMBERS(AvailableCompanion, json) {
    json.MEMBER(HeroItemConfigId, "heroConfigId");
    json.MEMBER(Id, "id");
    json.MEMBER(LastUsedTime, "lastUse");
    json.MEMBER(PlayerName, "name");
    json.MEMBER(PlayerProfileId, "playerProfileId");
    json.MEMBER(WeaponLevel, "weaponLevel");
    json.MEMBER(HeroLevel, "heroLevel");
    json.MEMBER(_PlayerType, "type");
    json.MEMBER(WeaponConfigId, "selectedWeaponConfigId");
}

JSON_MEMBERS(UsedHeroCompanion, json) {
    json.MEMBER(HeroItemConfigId, "heroConfigId");
    json.MEMBER(LastUsedTime, "usedAt");
    json.MEMBER(UseType, "useType", TolerantEnumConverter());
    json.MEMBER(PlayerProfileId, "playerProfileId");
    json.MEMBER(WeaponConfigId, "weaponConfigId");
}

// Text that names no known type counts as DefaultHero. Such a companion is valid even without a
// profile id, and linking replaces its weapon and levels.
AvailableCompanion::EPlayerType AvailableCompanion::PlayerType() const {
    return ParseEnum<EPlayerType>(_PlayerType, true).value_or(EPlayerType::DefaultHero);
}

TimeSpan AvailableCompanion::CooldownLeft() const {
    if (!LastUsedTime) {
        return TimeSpan::Zero();
    }
    // With a cooldown of 24 hours, a use 10 hours ago leaves 14 hours, and one 30 hours ago gives
    // minus 6. At exactly zero the companion is ready, since IsOnCooldown asks for more than zero.
    const TimeSpan cooldown = TimeSpan::FromHours(MetaGameGlobalConfig::Instance()->CompanionCooldownInHours);
    return cooldown - (Session::ServerTime() - *LastUsedTime);
}

void AvailableCompanion::LinkToConfig() {
    const Ref<PlayerHeroConfig> hero = PlayerHeroLibrary::FindHeroConfig(HeroItemConfigId);
    // Leaves before anything is written, so an unknown hero keeps whatever prefab, weapon and
    // levels the companion already had.
    if (!hero) {
        Dbg::Error("Couldn't companion to config. HeroItemConfigId '{0}' is invalid.", HeroItemConfigId);
        return;
    }
    CompanionPrefab = hero->CompanionPrefab;
    // The weapon must be chosen before its level is looked up, because the lookup uses the new
    // WeaponConfigId. Companions of other types keep the weapon and levels they came with.
    if (PlayerType() == EPlayerType::DefaultHero) {
        WeaponConfigId = FirstWeaponOf(*hero);
        HeroLevel = OwnedLevelOf(HeroItemConfigId);
        WeaponLevel = OwnedLevelOf(WeaponConfigId);
    }
    // Sets null for an invalid id, so that no weapon from an earlier link stays behind.
    WeaponConfig =
        WeaponConfigId.IsValid() ? ContentManager::Load<GameItemConfig>(WeaponConfigId.AssetReference) : nullptr;
}

void AvailableCompanions::Init(std::vector<AvailableCompanion> companions) {
    Companions = std::move(companions);
    LinkToConfig();
}

void AvailableCompanions::InitDefault() {
    Companions.clear();
    for (const Ref<PlayerHeroConfig> hero : PlayerHeroLibrary::AllConfigs()) {
        AvailableCompanion& companion = Companions.emplace_back();
        companion.HeroItemConfigId = hero->HeroItemId();
        companion.PlayerName = "<unknown>";
        // Only the profile id is filled, while Id stays empty. FindCompanionFromPlayer can
        // therefore find these entries, but FindCompanionForCompanionId cannot.
        companion.PlayerProfileId = Guid::New();
        companion.WeaponConfigId = FirstWeaponOf(*hero);
    }
    LinkToConfig();
}

void AvailableCompanions::LinkToConfig() {
    for (AvailableCompanion& companion : Companions) {
        companion.LinkToConfig();
    }
}

void AvailableCompanions::Update(const PlayerState& clientState) {
    for (AvailableCompanion& companion : Companions) {
        // A record carries the companion's id as its player id.
        const auto* use = FindBy(clientState.UsedHeroCompanions, &UsedHeroCompanion::PlayerProfileId, companion.Id);
        // Without a record the time is cleared, even if the companion was read with one, so the
        // player state decides. If several records match, the first is taken.
        companion.LastUsedTime = use ? use->LastUsedTime : std::nullopt;
    }
}

std::optional<AvailableCompanion> AvailableCompanions::FindCompanionFromPlayer(std::string_view fromPlayerId) const {
    return FindCompanion(*this, &AvailableCompanion::PlayerProfileId, fromPlayerId);
}

std::optional<AvailableCompanion> AvailableCompanions::FindCompanionForCompanionId(std::string_view companionId) const {
    return FindCompanion(*this, &AvailableCompanion::Id, companionId);
}

bool AvailableCompanions::IsUsableCompanion(std::string_view companionId) const {
    if (companionId.empty()) {
        return false;
    }
    const AvailableCompanion* companion = FindBy(Companions, &AvailableCompanion::Id, companionId);
    // A listed companion must be valid and off cooldown.
    return !companion || IsUsable(*companion);
}

bool AvailableCompanions::HasUsableCompanion() const {
    // The test for an empty list is needed because any_of gives false for one.
    return Companions.empty() || std::ranges::any_of(Companions, IsUsable);
}

} // namespace Vantreel
