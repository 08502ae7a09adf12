#pragma once

#include "framework/content/WeakAssetReference.h"
#include "framework/effects/AbstractEffectController.h"
#include "framework/effects/EffectHandle.h"

namespace Engine {
class Animator;
class AudioSource;
class TrailRenderer;
} // namespace Engine

namespace Vantreel {

class AudioCueConfig;

/// Plays another effect as a part of this one, with the same parameters. At most three of that template exist.
class AddPrefabEffectController final : public AbstractEffectController {
    REFLECTED(AddPrefabEffectController, AbstractEffectController);

public:
    WeakAssetReference Prefab;

    /// Without one, the added effect lies at the world's origin.
    Ref<Transform> AttachmentPoint;

    void InitializeEffect(InitializeEffectArgs& args) override;
    void PlayEffect() override;
    void StopEffect(bool stopAsAuthored) override;

private:
    EffectHandle _EffectHandle;
};

/// Starts the animator on its object, or on its nested template, in a fade-in state and holds the parameter "Playing"
/// until the stop. The animator's own transitions lead on to "Loop" and to "FadeOut".
class AnimatorEffectController final : public AbstractEffectController {
    REFLECTED(AnimatorEffectController, AbstractEffectController);

public:
    std::string FadeInStateName = "FadeIn";

    void InitializeEffect(InitializeEffectArgs& args) override;
    void PlayEffect() override;
    void StopEffect(bool stopAsAuthored) override;

private:
    Ref<Animator> FindAnimator() const;

    Ref<Animator> _Animator;
};

/// Makes the whole effect follow the transform in its parameter "AttachTo".
class AttachEffectController final : public AbstractEffectController {
    REFLECTED(AttachEffectController, AbstractEffectController);

public:
    ENUM(AttachType, None, Glue);

    static constexpr HashString AttachToHash = "AttachTo";

    AttachType Position = AttachType::None;
    AttachType Rotation = AttachType::None;

    void InitializeEffect(InitializeEffectArgs& args) override;
    void PlayEffect() override;
    void LateUpdateEffect() override;

private:
    Ref<Transform> _AttachTo;
};

/// Holds the sound settings of templates that have them, and plays nothing: an effect's player also plays its sound.
class SoundEffectController final : public AbstractEffectController {
    REFLECTED(SoundEffectController, AbstractEffectController);

public:
    Ref<AudioCueConfig> AudioCue;
    WeakAssetReference AudioCueWeak;
    Ref<AudioSource> FadeIn, Loop, FadeOut;

    void InitializeEffect(InitializeEffectArgs& args) override;
};

/// Clears the trail on its object at each play, so that none is drawn from where the instance was used last. The pool
/// adds it to every trail of a template.
class TrailEffectController final : public AbstractEffectController {
    REFLECTED(TrailEffectController, AbstractEffectController);

public:
    void InitializeEffect(InitializeEffectArgs& args) override;
    void PlayEffect() override;

private:
    Ref<TrailRenderer> _Trail;
};

} // namespace Vantreel
