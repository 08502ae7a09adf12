/*
 * Resolves a clip config's settings through its chain of templates and draws its random pitch and
 * delay. SourceOf picks the config that a setting is read from, while a reset draws new values for
 * the template as well as for the config itself.
 */
#include "framework/audio/AudioClipConfig.h"

#include "framework/audio/AudioInstanceLimitConfig.h"
#include "framework/audio/RecursionGuard.h"
#include "framework/audio/SoundManager.h"
#include "framework/core/Dbg.h"
#include "framework/core/SeededRandom.h"
#include "framework/types/ZSystemRandomExtension.h"

namespace Vantreel {
namespace {

SeededRandom random{40};

float DrawIn(Vector2 range) {
    return ZSystemRandomExtension::Range(random, range.x, range.y);
}

} // namespace

REFLECT(AudioClipConfig, type) {
    type.FIELD(_Template).FIELD(Override).FIELD(_FadeInClip).FIELD(_LoopClip).FIELD(_FadeOutClip);
    type.FIELD(_Volume).FIELD(_FadeInClipVolume).FIELD(_LoopClipVolume).FIELD(_FadeOutClipVolume);
    type.FIELD(_Pitch).FIELD(_Delay).FIELD(_InstanceLimit).FIELD(_InstanceLimitGroup).FIELD(_StopMode);
    type.FIELD(_Output).FIELD(_Priority).FIELD(_StereoPan).FIELD(_SpatialBlend).FIELD(_DopplerLevel).FIELD(_Spread);
    type.FIELD(_VolumeRolloff).FIELD(_MinDistance).FIELD(_MaxDistance).FIELD(_IgnoreListenerPause);
    type.FIELD(_BypassEffects).FIELD(_BypassListenerEffects).FIELD(_BypassReverbZones).FIELD(_ReverbZoneMix);
}

// Returns the far end of the chain: if A uses B and B uses C, A gets C. In a loop the guard ends
// the descent with null, and the callers above fall back to their direct template.
Ref<AudioClipConfig> AudioClipConfig::Template() const {
    if (!_Template) {
        return nullptr;
    }
    const RecursionGuard guard(_TemplateRecursionGuard);
    if (guard.IsTooDeep()) {
        Dbg::Error(this, "AudioClipConfig: Infinite 'Template' recursion detected in '{0}'.", Name());
        return nullptr;
    }
    const Ref<AudioClipConfig> further = _Template->Template();
    return further ? further : _Template;
}

// Without the override flag, the setting comes from the end of the chain, so templates in between
// are not consulted.
const AudioClipConfig& AudioClipConfig::SourceOf(EOverrides setting) const {
    const Ref<AudioClipConfig> inherited = HasFlag(Override, setting) ? nullptr : Template();
    return inherited ? *inherited : *this;
}

bool AudioClipConfig::GetMaximumRecursion(int count, int maximum) const {
    // Testing the count first ends a loop: from 0 with a maximum of 20, it returns true after
    // twenty steps.
    return count >= maximum || (_Template && _Template->GetMaximumRecursion(count + 1, maximum));
}

void AudioClipConfig::OnReset() {
    if (const Ref<AudioClipConfig> inherited = Template()) {
        // The template needs fresh values too, since settings may be read from it.
        inherited->Reset();
    }
    DrawValues();
}

void AudioClipConfig::OnCreatePool() {
    SoundManager::CreatePool(*this);
}

// The values then hold until the next reset, so repeated reads agree.
void AudioClipConfig::DrawValues() {
    _PitchValue = DrawIn(_Pitch);
    _DelayValue = DrawIn(_Delay);
}

} // namespace Vantreel
