#pragma once

#include "framework/Vantreel.h"

namespace Vantreel {

class SoundInstance;

/// A limit that several clip configs share, so that a crowd does not drown everything. Its times are real seconds.
class AudioInstanceLimitConfig final : public DataAsset {
    REFLECTED(AudioInstanceLimitConfig, DataAsset);

public:
    FLAGS(EOverrides, Count = 1, Delay = 2, VolumeScale = 4, Probability = 8);

    /// Which of the features below are used.
    EOverrides Override = EOverrides::Count;

    /// How many may play at once. A negative count switches all features off.
    int Count = 3;

    /// The range of the wait between two sounds.
    Vector2 Delay{0.1f, 0.1f};

    /// A sound that follows the last within the window scales the one-shots that are playing by this.
    float VolumeScale = 0.9f;
    float VolumeScaleWindow = 0.1f;

    /// Per cent.
    int Probability = 100;

    /// Whether another sound may start now.
    bool TryAcquire();
    void Acquire(SoundInstance& sound);
    void Release(SoundInstance& sound);

private:
    static constexpr float Never = -1.0f;

    void WhenEnabled() override;

    bool Uses(EOverrides feature) const { return HasFlag(Override, feature); }
    void DrawDelay();
    void ApplyVolumeScale();

    float _LastAcquireTime = Never;
    float _CurrentDelay = 0.0f;
    std::vector<Ref<SoundInstance>> _Sounds;
};

} // namespace Vantreel
