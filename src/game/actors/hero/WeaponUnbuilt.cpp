/*
 * Weak fallbacks for Weapon's methods, which report their name and return a default value. They
 * use no private field, hence the disabled warning.
 */
#pragma clang diagnostic ignored "-Wunused-private-field"
#include "game/actors/hero/Weapon.h"

namespace Vantreel {

REFLECT(Weapon, type) {}

[[gnu::weak]] auto Weapon::GetDamageType() const -> DamageType {
    NotBuiltYet("Weapon::GetDamageType");
    return {};
}

[[gnu::weak]] auto Weapon::ImpactAudioCue() -> Ref<AudioCueConfig> {
    NotBuiltYet("Weapon::ImpactAudioCue");
    return {};
}

// False tells Hero::CreateWeapon to return null, so the hero gets no weapon.
[[gnu::weak]] auto Weapon::Equip(Hero&, AttachmentPoint&, bool, const BaseGameItemConfig&) -> bool {
    NotBuiltYet("Weapon::Equip");
    return {};
}

[[gnu::weak]] void Weapon::SendBuffs(Hero&) const {
    NotBuiltYet("Weapon::SendBuffs");
}

} // namespace Vantreel
