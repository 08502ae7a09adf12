/*
 * Decides whether a further sound may start, by chance, count and time since the last one. A
 * caller asks `TryAcquire`, which reserves nothing, then registers the started sound with
 * `Acquire` and hands it back through `Release`.
 */
#include "framework/audio/AudioInstanceLimitConfig.h"

#include "framework/audio/SoundInstance.h"
#include "framework/core/SeededRandom.h"
#include "framework/types/ZSystemRandomExtension.h"

namespace Vantreel {
namespace {

constexpr int Certain = 100;
/// Room for the sounds of a config that does not limit their count, so that a fight's frames allocate nothing.
constexpr int UsualSoundCount = 8;

SeededRandom random{37};

} // namespace

REFLECT(AudioInstanceLimitConfig, type) {
    type.FIELD(Override).FIELD(Count).FIELD(Delay).FIELD(VolumeScale).FIELD(VolumeScaleWindow).FIELD(Probability);
}

void AudioInstanceLimitConfig::WhenEnabled() {
    // A negative count is raised to 0, as it would turn into a huge size in the cast.
    _Sounds.reserve(static_cast<std::size_t>(std::max(Uses(EOverrides::Count) ? Count : UsualSoundCount, 0)));
    DrawDelay();
}

void AudioInstanceLimitConfig::DrawDelay() {
    _CurrentDelay = ZSystemRandomExtension::Range(random, Delay.x, Delay.y);
}

bool AudioInstanceLimitConfig::TryAcquire() {
    // Draws 0 to 99, so a probability of 30 lets 0 to 29 pass and 100 lets everything pass.
    if (Uses(EOverrides::Probability) && random.Next(Certain) >= Probability) {
        return false;
    }
    // Sounds that are gone without a release would otherwise still take up places.
    std::erase(_Sounds, nullptr);
    if (Uses(EOverrides::Count) && std::ssize(_Sounds) >= Count) {
        return false;
    }
    return !Uses(EOverrides::Delay) || Time::UnscaledTime() >= _LastAcquireTime + _CurrentDelay;
}

void AudioInstanceLimitConfig::Acquire(SoundInstance& sound) {
    // Must precede the two lines below: the new sound is not to be scaled, and the window is
    // measured from the sound before.
    if (Uses(EOverrides::VolumeScale)) {
        ApplyVolumeScale();
    }
    _Sounds.emplace_back(sound);
    _LastAcquireTime = Time::UnscaledTime();
    // Drawn once per sound, so repeated tries are held to the same wait.
    DrawDelay();
}

void AudioInstanceLimitConfig::ApplyVolumeScale() {
    if (Time::UnscaledTime() - _LastAcquireTime >= VolumeScaleWindow) {
        return;
    }
    for (const Ref<SoundInstance>& sound : _Sounds) {
        if (sound) {
            sound->ScaleVolume(VolumeScale);
        }
    }
}

void AudioInstanceLimitConfig::Release(SoundInstance& sound) {
    std::erase(_Sounds, &sound);
}

} // namespace Vantreel
