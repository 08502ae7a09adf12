#pragma once

#include "framework/content/WeakAssetReference.h"
#include "game/actors/DamageType.h"

namespace Vantreel {

class AudioCueConfig;

/// The voice of one kind of agent. Every cue is optional.
class AgentAudioConfig final : public DataAsset {
    REFLECTED(AgentAudioConfig, DataAsset);

public:
    WeakAssetReference Death;
    WeakAssetReference TakeDamage;
    WeakAssetReference Kill;
    WeakAssetReference FootstepL;
    WeakAssetReference FootstepR;
    WeakAssetReference Jump;
    WeakAssetReference Throw;
    WeakAssetReference Grab;
    /// On coming into view for the first time, and on coming back.
    WeakAssetReference FirstAppear;
    WeakAssetReference Appear;

    Ref<AudioCueConfig> DeathAudioCue() const;
    Ref<AudioCueConfig> TakeDamageAudioCue() const;
    Ref<AudioCueConfig> KillAudioCue() const;
    Ref<AudioCueConfig> FootstepLAudioCue() const;
    Ref<AudioCueConfig> FootstepRAudioCue() const;
    Ref<AudioCueConfig> JumpAudioCue() const;
    Ref<AudioCueConfig> ThrowAudioCue() const;
    Ref<AudioCueConfig> GrabAudioCue() const;
    Ref<AudioCueConfig> FirstAppearAudioCue() const;
    Ref<AudioCueConfig> AppearAudioCue() const;

    /// Loads every cue and prepares its sounds.
    void CreatePool() const;
};

/// The cues that are played on top of an agent's own death cue, to make a death sound like its damage type.
class AudioDeathConfig final : public DataAsset {
    REFLECTED(AudioDeathConfig, DataAsset);

public:
    static constexpr const char* AssetGUID = "dca86845a2f32b843aa25cdc882e38d5";

    Ref<AudioCueConfig> AcidAudioCue;
    Ref<AudioCueConfig> ElectricityAudioCue;
    Ref<AudioCueConfig> ExplosionAudioCue;
    Ref<AudioCueConfig> FireAudioCue;
    Ref<AudioCueConfig> HoleAudioCue;
    Ref<AudioCueConfig> IceAudioCue;
    Ref<AudioCueConfig> PhysicalAudioCue;

    /// Loaded anew in every level; empty when it cannot be.
    static Ref<AudioDeathConfig> Instance();

    Ref<AudioCueConfig> GetAudioCue(DamageType damageType) const;
    void CreatePool() const;

private:
    static void OnSceneUnloaded() { _Instance = nullptr; }

    static inline Ref<AudioDeathConfig> _Instance;
};

} // namespace Vantreel
