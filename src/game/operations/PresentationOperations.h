#pragma once

#include "framework/content/WeakAssetReference.h"
#include "game/operations/OperationConfig.h"

namespace Vantreel {

class AudioCueConfig;

/// Plays a one-shot effect where an actor stands. A looping one would never end.
class VFXConfig final : public OperationConfig {
    REFLECTED(VFXConfig, OperationConfig);

public:
    WeakAssetReference OneShotEffectPrefab;
    EContextActor OnActorPosition = EContextActor::Target;

    JobBucket GetBucket() const override { return JobBucket::ApplyImmediately; }

private:
    void Apply(const OperationContext& context) override;
    void OnPreload() override;
};

/// Has an actor play a cue once. It is silent until it has been preloaded in this level.
class AudioPlayCueConfig final : public OperationConfig {
    REFLECTED(AudioPlayCueConfig, OperationConfig);

public:
    WeakAssetReference AudioCue;
    EContextActor OnActor = EContextActor::Self;

    JobBucket GetBucket() const override { return JobBucket::ApplyImmediately; }
    void OnDataAssetUnloadingScene() override { _AudioCue = nullptr; }

private:
    void Apply(const OperationContext& context) override;
    void OnPreload() override;

    Ref<AudioCueConfig> _AudioCue;
};

/// Has the originating hero play its weapon's impact and the sound of the context's damage type.
class AudioPlayWeaponImpactConfig final : public OperationConfig {
    REFLECTED(AudioPlayWeaponImpactConfig, OperationConfig);

public:
    JobBucket GetBucket() const override { return JobBucket::ApplyImmediately; }

private:
    void Apply(const OperationContext& context) override;
};

} // namespace Vantreel
