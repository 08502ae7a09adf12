/*
 * Works out playback from clock readings alone, with nothing to advance each frame. Play fixes the
 * start and end of a run, Stop can only bring that end nearer, and the queries compare both with
 * the run's clock. A run past its end stays stored and reads as not playing.
 */
#include "engine/audio/AudioSource.h"

#include "engine/audio/AudioClock.h"

namespace Engine {

REFLECT(AudioSource, type) {
    type.FIELD(Clip).FIELD(Loop).FIELD(Pitch).FIELD(IgnoreListenerPause).FIELD(Output).FIELD(Priority).FIELD(Volume);
    type.FIELD(StereoPan).FIELD(SpatialBlend).FIELD(DopplerLevel).FIELD(Spread);
    type.FIELD(VolumeRolloff).FIELD(MinDistance).FIELD(MaxDistance);
    type.FIELD(BypassEffects).FIELD(BypassListenerEffects).FIELD(BypassReverbZones).FIELD(ReverbZoneMix);
}

void AudioSource::Play(float delay, float position) {
    _Playback.reset();
    if (!Clip || Clip->Length <= 0.0f || !IsActiveAndEnabled()) {
        return;
    }
    // The clock is chosen once for each run, so changing the flag later affects only the next
    // Play.
    const auto clock = IgnoreListenerPause ? AudioClock::Now : AudioClock::Unpaused;
    const double startTime = clock() + std::max(delay, 0.0f);
    const float startPosition = std::clamp(position, 0.0f, Clip->Length);
    const float rate = std::abs(Pitch);
    // Only the size of the pitch counts: 10 seconds left at a pitch of -2 last 5.
    const double seconds =
        Loop || rate == 0.0f ? std::numeric_limits<double>::infinity() : (Clip->Length - startPosition) / rate;
    _Playback = {clock, startTime, startTime + seconds, startPosition, Clip->Length, rate};
    ++_RunCount;
}

void AudioSource::Stop(float delay) {
    if (_Playback) {
        _Playback->EndTime = std::min(_Playback->EndTime, _Playback->Clock() + std::max(delay, 0.0f));
    }
}

bool AudioSource::IsPlaying() const {
    if (!_Playback) {
        return false;
    }
    const double now = _Playback->Clock();
    return now >= _Playback->StartTime && now < _Playback->EndTime;
}

float AudioSource::Position() const {
    if (!IsPlaying()) {
        return 0.0f;
    }
    const double played = (_Playback->Clock() - _Playback->StartTime) * _Playback->Rate;
    // The remainder wraps loops: 3 seconds into a 2-second clip gives 1.
    return static_cast<float>(std::fmod(_Playback->StartPosition + played, _Playback->Length));
}

void AudioSource::WhenDisabled() {
    _Playback.reset();
}

} // namespace Engine
