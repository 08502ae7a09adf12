/*
 * Defines the getters and `CreatePool` of `SkillAudioConfig` as weak functions that call
 * `NotBuiltYet` with their own name, so that users of the class can link without any other
 * definition.
 */
#pragma clang diagnostic ignored "-Wunused-private-field"
#include "game/skills/SkillAudioConfig.h"

namespace Vantreel {

// Lists no fields, so this body tells reflection nothing about the five references.
REFLECT(SkillAudioConfig, type) {}

[[gnu::weak]] auto SkillAudioConfig::IdleAudioCue() const -> Ref<AudioCueConfig> {
    NotBuiltYet("SkillAudioConfig::IdleAudioCue");
    // Gives the caller an empty reference, should `NotBuiltYet` return.
    return {};
}

[[gnu::weak]] auto SkillAudioConfig::ActiveAudioCue() const -> Ref<AudioCueConfig> {
    NotBuiltYet("SkillAudioConfig::ActiveAudioCue");
    return {};
}

[[gnu::weak]] auto SkillAudioConfig::CastAudioCue() const -> Ref<AudioCueConfig> {
    NotBuiltYet("SkillAudioConfig::CastAudioCue");
    return {};
}

[[gnu::weak]] auto SkillAudioConfig::ChannelAudioCue() const -> Ref<AudioCueConfig> {
    NotBuiltYet("SkillAudioConfig::ChannelAudioCue");
    return {};
}

[[gnu::weak]] auto SkillAudioConfig::RechargeAudioCue() const -> Ref<AudioCueConfig> {
    NotBuiltYet("SkillAudioConfig::RechargeAudioCue");
    return {};
}

[[gnu::weak]] void SkillAudioConfig::CreatePool() const {
    NotBuiltYet("SkillAudioConfig::CreatePool");
}

} // namespace Vantreel
