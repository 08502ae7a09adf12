#pragma once

#include "framework/audio/SoundHandle.h"
#include "framework/content/WeakAssetReference.h"

namespace Vantreel {

/// Asks for a piece of music while it is enabled. Of several, the one enabled last is heard.
class AudioMusicEmitter final : public SceneBehaviour {
    REFLECTED(AudioMusicEmitter, SceneBehaviour);

public:
    /// The hidden stack of a scene's enabled emitters. When it runs empty, the last music plays on.
    class AudioMusicEmitterInternal final : public SceneBehaviour {
        REFLECTED(AudioMusicEmitterInternal, SceneBehaviour);

    public:
        static void Push(AudioMusicEmitter& emitter);
        static void Pop(AudioMusicEmitter& emitter);

    private:
        void WhenUpdated() override;

        void TakeOver(AudioMusicEmitter& emitter);

        std::vector<Ref<AudioMusicEmitter>> _Emitter;
        Ref<AudioMusicEmitter> _ActiveEmitter;

        /// Kept here, since the active emitter may be destroyed under its music.
        SoundHandle _Handle;

        /// Real time.
        float _ChangeTime = 0.0f;
    };

    WeakAssetReference AudioCue;

private:
    void WhenCreated() override;
    void WhenEnabled() override { AudioMusicEmitterInternal::Push(*this); }
    void WhenDisabled() override { AudioMusicEmitterInternal::Pop(*this); }
};

} // namespace Vantreel
