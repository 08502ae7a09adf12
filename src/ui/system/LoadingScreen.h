#pragma once

#include "framework/content/WeakAssetReference.h"
#include "framework/core/SafeCoroutine.h"

namespace Engine {
class CanvasGroup;
class RawImage;
class TextLabel;
} // namespace Engine

namespace Vantreel {

class LoadingScreenConfig;
class LocalizeTextAsset;
class LocalizeTextAssigner;
struct GameMainParameters;

/// The picture that covers a level change. It is no menu: each loading makes one from its template, and its end
/// destroys it. Of a start and an end, the later call wins.
class LoadingScreen final : public SceneBehaviour {
    REFLECTED(LoadingScreen, SceneBehaviour);

public:
    Ref<Engine::CanvasGroup> CanvasGroup;
    Ref<RawImage> BGImage;
    Ref<LocalizeTextAssigner> Hint;
    Ref<SceneObject> HintBackground;
    Ref<TextLabel> IslandName;
    Ref<TextLabel> LevelName;
    /// The panels that explain the side missions; each is optional.
    Ref<SceneObject> RescueScreen;
    Ref<SceneObject> CollectScreen;
    Ref<SceneObject> ReactivateScreen;
    Ref<SceneObject> OnslaughtScreen;
    /// Seconds of real time, as are all its waits, so that a screen which stops the game's time cannot hold a loading.
    float FadeInDuration = 1.0f;
    float FadeOutDuration = 1.0f;
    Ref<LocalizeTextAsset> EmergencyCallYourCampLoadingLoca;
    /// {0} is the name of the camp's owner.
    Ref<LocalizeTextAsset> EmergencyCallOtherCampLoadingLoca;

    static Ref<LoadingScreen> Instance();
    /// The bundle of the last picture that was chosen, which a level change must leave open.
    static const std::string& BackgroundAssetBundle() { return _BackgroundAssetBundle; }

    /// Ends when the screen covers everything. The parameters may be empty.
    static Shared<SafeCoroutine> StartLoading(std::string levelName, Shared<GameMainParameters> gameMainParameters);
    /// Ends when the screen is gone.
    static Shared<SafeCoroutine> EndLoading();
    /// Ends the loading with an error after a while, unless another load has begun.
    static void StartEndFailSafe();

    bool IsFadedOut() const;
    void Fade(bool fadeIn, float duration);

private:
    /// The mission's, its game mode's, the level's and the default one, in order of precedence. Any may be missing.
    using Configs = std::array<Ref<LoadingScreenConfig>, 4>;

    void WhenCreated() override;
    void WhenStarted() override;

    /// Stops whatever the screen is doing, and runs that instead.
    Shared<SafeCoroutine> Replace(Routine routine);
    Routine Cover(std::string levelName, Shared<GameMainParameters> parameters);
    Routine Uncover();
    Routine EndLoadingFailSafe();

    void InitLoadingScreen(const std::string& levelName, const Shared<GameMainParameters>& parameters);
    /// True when a configuration asks for a panel, whether or not the screen has it.
    bool SetupSidemission(const Configs& configs) const;
    void SetupBackgroundImage(const Configs& configs);
    /// False when there is no hint to show.
    bool SetupHints(const Configs& configs, const Shared<GameMainParameters>& parameters) const;
    static void SetupName(TextLabel& label, const Configs& configs, Ref<LocalizeTextAsset> LoadingScreenConfig::* name);
    void ReleaseBackgroundImage();

    static inline bool _IsFirstStart = true;
    static inline std::string _BackgroundAssetBundle;

    WeakAssetReference _BackgroundImageRef;
};

} // namespace Vantreel
