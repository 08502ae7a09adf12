#pragma once

#include "framework/Vantreel.h"
#include "game/actors/DamageType.h"

namespace Vantreel {

class AudioCueConfig;

/// The cue of one of the five damage types that every table of damage-type sounds names
/// (`PhysicalAudioCue`, `FireAudioCue`, `IceAudioCue`, `ElectricityAudioCue`, `AcidAudioCue`);
/// empty for any other type.
template <class CueTable>
Ref<AudioCueConfig> ElementalAudioCue(const CueTable& table, DamageType damageType) {
    switch (damageType) {
    case DamageType::Physical:
        return table.PhysicalAudioCue;
    case DamageType::Fire:
        return table.FireAudioCue;
    case DamageType::Ice:
        return table.IceAudioCue;
    case DamageType::Electricity:
        return table.ElectricityAudioCue;
    case DamageType::Acid:
        return table.AcidAudioCue;
    default:
        return nullptr;
    }
}

} // namespace Vantreel
