#pragma once

#include "game/actors/DamageType.h"

namespace Vantreel {

class AttachmentPoint;
class AudioCueConfig;
class BaseGameItemConfig;
class Hero;
class WeaponConfig;

/// A weapon's model in a hero's hand.
class Weapon final : public SceneBehaviour {
    REFLECTED(Weapon, SceneBehaviour);

public:
    Ref<WeaponConfig> Config;

    /// Counted from 0. Only a main weapon has one.
    int Level() const { return _Level; }
    DamageType GetDamageType() const;
    /// Loaded on first use; optional.
    Ref<AudioCueConfig> ImpactAudioCue();

    /// Only the main weapon gives the hero its skills, buffs and attachment points. False without a `Config`.
    bool Equip(Hero& hero, AttachmentPoint& attachmentPoint, bool isMain, const BaseGameItemConfig& weaponItem);
    /// The hero must have been created, since a buff needs a live owner.
    void SendBuffs(Hero& hero) const;

private:
    Ref<AudioCueConfig> _ImpactAudioCue;
    int _Level = 0;
};

} // namespace Vantreel
