/*
 * Ties sounds to scene objects. The point emitter keeps a handle to its latest sound so that it
 * can stop it, the footstep emitter watches two bones each frame and plays without keeping a
 * handle, and the last component adds its parameter to a global list while enabled.
 */
#include "framework/audio/AudioEmitters.h"

#include "framework/util/TransformUtils.h"

namespace Vantreel {
namespace {

/// Metres; a foot that sinks through this height has stepped.
constexpr float StepHeight = 0.35f;

} // namespace

REFLECT(AudioPointEmitter, type) {
    type.FIELD(AudioCueWeak).FIELD(PlayOnAwake).HANDLER(Play).HANDLER(Stop);
}

REFLECT(AudioFootstepEmitter, type) {
    type.FIELD(AudioCueL).FIELD(AudioCueR);
}

REFLECT(AudioAddGlobalSoundParameter, type) {
    type.FIELD(Parameter);
}

void AudioPointEmitter::WhenEnabled() {
    if (PlayOnAwake) {
        Play();
    }
}

void AudioPointEmitter::Play() {
    // The handle holds one sound, so the one before must be stopped before it is overwritten.
    Stop();
    _Handle = SoundManager::Play(AudioCueWeak, GetTransform().Position());
}

void AudioPointEmitter::Stop() {
    _Handle.Stop(true);
}

void AudioFootstepEmitter::WhenStarted() {
    _FootL = SetUpFoot("Bip001 L Foot", AudioCueL);
    _FootR = SetUpFoot("Bip001 R Foot", AudioCueR);
}

AudioFootstepEmitter::Foot AudioFootstepEmitter::SetUpFoot(std::string_view boneName, Ref<AudioCueConfig> cue) const {
    if (cue) {
        cue->CreatePool();
    }
    const Ref<Transform> bone = TransformUtils::FindChildRecursive(GetTransform(), boneName);
    // Starts from the bone's real height, so the first update compares two measured values. A bone
    // that is not found stays null and its foot is skipped.
    return {bone, bone ? HeightOf(*bone) : 0.0f};
}

void AudioFootstepEmitter::WhenLateUpdated() {
    UpdateFoot(_FootL, AudioCueL);
    UpdateFoot(_FootR, AudioCueR);
}

void AudioFootstepEmitter::UpdateFoot(Foot& foot, Ref<AudioCueConfig> cue) const {
    if (!cue || !foot.Bone) {
        return;
    }
    const float height = HeightOf(*foot.Bone);
    // The exchange stands first so that the height is stored every frame, step or not. From 0.40
    // to 0.30 is a step; from 0.30 to 0.20 is not.
    if (std::exchange(foot.PreviousHeight, height) > StepHeight && height < StepHeight) {
        SoundManager::Play(cue, foot.Bone->Position());
    }
}

void AudioAddGlobalSoundParameter::WhenEnabled() {
    if (Parameter) {
        SoundParameter::GlobalParams.push_back(Parameter);
    }
}

void AudioAddGlobalSoundParameter::WhenDisabled() {
    std::vector<Ref<SoundParameter>>& globals = SoundParameter::GlobalParams;
    // Removes one occurrence only, so a parameter that another enabled component also added stays
    // in force.
    if (const auto found = std::ranges::find(globals, Parameter); found != globals.end()) {
        globals.erase(found);
    }
}

} // namespace Vantreel
