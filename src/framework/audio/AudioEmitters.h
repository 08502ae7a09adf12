#pragma once

#include "framework/audio/SoundManager.h"

namespace Vantreel {

/// Plays a cue where its object stands at that moment, and stops it when disabled.
class AudioPointEmitter final : public SceneBehaviour {
    REFLECTED(AudioPointEmitter, SceneBehaviour);

public:
    WeakAssetReference AudioCueWeak;

    /// At every enabling.
    bool PlayOnAwake = false;

    /// Both stop the sound before as authored.
    void Play();
    void Stop();

private:
    void WhenEnabled() override;
    void WhenDisabled() override { Stop(); }

    SoundHandle _Handle;
};

/// Plays a cue whenever a foot bone of the figure below it comes down.
class AudioFootstepEmitter final : public SceneBehaviour {
    REFLECTED(AudioFootstepEmitter, SceneBehaviour);

public:
    Ref<AudioCueConfig> AudioCueL;
    Ref<AudioCueConfig> AudioCueR;

private:
    /// A bone, and how high above the emitter it was in the frame before.
    struct Foot {
        Ref<Transform> Bone;
        float PreviousHeight = 0.0f;
    };

    void WhenStarted() override;
    void WhenLateUpdated() override;

    Foot SetUpFoot(std::string_view boneName, Ref<AudioCueConfig> cue) const;
    void UpdateFoot(Foot& foot, Ref<AudioCueConfig> cue) const;
    float HeightOf(const Transform& bone) const { return bone.Position().y - GetTransform().Position().y; }

    Foot _FootL, _FootR;
};

/// Makes a sound parameter hold for every play while it is enabled.
class AudioAddGlobalSoundParameter final : public SceneBehaviour {
    REFLECTED(AudioAddGlobalSoundParameter, SceneBehaviour);

public:
    Ref<SoundParameter> Parameter;

private:
    void WhenEnabled() override;
    void WhenDisabled() override;
};

} // namespace Vantreel
