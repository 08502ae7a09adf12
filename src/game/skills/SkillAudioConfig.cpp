/*
 * Registers the five cue references for reflection and loads the cue behind each on request. The
 * getters keep no result of their own, so each call goes through `Load` again.
 */
#include "game/skills/SkillAudioConfig.h"

#include "framework/audio/AudioCueConfig.h"

namespace Vantreel {

REFLECT(SkillAudioConfig, type) {
    type.FIELD(Idle).FIELD(Active).FIELD(Cast).FIELD(Channel).FIELD(Recharge);
}

Ref<AudioCueConfig> SkillAudioConfig::IdleAudioCue() const {
    return Idle.Load<AudioCueConfig>();
}

Ref<AudioCueConfig> SkillAudioConfig::ActiveAudioCue() const {
    return Active.Load<AudioCueConfig>();
}

Ref<AudioCueConfig> SkillAudioConfig::CastAudioCue() const {
    return Cast.Load<AudioCueConfig>();
}

Ref<AudioCueConfig> SkillAudioConfig::ChannelAudioCue() const {
    return Channel.Load<AudioCueConfig>();
}

Ref<AudioCueConfig> SkillAudioConfig::RechargeAudioCue() const {
    return Recharge.Load<AudioCueConfig>();
}

void SkillAudioConfig::CreatePool() const {
    // Pointers, as a braced list would otherwise copy the references. A new phase must be added
    // here as well as to the reflected fields, or its cue gets no pool.
    for (const WeakAssetReference* reference : {&Idle, &Active, &Cast, &Channel, &Recharge}) {
        if (const Ref<AudioCueConfig> cue = reference->Load<AudioCueConfig>()) {
            cue->CreatePool();
        }
    }
}

} // namespace Vantreel
