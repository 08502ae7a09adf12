#pragma once

#include "framework/audio/AbstractSoundEffect.h"
#include "framework/audio/SoundParameter.h"

namespace Vantreel {

/// The sound that game code asks for. At each play it decides which of its clip configs, or of its nested cues, sound.
class AudioCueConfig final : public AbstractSoundEffect,
                             public ISoundManagerCreateHandler,
                             public ISoundManagerDestroyHandler {
    REFLECTED(AudioCueConfig, AbstractSoundEffect);

public:
    /// `Parallel` and the two parameter modes never finish, so a sequential parent does not move past them.
    ENUM(EVariation, Forward, ForwardFromRandom, Random, RandomNoImmediateRepeats, Single, Empty, Parallel, Parameter,
         Parameter2);

    /// One choice. Content may write just the path of its `Config`.
    struct Entry {
        REFLECTED_VALUE(Entry);

        Ref<AbstractSoundEffect> Config;

        /// Sounds along with `Config` in the mode `Parameter2`.
        Ref<AbstractSoundEffect> Config2;

        /// Selects the entry in the parameter modes.
        Ref<SoundParameter> Parameter;
    };

    EVariation Type = EVariation::Empty;
    std::vector<Entry> Clips;

    bool GetMaximumRecursion(int count, int maximum) const override;
    void OnSoundManagerCreate() override { ForgetState(); }
    void OnSoundManagerDestroy() override { ForgetState(); }

private:
    void OnReset() override;
    void OnPeek(AudioClipConfigList& result) override;
    bool OnNext() override;
    void OnCreatePool() override;
    void OnCollectAudioClipConfigs(AudioClipConfigList& result) override;

    void Init();
    void ForgetState() { _Inited = false; }
    bool IsSequential() const;
    bool StartsAtRandom() const;
    bool TakesPart(const Entry& entry) const;
    bool MoveToNextEntry();
    int DrawIndex() const;
    int DrawFollowingIndex() const;
    int EntryCount() const { return static_cast<int>(_Table.size()); }

    /// A designer's note.
    std::string _Comment;

    bool _Inited = false;

    /// `Clips` without the unusable entries.
    std::vector<Entry> _Table;
    int _Index = 0;
    int _PrevIndex = 0;

    /// Picks since the last reset.
    int _RandomCount = 0;
};

} // namespace Vantreel
