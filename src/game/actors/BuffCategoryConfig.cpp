/*
 * Gives buff categories a filterable value and loads the sound of a running buff.
 */
#include "game/actors/BuffCategoryConfig.h"

#include "framework/audio/AudioCueConfig.h"

namespace Vantreel {

REFLECT(BuffCategoryConfig, type) {}

REFLECT(BuffAudioConfig, type) {
    type.FIELD(Active);
}

AssetEnum<BuffCategoryConfig>::Value BuffCategoryConfig::EnumValue() const {
    // Looked up by name on first use and then kept, so a later change of name has no effect.
    if (!_EnumValue) {
        _EnumValue = Name();
    }
    return *_EnumValue;
}

AssetFilter BuffCategoryConfig::GetFilter() const {
    return {.Values = {.ActiveBuffCategories = EnumValue().RawValue()}};
}

Ref<AudioCueConfig> BuffAudioConfig::ActiveAudioCue() const {
    return Active.Load<AudioCueConfig>();
}

void BuffAudioConfig::CreatePool() const {
    // Without a cue there is nothing to pool.
    if (const Ref<AudioCueConfig> cue = ActiveAudioCue()) {
        cue->CreatePool();
    }
}

} // namespace Vantreel
