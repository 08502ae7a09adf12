/*
 * Fits a weapon's model to a hero's attachment point and passes on what its config brings. Equip
 * does the lasting part for the main weapon, while SendBuffs is separate so that it can wait until
 * the hero is able to take buffs.
 */
#include "game/actors/hero/Weapon.h"

#include "framework/audio/AudioCueConfig.h"
#include "framework/effects/AttachmentPoint.h"
#include "framework/effects/AttachmentPointProvider.h"
#include "game/actors/hero/Hero.h"
#include "game/actors/hero/WeaponConfig.h"
#include "game/operations/AudioWeaponDamageTypeConfig.h"
#include "game/operations/BuffConfig.h"
#include "metagame/items/InventoryItem.h"
#include "metagame/profile/PlayerProfile.h"
#include "platform/telemetry/GameDataTracker.h"

namespace Vantreel {

REFLECT(Weapon, type) {
    type.FIELD(Config);
}

DamageType Weapon::GetDamageType() const {
    return Config ? Config->DamageType : DamageType::Default;
}

Ref<AudioCueConfig> Weapon::ImpactAudioCue() {
    // Without a config the result stays null. A load that gives null is tried again on the next
    // call.
    if (!_ImpactAudioCue && Config) {
        _ImpactAudioCue = Config->ImpactAudioCue.Load<AudioCueConfig>();
    }
    return _ImpactAudioCue;
}

bool Weapon::Equip(Hero& hero, AttachmentPoint& attachmentPoint, bool isMain, const BaseGameItemConfig& weaponItem) {
    if (!Config) {
        return false;
    }
    if (const auto sounds = AudioWeaponDamageTypeConfig::Instance()) {
        sounds->CreatePool(Config->DamageType);
    }
    GetTransform().SetParent(attachmentPoint.GetTransform(), EKeep::Local);
    // A second weapon is only a model in the hand, and its `_Level` stays 0.
    if (!isMain) {
        return true;
    }

    // The player need not own a companion's weapon.
    const Shared<InventoryItem> owned = PlayerProfile::Client().GetInventoryItem(weaponItem.ConfigId);
    const int itemLevel = owned ? owned->Level : 1;
    hero.AddOrReplaceSkill(Config, itemLevel);
    // The skill takes the item's level, counted from 1, and `_Level` counts from 0: an owned item
    // of level 5 gives 5 and 4, one not owned gives 1 and 0.
    _Level = itemLevel - 1;

    if (Config->AttachmentPoints) {
        hero.AttachmentPoints->Add(GetTransform(), *Config->AttachmentPoints);
    }
    if (hero.IsPlayer()) {
        GameDataTracker::SetWeaponLevel(_Level);
    }
    return true;
}

void Weapon::SendBuffs(Hero& hero) const {
    // Reads `Config` without a test, so the weapon must have one, as after a successful Equip.
    for (const Ref<BuffConfig>& buff : Config->Buffs) {
        OperationConfigStatics::Send(buff, OperationContext(hero));
    }
}

} // namespace Vantreel
