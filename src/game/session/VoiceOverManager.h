#pragma once

#include "framework/audio/SoundHandle.h"
#include "framework/content/WeakAssetReference.h"

namespace Vantreel {

class BaseGameItemConfig;
class LocalizeTextAsset;

/// Speaks one line at a time, under the mixer's dialogue snapshot. A line's cue is found by name: that of its text, or
/// of its hero with a suffix. Playing a line that has no cue still stops the one before.
class VoiceOverManager final : public SceneBehaviour {
    REFLECTED(VoiceOverManager, SceneBehaviour);

public:
    static void Init();

    /// Keeps the text's cue loaded until the scene unloads.
    static void Preload(Ref<LocalizeTextAsset> textToShow);

    static void PlayDialog(Ref<LocalizeTextAsset> locaAsset);
    static void PlayHeroSelect(Ref<BaseGameItemConfig> heroItem);
    static void PlayHeroRewardScreen(Ref<BaseGameItemConfig> heroItem);
    static void Stop();

    /// Seconds of game time until the line ends; negative without one.
    static float GetCurrentDialogDelay();
    static std::optional<WeakAssetReference> GetVoiceOverForText(std::string_view voName);
    static std::uint32_t GetHash(std::string_view voName);

private:
    static void OnSceneUnloading();

    void WhenCreated() override;
    void WhenUpdated() override;

    void Play(std::string_view voName);

    std::map<std::uint32_t, std::string> _HashToAssetGuid;
    std::map<std::uint32_t, WeakAssetReference> _PreloadedVoiceOver;
    SoundHandle _CurrentVoiceOver;
    bool _WasSpeaking = false;
};

} // namespace Vantreel
