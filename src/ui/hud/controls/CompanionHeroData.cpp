/*
 * Turns the companion chosen in a hero setup into the data a button works with. From checks the
 * setup, looks up the hero's item config and then asks the profile for the companion's entry,
 * using the id that the first two fields yield. A setup without a companion gives an object whose
 * IsValid is false.
 */
#include "ui/hud/controls/CompanionHeroData.h"

#include "app/config/GlobalConfig.h"
#include "metagame/items/GameItemsLibrary.h"
#include "metagame/profile/PlayerProfile.h"

namespace Vantreel {

bool CompanionExtension::IsValid(const Shared<PlayerHeroSetup::CompanionSetup>& companion) {
    return companion && companion->CompanionConfigId.IsValid() && !companion->CompanionConfigId.Id().empty();
}

CompanionHeroData CompanionHeroData::From(const Shared<PlayerHeroSetup::CompanionSetup>& companionSetup) {
    CompanionHeroData companion;
    if (CompanionExtension::IsValid(companionSetup)) {
        companion.HeroConfig = GameItemsLibrary::Instance().GetItem(companionSetup->CompanionConfigId);
        companion.OwnerPlayerId = companionSetup->PlayerId;
        // CompanionId reads HeroConfig and OwnerPlayerId, so both must be set before this lookup.
        // A companion that the profile does not list gets a default entry.
        companion.Data =
            PlayerProfile::Client().FindCompanionForCompanionId(companion.CompanionId()).value_or(AvailableCompanion());
    }
    return companion;
}

bool CompanionHeroData::IsValid() const {
    return HeroConfig && HeroConfig->ConfigId.IsValid();
}

GameItemConfigIdentifier CompanionHeroData::HeroConfigId() const {
    return BaseGameItemConfig::IdOf(HeroConfig);
}

std::string CompanionHeroData::CompanionId() const {
    // With the prefix "d_" and the config id "wolf", an empty owner gives "d_wolf".
    return OwnerPlayerId.empty() ? GlobalConfig::Instance()->DefaultCompanionPrefix + HeroConfigId().Id()
                                 : OwnerPlayerId;
}

WeakAssetReference CompanionHeroData::GetIcon() const {
    return HeroConfig ? HeroConfig->GetIcon() : WeakAssetReference::Empty;
}

void CompanionHeroData::Clear() {
    HeroConfig = nullptr;
    Data = {};
    OwnerPlayerId.clear();
    OwnerPlayerName.clear();
}

} // namespace Vantreel
