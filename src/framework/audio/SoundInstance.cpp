/*
 * Plays up to three clips of one config in sequence and sends the instance back to its pool when
 * they are over. Initialize, which must come first, builds a voice for each clip that exists; Play
 * schedules the voices, and Stop cuts them off or lets them run out as the stop mode grants. The
 * end is kept in _ReturnTime: WhenUpdated deactivates the object once game time has passed it, and
 * WhenDisabled then resets the state and hands the instance to SoundManager.
 */
#include "framework/audio/SoundInstance.h"

#include "framework/audio/SoundManagerInternal.h"

namespace Vantreel {
namespace {

using EStopFlags = AudioClipConfig::EStopFlags;

/// Shares of the volume per real second.
constexpr float FadeInRate = 0.4f;
// A full fade takes 1 / 0.8 = 1.25 seconds down, and 1 / 0.4 = 2.5 seconds up.
constexpr float FadeOutRate = 0.8f;
// Caps the time one frame may count for, so a long hitch lowers the share by at most 0.8 * 0.1 =
// 0.08 instead of ending the fade at once.
constexpr float LongestFadeStep = 0.1f;

constexpr float InaudibleVolume = 0.015f;

} // namespace

REFLECT(SoundInstance, type) {}

void SoundInstance::Voice::Start(const AudioClipConfig& config, float delay) const {
    if (!Source) {
        return;
    }
    AudioSource& source = *Source;
    // Every start copies the settings from the config again, which clears what an earlier use
    // changed. SetSpatialBlend and SetMinMaxDistance therefore have to be called after Play.
    source.Output = config.Output();
    source.Priority = config.Priority();
    source.Volume = Volume;
    source.Pitch = config.Pitch();
    source.StereoPan = config.StereoPan();
    source.SpatialBlend = config.SpatialBlend();
    source.DopplerLevel = config.DopplerLevel();
    source.Spread = config.Spread();
    source.VolumeRolloff = config.VolumeRolloff();
    source.MinDistance = config.MinDistance();
    source.MaxDistance = config.MaxDistance();
    source.IgnoreListenerPause = config.IgnoreListenerPause();
    source.BypassEffects = config.BypassEffects();
    source.BypassListenerEffects = config.BypassListenerEffects();
    source.BypassReverbZones = config.BypassReverbZones();
    source.ReverbZoneMix = config.ReverbZoneMix();
    source.Play(delay);
}

template <class Action>
void SoundInstance::ForEachVoice(Action action) const {
    for (const Voice* voice : {&_FadeIn, &_Loop, &_FadeOut}) {
        if (voice->Source) {
            action(*voice);
        }
    }
}

void SoundInstance::Initialize(AudioClipConfig& config) {
    _Config = config;
    _FadeIn = AddVoice(config.FadeInClip(), config.FadeInClipVolume());
    _Loop = AddVoice(config.LoopClip(), config.LoopClipVolume());
    _FadeOut = AddVoice(config.FadeOutClip(), config.FadeOutClipVolume());
    if (IsLoop()) {
        _Loop.Source->Loop = true;
    }
}

SoundInstance::Voice SoundInstance::AddVoice(Ref<AudioClip> clip, float clipVolume) {
    if (!clip) {
        // An empty voice has length 0, so the sums in Play and StopAsAuthored need no test for a
        // lacking clip.
        return {};
    }
    const Ref<AudioSource> source = GetSceneObject().AddComponent<AudioSource>();
    source->Clip = clip;
    source->Volume = 0.0f;
    // The voice keeps the product of both volumes, for example 0.5 * 0.8 = 0.4, as the fixed base
    // that music fades multiply.
    return {source, clip->Length, _Config->Volume() * clipVolume};
}

void SoundInstance::Play() {
    GetSceneObject().SetActive(true);
    if (!_FadeIn.Source && !_Loop.Source && !_FadeOut.Source) {
        // With nothing to wait for, it goes straight back to its pool.
        GetSceneObject().SetActive(false);
        return;
    }
    _MusicVolumeScale = 1.0f;
    _MusicVolumeScaleTarget.reset();

    const float delay = _Config->Delay();
    _FadeIn.Start(*_Config, delay);
    if (IsLoop()) {
        // A loop gets no return time and runs until Stop, which is also what may start its
        // fade-out clip.
        _Loop.Start(*_Config, delay + _FadeIn.Length);
    } else {
        _FadeOut.Start(*_Config, delay + _FadeIn.Length);
        // With a delay of 0.5, a fade-in of 2 and a fade-out of 1 second, the fade-out starts
        // after 2.5 seconds and the use ends 3.5 seconds from now.
        _ReturnTime = Time::GameTime() + delay + _FadeIn.Length + _FadeOut.Length;
    }
}

void SoundInstance::Stop(bool asAuthored) {
    _ReturnTime = Time::GameTime();
    if (asAuthored && _Config) {
        _ReturnTime += StopAsAuthored();
    } else {
        ForEachVoice([](const Voice& voice) { voice.Source->Stop(); });
    }
}

float SoundInstance::StopAsAuthored() {
    const EStopFlags mode = _Config->StopMode();
    const auto timeGranted = [mode](const Voice& voice, EStopFlags completes) {
        return HasFlag(mode, completes) ? voice.RemainingTime() : 0.0f;
    };

    // If a loop of 4 seconds is at 3 and both flags are set, it plays 1 more second, a fade-out of
    // 2 seconds follows, and the answer is 3. Without CompleteLoop the rest counts as 0.
    if (_Loop.IsPlaying()) {
        const float restOfLoop = timeGranted(_Loop, EStopFlags::CompleteLoop);
        _Loop.Source->Stop(restOfLoop);
        if (!HasFlag(mode, EStopFlags::CompleteFadeOut)) {
            return restOfLoop;
        }
        _FadeOut.Start(*_Config, restOfLoop);
        return restOfLoop + _FadeOut.Length;
    }
    if (_FadeIn.IsPlaying()) {
        return timeGranted(_FadeIn, EStopFlags::CompleteFadeIn);
    }
    return _FadeOut.IsPlaying() ? timeGranted(_FadeOut, EStopFlags::CompleteFadeOut) : 0.0f;
}

void SoundInstance::ScaleVolume(float value) {
    if (IsLoop() || !_FadeIn.Source) {
        return;
    }
    // Works on the source's present volume, so repeated calls multiply: two calls with 0.5 leave a
    // quarter.
    if (const float volume = _FadeIn.Source->Volume * value; volume < InaudibleVolume) {
        Stop(false);
    } else {
        _FadeIn.Source->Volume = volume;
    }
}

void SoundInstance::SetMusicVolumeScale(float targetValue, std::optional<float> overwriteActiveValue) {
    // A negative target cancels the fade and leaves the share where it is.
    _MusicVolumeScaleTarget = targetValue >= 0.0f ? std::optional(targetValue) : std::nullopt;
    _MusicVolumeScale = overwriteActiveValue.value_or(_MusicVolumeScale);
}

void SoundInstance::SetSpatialBlend(float value) {
    ForEachVoice([value](const Voice& voice) { voice.Source->SpatialBlend = value; });
}

void SoundInstance::SetMinMaxDistance(float min, float max) {
    ForEachVoice([min, max](const Voice& voice) {
        voice.Source->MinDistance = min;
        voice.Source->MaxDistance = max;
    });
}

void SoundInstance::WhenUpdated() {
    if (_MusicVolumeScaleTarget) {
        UpdateVolumeScaling();
    }
    // Stop without a grace period sets the return time to now, so this strict comparison holds
    // only once game time has moved on.
    if (_ReturnTime != NotScheduled && Time::GameTime() > _ReturnTime) {
        GetSceneObject().SetActive(false);
    }
}

void SoundInstance::UpdateVolumeScaling() {
    const float target = *_MusicVolumeScaleTarget;
    // Unscaled time keeps a fade going while game time is slowed or halted.
    const float seconds = std::min(Time::UnscaledDeltaTime(), LongestFadeStep);
    if (target > _MusicVolumeScale) {
        _MusicVolumeScale = Math::Clamp(_MusicVolumeScale + FadeInRate * seconds, 0.0f, target);
    } else if (target < _MusicVolumeScale) {
        _MusicVolumeScale = Math::Clamp(_MusicVolumeScale - FadeOutRate * seconds, target, 1.0f);
    }
    ForEachVoice([this](const Voice& voice) { voice.Source->Volume = voice.Volume * _MusicVolumeScale; });

    if (Math::Approximately(_MusicVolumeScale, target)) {
        _MusicVolumeScaleTarget.reset();
    }
    if (_MusicVolumeScale <= 0.0f) {
        Stop(false);
    }
}

void SoundInstance::WhenDisabled() {
    // Cleared before the instance returns to the pool, so that handles to the ended use stop
    // matching it.
    _Handle = NoHandle;
    _ReturnTime = NotScheduled;
    _MusicVolumeScale = 1.0f;
    _MusicVolumeScaleTarget.reset();
    SoundManager::Return(*this);
}

void SoundInstance::WhenDestroyed() {
    // Instance() would create a new manager here if the old one were already gone.
    if (SoundManager::HasInstance()) {
        SoundManager::Instance().Forget(*this);
    }
}

} // namespace Vantreel
