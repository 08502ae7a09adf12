#pragma once

#include "engine/time/Clock.h"
#include "framework/Vantreel.h"
#include "framework/content/WeakAssetReference.h"
#include "network/client/NetworkUtils.h"

namespace Vantreel {

class AsyncAssetLoadRequest;
class SessionInit;
struct GameMainParameters;

/// A level and its additional scenes have been loaded; the loading screen is still up.
struct LevelLoadedSignal {
    std::string From;
    std::string To;
};

/// The application object: it starts the game, loads levels, polls the server, and handles pause, resume and restart.
/// It lives for the whole run.
class ApplicationMain final : public SceneBehaviour {
    REFLECTED(ApplicationMain, SceneBehaviour);

public:
    static constexpr std::string_view EmptySceneName = "Empty";

    /// What every level uses, and a level change therefore leaves open.
    static const std::vector<std::string> AssetBundlesKeptInMemory;

    /// The level that is loaded when "Level_Common" is asked for.
    WeakAssetReference DefaultActionLevel;

    static Ref<ApplicationMain> Instance();
    static bool IsInstantiated();

    /// Runs the start-up update, and then `StartGame`.
    static void StartApplication();

    /// Loads the persistent scenes and the design data, goes online and loads the meta-game, or else that level.
    static void StartGame(std::string specificActionLevel = {});

    /// Drops everything and starts the application again, from the next frame on.
    static void Restart();

    /// On the device's local clock; the minimum date until a pause has ended.
    static DateTime LastPauseEnded();

    static void ReinitSession();
    /// Stores the choice, and starts the session anew if it has been started.
    static void SelectServer(NetworkUtils::Server server);
    static void ResetServerToDefault();
    static void ResetAuthentication();

    // One level loads at a time: a second load is refused with an error.

    static RoutineHandle LoadMetaGame(bool skipMainScreen);

    /// With `prepareSession`, the server is first asked for the fight's profile, and nothing loads if that fails.
    static RoutineHandle LoadActionGame(Shared<GameMainParameters> gameMainParameters, bool prepareSession);

    /// For development: with the default parameters, and without asking the server.
    static RoutineHandle LoadActionGame(std::string levelName);

    /// Keeps the loading screen up while it runs. The caller starts it.
    static Routine LoadSceneAdditively(std::string sceneName);

    static bool IsLoadingLevel() { return _IsLoadingLevel; }

    /// Empty when no level is loading.
    static RoutineHandle WaitUntilLoadingIsDone();

    /// Keeps the loading screen up for at least that many frames, 600 at most.
    static void KeepLoadingFor(int frames);

    /// During a load, stops every routine of the application object.
    static void ForceLoadingLevelStop();

    static std::string DefaultActionLevelName();

    /// Levels load in fewer, longer frames.
    static bool LoadingScreenOptimizations();

private:
    struct LevelLoad;

    static void ApplicationEntryPoint();

    void WhenCreated() override;
    void WhenUpdated() override;
    void WhenPaused(bool paused) override;
    void WhenQuitting() override;
    void WhenLowOnMemory() override;

    Routine RunStartSequence(std::string specificActionLevel);
    Routine WaitForSessionInitialization();
    void PollRecentServerStates();
    void OnPause();
    void OnResume();
    bool WasPausedSince(DateTime localTime) const;

    static RoutineHandle LoadNewLevel(std::string mainScene, Shared<GameMainParameters> gameMainParameters,
                                      std::vector<std::string> additionalScenes);
    static Routine PrepareAndLoad(Shared<GameMainParameters> gameMainParameters, bool prepareSession);
    Routine LoadLevel(Shared<LevelLoad> load);
    Routine LeaveLevel(Shared<LevelLoad> load);
    Routine ReleaseLevel(Shared<LevelLoad> load);
    Routine LoadScenes(Shared<LevelLoad> load);
    Routine AnnounceLevel(Shared<LevelLoad> load);
    Routine RevealLevel();
    void ReportLoad(const LevelLoad& load) const;
    Routine Watchdog(int loadNumber);
    static Routine SpendFramesToKeepLoading();

    static inline bool _IsLoadingLevel = false;
    static inline int _FramesToKeepLoading = 0;
    static inline bool _SentMemoryWarning = false;

    TimeSpan _Interval;
    /// On the server's clock.
    DateTime _NextPollTryDate;
    Ref<SessionInit> _SessionInit;
    /// On the device's local clock.
    DateTime _LastPauseStarted;
    DateTime _LastPauseEnded;
    int _LoadsStarted = 0;

    // What the watchdog reports.
    std::string _DbgCurrentLoadingStep;
    std::string _DbgLoadingMainScene;
    std::string _DbgSceneLoading;
    Shared<AsyncAssetLoadRequest> _DbgRequest;
};

} // namespace Vantreel
