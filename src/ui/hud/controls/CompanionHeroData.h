#pragma once

#include "metagame/items/heroes/PlayerHeroSetup.h"
#include "metagame/profile/AvailableCompanions.h"

namespace Vantreel {

class BaseGameItemConfig;
class Hero;

namespace CompanionExtension {

/// The loadout names a companion.
bool IsValid(const Shared<PlayerHeroSetup::CompanionSetup>& companion);

} // namespace CompanionExtension

/// The companion of one level, and what has been done with it there.
struct CompanionHeroData {
    Ref<BaseGameItemConfig> HeroConfig;
    AvailableCompanion Data;
    /// Empty for a default companion.
    std::string OwnerPlayerId;
    std::string OwnerPlayerName;
    int UsedAmount = 0;
    int UnlockedAmount = 0;
    /// The one that was placed last.
    Ref<Hero> HeroActor;

    /// Empty for a loadout without a companion.
    static CompanionHeroData From(const Shared<PlayerHeroSetup::CompanionSetup>& companionSetup);

    bool IsValid() const;
    GameItemConfigIdentifier HeroConfigId() const;
    /// What the server knows it by.
    std::string CompanionId() const;
    WeakAssetReference GetIcon() const;

    /// The counts and the actor stay.
    void Clear();
};

} // namespace Vantreel
