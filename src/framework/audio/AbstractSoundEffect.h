#pragma once

#include "framework/Vantreel.h"

namespace Vantreel {

class AudioClipConfig;

using AudioClipConfigList = std::vector<Ref<AudioClipConfig>>;

/// A sound asset with run-time state that starts afresh with each sound manager.
class ISoundManagerCreateHandler {
public:
    virtual void OnSoundManagerCreate() = 0;

protected:
    ~ISoundManagerCreateHandler() = default;
};

/// A sound asset with run-time state that ends with the sound manager.
class ISoundManagerDestroyHandler {
public:
    virtual void OnSoundManagerDestroy() = 0;

protected:
    ~ISoundManagerDestroyHandler() = default;
};

/// Anything that can be played: a clip config, or a cue that chooses among other sounds. An asset that contains itself
/// is logged and cut short.
class AbstractSoundEffect : public DataAsset {
    REFLECTED(AbstractSoundEffect, DataAsset);

public:
    /// Whether the nesting below `sound` is too deep to be anything but a loop.
    static bool HasRecursionError(Ref<AbstractSoundEffect> sound);

    /// Whether the nesting below this asset, which lies `count` levels down, reaches `maximum` levels.
    virtual bool GetMaximumRecursion(int count, int maximum) const = 0;

    /// Starts over.
    void Reset();

    /// Appends the clip configs that sound if the asset is played now.
    void Peek(AudioClipConfigList& result);

    /// Advances after a play. False means finished, upon which the caller resets the asset.
    bool Next();

    /// `Next`, then `Reset` if that has finished the asset.
    void Advance();

    /// Has the sound manager prewarm instances for everything that can sound.
    void CreatePool();
    void CollectAudioClipConfigs(AudioClipConfigList& result);

protected:
    AbstractSoundEffect() = default;

    void WhenEnabled() override { Reset(); }

    virtual void OnReset() = 0;
    virtual void OnPeek(AudioClipConfigList& result) = 0;
    virtual bool OnNext() = 0;
    virtual void OnCreatePool() = 0;
    virtual void OnCollectAudioClipConfigs(AudioClipConfigList& result) = 0;

private:
    template <class Operation>
    void Guarded(int& depth, Operation operation);

    int _ResetRecursionGuard = 0;
    int _PeekRecursionGuard = 0;
    int _NextRecursionGuard = 0;
    int _CreatePoolRecursionGuard = 0;
    int _CollectAudioClipConfigsRecursionGuard = 0;
};

} // namespace Vantreel
