/*
 * Keeps the enabled music emitters in a stack and plays the cue of the topmost. Pushes and pops
 * only alter the list and note the time; the stack's update switches the music once things have
 * been quiet for a moment.
 */
#include "framework/audio/AudioMusicEmitter.h"

#include "framework/audio/SoundManager.h"

namespace Vantreel {
namespace {

using MusicStack = AudioMusicEmitter::AudioMusicEmitterInternal;

/// A screen that only flashes by does not get its music.
constexpr float SettleSeconds = 0.2f;

Ref<MusicStack> stack;

} // namespace

REFLECT(AudioMusicEmitter, type) {
    type.FIELD(AudioCue);
}

REFLECT(AudioMusicEmitter::AudioMusicEmitterInternal, type) {}

void AudioMusicEmitter::WhenCreated() {
    if (const Ref<AudioCueConfig> cue = AudioCue.Load<AudioCueConfig>()) {
        cue->CreatePool();
    }
}

void MusicStack::Push(AudioMusicEmitter& emitter) {
    // Also true once the former stack object was destroyed, so a new one is made on demand.
    if (!stack) {
        stack = SceneObject::Create("zzz_AudioMusicEmitterInternal")->AddComponent<MusicStack>();
    }
    stack->_ChangeTime = Time::UnscaledTime();
    stack->_Emitter.emplace_back(emitter);
}

void MusicStack::Pop(AudioMusicEmitter& emitter) {
    if (stack) {
        stack->_ChangeTime = Time::UnscaledTime();
        std::erase(stack->_Emitter, &emitter);
    }
}

void MusicStack::WhenUpdated() {
    // Each push or pop restarts the wait: after changes at 10.0 and 10.15 the switch comes at
    // about 10.35.
    const bool hasSettled = Time::UnscaledTime() - _ChangeTime >= SettleSeconds;
    if (hasSettled && !_Emitter.empty() && _Emitter.back() != _ActiveEmitter) {
        TakeOver(*_Emitter.back());
    }
}

void MusicStack::TakeOver(AudioMusicEmitter& emitter) {
    const Ref<AudioMusicEmitter> previous = std::exchange(_ActiveEmitter, emitter);
    // Two emitters with the same cue share the running music without a restart. The active emitter
    // has changed all the same, so the update does not come here again.
    if (previous && previous->AudioCue == emitter.AudioCue) {
        return;
    }
    // Must come before the handle is overwritten, or the old music could no longer be reached.
    _Handle.FadeOutMusic();
    _Handle = SoundManager::Play(emitter.AudioCue, Vector3::Zero);
    _Handle.FadeInMusic();
}

} // namespace Vantreel
