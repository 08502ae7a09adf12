#pragma once

#include "framework/Vantreel.h"
#include "game/actors/DamageType.h"

namespace Vantreel {

class AudioCueConfig;

/// The game's one table of what a weapon's hit sounds like with each damage type.
class AudioWeaponDamageTypeConfig final : public DataAsset {
    REFLECTED(AudioWeaponDamageTypeConfig, DataAsset);

public:
    static constexpr std::string_view AssetGUID = "99b8f8b13a3b3214daaef9501009ca5a";

    Ref<AudioCueConfig> AcidAudioCue;
    Ref<AudioCueConfig> ElectricityAudioCue;
    Ref<AudioCueConfig> FireAudioCue;
    Ref<AudioCueConfig> IceAudioCue;
    Ref<AudioCueConfig> PhysicalAudioCue;

    /// Loaded on first use in each level.
    static Ref<AudioWeaponDamageTypeConfig> Instance();

    /// Empty for a type without a sound.
    Ref<AudioCueConfig> GetAudioCue(DamageType damageType) const;
    void CreatePool(DamageType damageType) const;

private:
    static void OnSceneUnloaded() { _Instance = nullptr; }

    static inline Ref<AudioWeaponDamageTypeConfig> _Instance;
};

} // namespace Vantreel
