/*
 * Holds one weak reference per phase, which becomes a cue only when a getter or `CreatePool` loads
 * it.
 */
#pragma once

#include "framework/content/WeakAssetReference.h"

namespace Vantreel {

class AudioCueConfig;

/// The sounds of a skill's phases.
class SkillAudioConfig final : public DataAsset {
    REFLECTED(SkillAudioConfig, DataAsset);

public:
    WeakAssetReference Idle;
    /// While casting or channelling.
    WeakAssetReference Active;
    WeakAssetReference Cast;
    WeakAssetReference Channel;
    WeakAssetReference Recharge;

    // `Skill` passes these getters as a `CueGetter`, a pointer to member, so all five must keep
    // the same signature.
    Ref<AudioCueConfig> IdleAudioCue() const;
    Ref<AudioCueConfig> ActiveAudioCue() const;
    Ref<AudioCueConfig> CastAudioCue() const;
    Ref<AudioCueConfig> ChannelAudioCue() const;
    Ref<AudioCueConfig> RechargeAudioCue() const;

    void CreatePool() const;
};

} // namespace Vantreel
