#pragma once

#include "engine/json/JsonRecord.h"
#include "engine/time/DateTime.h"
#include "framework/content/WeakAssetReference.h"
#include "metagame/items/GameItemConfigIdentifier.h"

namespace Vantreel {

class GameItemConfig;
class PlayerState;

/// A hero that can fight beside the player's own. After each use it cools down.
struct AvailableCompanion {
    JSON_RECORD(AvailableCompanion);

    /// A `DefaultHero` is one of the player's own.
    ENUM(EPlayerType, DefaultHero, Friend, Other);

    GameItemConfigIdentifier HeroItemConfigId;
    std::string Id;
    /// None when it was never used.
    std::optional<DateTime> LastUsedTime;
    std::string PlayerName;
    /// Empty for the player's own heroes.
    std::string PlayerProfileId;
    int WeaponLevel = 0;
    int HeroLevel = 0;
    GameItemConfigIdentifier WeaponConfigId;

    // Set by `LinkToConfig`.
    WeakAssetReference CompanionPrefab;
    Ref<GameItemConfig> WeaponConfig;

    EPlayerType PlayerType() const;
    bool IsValid() const { return !PlayerProfileId.empty() || PlayerType() == EPlayerType::DefaultHero; }

    /// Zero when it was never used, and negative once the cooldown has passed.
    TimeSpan CooldownLeft() const;
    bool IsOnCooldown() const { return CooldownLeft() > TimeSpan(); }

    /// A default hero also takes its weapon from its config, and its levels from the local player's items.
    void LinkToConfig();

private:
    std::string _PlayerType;
};

/// The server's record of one use of a companion.
struct UsedHeroCompanion {
    JSON_RECORD(UsedHeroCompanion);

    ENUM(EUseType, FRIEND, DAILY, PAID);

    GameItemConfigIdentifier HeroItemConfigId;
    std::optional<DateTime> LastUsedTime;
    EUseType UseType = EUseType::FRIEND;
    std::string PlayerProfileId;
    GameItemConfigIdentifier WeaponConfigId;
};

/// The companions that the player can take into a level. Ids are matched without regard to case.
class AvailableCompanions {
public:
    std::vector<AvailableCompanion> Companions;

    auto begin() const { return Companions.begin(); }
    auto end() const { return Companions.end(); }

    void Init(std::vector<AvailableCompanion> companions);
    /// One stand-by companion for each hero of the design data.
    void InitDefault();
    void LinkToConfig();
    /// Takes the times of last use from the state.
    void Update(const PlayerState& clientState);

    std::optional<AvailableCompanion> FindCompanionFromPlayer(std::string_view fromPlayerId) const;
    std::optional<AvailableCompanion> FindCompanionForCompanionId(std::string_view companionId) const;

    /// An id that is not in the list counts as usable.
    bool IsUsableCompanion(std::string_view companionId) const;
    /// An empty list counts as having one.
    bool HasUsableCompanion() const;
};

} // namespace Vantreel
