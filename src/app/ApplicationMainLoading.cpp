/*
 * Changes the level behind a loading screen, as a chain of routines run on the ApplicationMain
 * instance. The public loaders pick the scenes and parameters and pass them to LoadNewLevel, which
 * wraps them in one LevelLoad shared by the stages. LoadLevel then leaves the old level, frees its
 * memory, loads the new scenes, announces them and reveals them, strictly in that order.
 * _IsLoadingLevel admits one load at a time, and _FramesToKeepLoading lets other code hold the
 * screen up for longer. A watchdog outside the chain clears the flag when a load hangs, using the
 * _Dbg fields to say where.
 */
#include "app/ApplicationMain.h"

#include "app/ApplicationRestart.h"
#include "app/config/GlobalFeatureToggleConfig.h"
#include "engine/content/Resources.h"
#include "engine/device/PhoneServices.h"
#include "engine/tween/Tweens.h"
#include "framework/audio/AudioListenerVolume.h"
#include "framework/content/ContentManager.h"
#include "framework/core/CoroutineManager.h"
#include "framework/core/Dbg.h"
#include "framework/core/Hooks.h"
#include "framework/core/ResetStatics.h"
#include "framework/core/SceneUtils.h"
#include "framework/signals/Signal.h"
#include "framework/util/Utils.h"
#include "game/building/GS_TrapPlacing.h"
#include "game/session/GameMain.h"
#include "game/session/GameMainParameters.h"
#include "metagame/island/IslandMissionConfig.h"
#include "metagame/map/MetaGameMain.h"
#include "platform/telemetry/SessionTracker.h"
#include "platform/telemetry/SplunkConnector.h"
#include "tutorial/IslandTutorialManager.h"
#include "ui/system/AdminMessagesPopup.h"
#include "ui/system/LoadingScreen.h"
#include "ui/system/WhatsNewPopup.h"

namespace Vantreel {
namespace {

// Upper bound of a single KeepLoadingFor request, so that one caller cannot hold the loading
// screen for an unlimited number of frames.
constexpr int MaxFramesToKeepLoading = 600;
constexpr int SettlingFrames = 3;
constexpr float AudioFadeOutSeconds = 0.4f;
constexpr float AudioFadeInSeconds = 2.0f;
// Counted without interruption: a pause of the application starts the count again, see Watchdog.
constexpr double WatchdogSeconds = 90.0;
constexpr double PrepareSessionSeconds = 30.0;
constexpr std::string_view CommonLevelScene = "Level_Common";

// Scenes loaded on top of each action level. Since the common scene is among them, it cannot also
// be the main scene, which is why LoadActionGame replaces that name.
std::vector<std::string> ActionScenes() {
    return {std::string(CommonLevelScene), "ActionUI"};
}

/// Without the optimisations, what has just been loaded gets a few frames to start up.
Routine LetSettle() {
    // The toggle is read again on each pass, so the wait is three frames without the optimisations
    // and none with them.
    for (int frame = 0; frame < SettlingFrames && !ApplicationMain::LoadingScreenOptimizations(); ++frame) {
        co_yield NextFrame;
    }
}

// Ends when the volume reaches zero or the fade time is used up, whichever comes first, so a
// volume that never reaches zero cannot hold up the load. With frames of 0.15 s the allowance goes
// 0.4, 0.25, 0.1, -0.05, which makes two frames of waiting. Unscaled time keeps it running while
// the game time stands still.
Routine WaitForSilence() {
    float allowance = AudioFadeOutSeconds;
    while (AudioListenerVolume::Volume() > 0.0f && (allowance -= Time::UnscaledDeltaTime()) > 0.0f) {
        co_yield NextFrame;
    }
}

Routine WaitWhileLoading() {
    while (ApplicationMain::IsLoadingLevel()) {
        co_yield NextFrame;
    }
}

} // namespace

/// One level change.
struct ApplicationMain::LevelLoad {
    std::string MainScene;
    // Null for the main menu, so it has to be checked before use.
    Shared<GameMainParameters> Parameters;
    std::vector<std::string> AdditionalScenes;

    // Read when the load is requested, because the empty scene has replaced the old level by the
    // time AnnounceLevel needs the name.
    std::string OldLevel = SceneUtils::loadedLevelName();
    // Decided in LoadLevel, once the load has been accepted; until then Funnel sends nothing.
    bool IsFirstOfRun = false;
    // Wall clock time, kept beside the stopwatch because WasPausedSince compares points in time.
    DateTime StartTime = Clock::Now();
    Stopwatch Watch = Stopwatch::StartNew();
    /// Seconds from the start to each stage, under their telemetry keys.
    Json Splits = Json::Object();

    // The values add up rather than standing for single stages: with 1.5 under one key and 2.0
    // under the next, the later stage took 0.5 seconds.
    void Split(std::string_view key) { Splits.Set(key, Watch.Elapsed().TotalSeconds()); }

    void Funnel(const std::string& step) const {
        if (IsFirstOfRun) {
            SessionTracker::TrackStartFunnel(step);
        }
    }
};

// Ties the loading flag to the application restart. A flag left set would make LoadLevel refuse
// the loads that come after it.
RESET_STATIC(ApplicationRestart, ApplicationMain::_IsLoadingLevel);

// ReleaseLevel spares these bundles at each level change and adds the background of the current
// loading screen to a copy of the list. The application restart does not use the list and unloads
// everything.
const std::vector<std::string> ApplicationMain::AssetBundlesKeptInMemory = {"audio_settings",
                                                                            "gamedesign",
                                                                            "art_effects_animation_recs",
                                                                            "localization",
                                                                            "global_localization",
                                                                            "loading_background",
                                                                            "shaders",
                                                                            "fonts",
                                                                            "gui_hud",
                                                                            "audio_ui",
                                                                            "gui_icons",
                                                                            "audio",
                                                                            "loading_frame",
                                                                            "global_assets",
                                                                            "commonui",
                                                                            "prefabs_globals",
                                                                            "gui"};

// Asked again at each use and not stored per load, so the stages of one load follow the toggle as
// it stands at that moment.
bool ApplicationMain::LoadingScreenOptimizations() {
    return GlobalFeatureToggleConfig::Instance()->FeatureLoadingScreenOptimizations;
}

std::string ApplicationMain::DefaultActionLevelName() {
    const std::string name = ContentManager::GetAssetNameWithoutExtension(Instance()->DefaultActionLevel);
    return name.empty() ? "Hotel_Plaza" : name;
}

// The state to skip to is set before the load is started, so that it is in place when the menu
// scene comes up. There are no game parameters, hence ReportLoad logs no level start.
RoutineHandle ApplicationMain::LoadMetaGame(bool skipMainScreen) {
    MetaGameMain::SkipToState = skipMainScreen ? MetaGameMain::EState::IslandView : MetaGameMain::EState::MainMenu;
    return LoadNewLevel("MainMenu", nullptr, {"MetaUI"});
}

// The handle covers the preparation and the load together. It also ends when the preparation fails
// or times out, so its end does not prove that a level was loaded.
RoutineHandle ApplicationMain::LoadActionGame(Shared<GameMainParameters> gameMainParameters, bool prepareSession) {
    return StartSafeCoroutine(Instance(), PrepareAndLoad(std::move(gameMainParameters), prepareSession))->Coroutine;
}

RoutineHandle ApplicationMain::LoadActionGame(std::string levelName) {
    if (levelName == CommonLevelScene) {
        levelName = DefaultActionLevelName();
    }
    // A copy of the defaults, so whatever the session changes in it does not reach the next game.
    const auto parameters = MakeShared<GameMainParameters>(GameMainParameters::Default);
    GameMain::PrepareSession(levelName, parameters);
    return LoadNewLevel(std::move(levelName), parameters, ActionScenes());
}

Routine ApplicationMain::PrepareAndLoad(Shared<GameMainParameters> gameMainParameters, bool prepareSession) {
    // Three states: empty while the preparation is pending, then true or false. It is shared with
    // the callbacks, so a late answer still has somewhere to write after this routine has given
    // up.
    const auto isPrepared = MakeShared<std::optional<bool>>(prepareSession ? std::nullopt : std::optional(true));
    if (prepareSession) {
        co_yield StartSafeCoroutine(Instance(), GameMain::PrepareSession(
                                                    *gameMainParameters, [isPrepared] { *isPrepared = true; },
                                                    [isPrepared] { *isPrepared = false; }));
    }
    // The limit starts after the preparation routine has ended, and covers the case that it ended
    // before either callback was called.
    const DateTime deadline = Clock::Now() + TimeSpan::FromSeconds(PrepareSessionSeconds);
    while (!isPrepared->has_value()) {
        if (Clock::Now() > deadline) {
            Dbg::Error("GameMain.PrepareSession timed out.");
            co_return;
        }
        co_yield NextFrame;
    }
    // After a failed preparation the routine ends here and the current level stays.
    if (isPrepared->value()) {
        co_yield LoadNewLevel(gameMainParameters->GetLevelName(), gameMainParameters, ActionScenes());
    }
}

Routine ApplicationMain::LoadSceneAdditively(std::string sceneName) {
    CrashReporter::Instance().Log("LoadSceneAdditiveAsync: " + sceneName);
    const Shared<AsyncAssetLoadRequest> request = ContentManager::LoadSceneAdditiveAsync(sceneName);
    while (!request->IsCompleted()) {
        // Renewed in each frame of the scene load, so the counter cannot run out before the scene
        // is there. One frame is enough, because KeepLoadingFor never shortens a longer request.
        KeepLoadingFor(1);
        co_yield EndOfFrame;
    }
}

// Null means that there is nothing to wait for. The wait follows the flag alone, which
// ForceLoadingLevelStop and the watchdog clear too, so its end does not guarantee a finished
// level.
RoutineHandle ApplicationMain::WaitUntilLoadingIsDone() {
    return _IsLoadingLevel ? StartSafeCoroutine(Instance(), WaitWhileLoading())->Coroutine : nullptr;
}

void ApplicationMain::KeepLoadingFor(int frames) {
    // The longest request wins; requests do not add up. With 20 frames pending, asking for 5
    // leaves 20, asking for 1000 gives 600, and a negative number counts as zero.
    _FramesToKeepLoading = std::max(_FramesToKeepLoading, std::clamp(frames, 0, MaxFramesToKeepLoading));
}

void ApplicationMain::ForceLoadingLevelStop() {
    if (_IsLoadingLevel && IsInstantiated()) {
        // Stops all routines of the instance, not just the load. The flag has to be cleared by
        // hand afterwards, since LoadLevel no longer reaches the line that does it; the watchdog
        // then ends by itself.
        Instance()->StopAllRoutines();
        _IsLoadingLevel = false;
    }
}

RoutineHandle ApplicationMain::LoadNewLevel(std::string mainScene, Shared<GameMainParameters> gameMainParameters,
                                            std::vector<std::string> additionalScenes) {
    // Built here and not inside the routine, so that the old level name and both clocks date from
    // the request.
    const auto load =
        MakeShared<LevelLoad>(std::move(mainScene), std::move(gameMainParameters), std::move(additionalScenes));
    return StartSafeCoroutine(Instance(), Instance()->LoadLevel(load))->Coroutine;
}

Routine ApplicationMain::LoadLevel(Shared<LevelLoad> load) {
    // A late answer of the game that is restarting asks for a level that would load into the design data being
    // unloaded; the game that starts again goes where it goes.
    if (ApplicationRestart::IsUnderway()) {
        Dbg::Log("Loading level {0} is dropped: the game is restarting.", load->MainScene);
        co_return;
    }
    // A second request is refused, not queued, and the running load goes on undisturbed.
    if (_IsLoadingLevel) {
        Dbg::Error("LoadingNewLevel while still loading the last one is not supported.");
        co_return;
    }
    // Only accepted loads are counted. The number marks the first load of the run and tells the
    // watchdog which load it belongs to.
    load->IsFirstOfRun = ++_LoadsStarted == 1;
    load->Funnel("LoadFirstSceneStart");
    // Drops what was requested before this load; requests made from here on count.
    _FramesToKeepLoading = 0;
    _IsLoadingLevel = true;
    _DbgLoadingMainScene = load->MainScene;
    _DbgCurrentLoadingStep = "StartLoading";
    // Started through CoroutineManager and not on this instance, so it does not belong to the
    // routines whose progress it checks.
    CoroutineManager::StartSafeCoroutine(Watchdog(_LoadsStarted));

    // Each stage is waited for before the next one starts. ReleaseLevel relies on the empty scene
    // being in place, and LoadScenes on the old bundles being gone.
    co_yield LeaveLevel(load);
    co_yield ReleaseLevel(load);
    co_yield LoadScenes(load);
    co_yield AnnounceLevel(load);
    co_yield RevealLevel();

    if (GameMain::IsActive<GS_TrapPlacing>() && !GameMain::VisitingOtherCamp()) {
        GameMain::Instance()->InitShip();
    }
    _DbgCurrentLoadingStep = "Loading Done.";
    _IsLoadingLevel = false;
    load->Split("sec5a_LoadingDone");
    load->Funnel("LoadFirstSceneDone");
    ReportLoad(*load);
}

Routine ApplicationMain::LeaveLevel(Shared<LevelLoad> load) {
    _DbgCurrentLoadingStep = "Trigger Level Unload Signals";
    // Listeners are told first, while the scenes and objects of the old level still exist.
    Signal<>::Fire(LevelWillUnloadSignal{});
    Signal<>::LevelWillUnload();
    AudioListenerVolume::SetVolume(0.0f, AudioFadeOutSeconds);

    _DbgCurrentLoadingStep = "Start Loading Screen";
    co_yield LoadingScreen::StartLoading(load->MainScene, load->Parameters);
    // The fade began before the loading screen, so this waits only for what is left of it, at most
    // AudioFadeOutSeconds more.
    co_yield WaitForSilence();

    _DbgCurrentLoadingStep = "Loading Empty Scene";
    load->Split("sec1a_AfterFadeIn");
    // Tweens still running would go on changing objects that disappear with the old scene.
    Tweens::KillAll();
    _DbgSceneLoading = EmptySceneName;
    CrashReporter::Instance().Log("LoadScene: " + _DbgSceneLoading);
    // The empty scene stands between the two levels, so the old one is gone before ReleaseLevel
    // unloads its bundles and the new one does not share memory with it.
    ContentManager::LoadScene(EmptySceneName);
    co_yield NextFrame;
}

Routine ApplicationMain::ReleaseLevel(Shared<LevelLoad> load) {
    _DbgCurrentLoadingStep = "SceneUnloadingAttribute.Invoke";
    // The hooks come in pairs around the unloading: these run while the bundles are still loaded,
    // the SceneUnloadedAttribute ones and the reset of statics after they have gone.
    SceneUnloadingAttribute::Invoke();
    _DbgCurrentLoadingStep = "SceneUnloadingAttribute.Invoke done";

    std::vector<std::string> keptBundles = AssetBundlesKeptInMemory;
    // The loading screen is showing this picture right now, so its bundle must survive the
    // unloading below.
    if (!LoadingScreen::BackgroundAssetBundle().empty()) {
        keptBundles.push_back(LoadingScreen::BackgroundAssetBundle());
    }
    _DbgCurrentLoadingStep = "Start ContentManager.UnloadAll";
    ContentManager::UnloadAll(keptBundles);

    _DbgCurrentLoadingStep = "Start UnloadUnusedAssets";
    // With the optimisations this cleaning is left out here, and RevealLevel does it once the new
    // level is loaded.
    if (!LoadingScreenOptimizations()) {
        co_yield Resources::UnloadUnusedAssets();
        Utils::GCForceCollect();
    }
    _DbgCurrentLoadingStep = "Trigger SceneUnloaded Events";
    SceneUnloadedAttribute::Invoke();
    ResetStaticsAttribute::ResetOnSceneUnloaded();
    load->Split("sec2a_BeforeSceneLoading");
}

Routine ApplicationMain::LoadScenes(Shared<LevelLoad> load) {
    _DbgCurrentLoadingStep = "Start Loading Main Scene";
    _DbgSceneLoading = load->MainScene;
    load->Funnel("LoadFirstSceneLoadLoadingScene");
    CrashReporter::Instance().Log("LoadSceneAsync: " + load->MainScene);
    // The optimised way loads in one go and gives the scene a frame to come up. The other way
    // spreads the load over frames and keeps the request, from which the watchdog reads the
    // progress.
    if (LoadingScreenOptimizations()) {
        ContentManager::LoadScene(load->MainScene);
        co_yield NextFrame;
    } else {
        _DbgRequest = ContentManager::LoadSceneAsync(load->MainScene);
        co_yield _DbgRequest;
    }

    _DbgCurrentLoadingStep = "Start Loading Additional Scenes";
    load->Funnel("LoadFirstSceneLoadAdditiveScenes");
    // When a horde starts by itself, its level replaces this one at once.
    if (!LoadingScreenOptimizations() || !IslandTutorialManager::IsHordeAutoStart()) {
        for (const std::string& scene : load->AdditionalScenes) {
            _DbgSceneLoading = scene;
            ContentManager::LoadSceneAdditive(scene);
        }
    }
    // Without a request the watchdog reports a progress of -1, which tells a hang after the scene
    // loads from one during them.
    _DbgRequest = nullptr;
    _DbgSceneLoading.clear();
    load->Split("sec3a_AfterSceneLoading");
    _DbgCurrentLoadingStep = "Loading Additional Scenes Done";
    co_yield LetSettle();
}

Routine ApplicationMain::SpendFramesToKeepLoading() {
    // The counter is read afresh each frame, so a request made during the wait extends it.
    while (_FramesToKeepLoading > 0) {
        --_FramesToKeepLoading;
        co_yield NextFrame;
    }
}

Routine ApplicationMain::AnnounceLevel(Shared<LevelLoad> load) {
    _DbgCurrentLoadingStep = "Wait on _FramesToKeepLoading";
    load->Funnel("LoadFirstSceneKeepLoading");
    // Without the optimisations the requested frames pass before the level is announced; with them
    // RevealLevel spends them, after the announcement. Listeners of LevelLoadedSignal can
    // therefore extend the loading screen only in the second case.
    if (!LoadingScreenOptimizations()) {
        co_yield SpendFramesToKeepLoading();
    }
    load->Funnel("LoadFirstSceneKeepLoadingDone");
    _DbgCurrentLoadingStep = "Wait on _FramesToKeepLoading done";
    co_yield LetSettle();

    _DbgCurrentLoadingStep = "Trigger LevelLoaded Events";
    Signal<>::Fire(LevelLoadedSignal{load->OldLevel, load->MainScene});
    SceneLoadedAttribute::Invoke();
    if (!LoadingScreenOptimizations()) {
        Utils::GCForceCollect();
        co_yield NextFrame;
    }
    _DbgCurrentLoadingStep = "Trigger LevelLoaded Events done";
    load->Split("sec4a_BeforeFadeOut");
}

Routine ApplicationMain::RevealLevel() {
    // The logged value is true when no horde starts by itself, the case in which the screen always
    // fades out.
    _DbgCurrentLoadingStep = Format("Start Fade Out loading screen {0}", !IslandTutorialManager::IsHordeAutoStart());
    co_yield Resources::UnloadUnusedAssets();
    if (LoadingScreenOptimizations()) {
        co_yield SpendFramesToKeepLoading();
        Utils::GCForceCollect();
        co_yield NextFrame;
    }

    // Both questions are asked up front, outside the condition, so that the check for admin
    // messages runs even when the horde start or the news already decides the branch.
    const bool hasNews = WhatsNewPopup::NeedShow();
    const bool isBlocked = AdminMessagesPopup::CheckAndBlockGame();
    if (IslandTutorialManager::IsHordeAutoStart() && !hasNews && !isBlocked) {
        // The screen stays up, and the sound off, for the load that follows.
        LoadingScreen::StartEndFailSafe();
    } else {
        // News or a blocking message needs a visible screen, so either one ends the loading screen
        // even before a horde that starts by itself.
        AudioListenerVolume::SetVolume(1.0f, AudioFadeInSeconds);
        co_yield LoadingScreen::EndLoading();
    }
}

void ApplicationMain::ReportLoad(const LevelLoad& load) const {
    if (GlobalFeatureToggleConfig::Instance()->SendLevelLoadingTimesToDataToSplunk) {
        Json event = Json::Object({{"Type", "LoadingTime"}, {"levelName", SceneUtils::loadedLevelName()}});
        for (const auto& [key, seconds] : load.Splits.Members()) {
            event.Set(key, seconds);
        }
        const Ref<IslandMissionConfig> mission = GameMain::Mission();
        // Marks loads during which the application was paused, as their times include the pause.
        event.Set("loadingPaused", WasPausedSince(load.StartTime));
        // Outside a mission both keys are still sent, with empty text.
        event.Set("missionId", mission ? mission->ConfigId() : "").Set("missionName", mission ? mission->Name() : "");
        SplunkConnector::SendData(std::move(event));
    }
    // The main menu is loaded without parameters and logs no level start.
    if (load.Parameters && load.Parameters->Mission) {
        CrashReporter::Instance().LogLevelStart(load.Parameters->GetLevelName());
    }
}

/// Does not stop a stuck load, but lets the next one start.
Routine ApplicationMain::Watchdog(int loadNumber) {
    // Ends when the load is done or a newer one has started. If load 3 finishes and load 4 begins
    // between two checks, the flag is set again, but 3 no longer equals 4, so this watchdog does
    // not time the wrong load.
    for (DateTime startTime = Clock::Now(); _IsLoadingLevel && loadNumber == _LoadsStarted; co_yield NextFrame) {
        // Time spent in a pause is no sign of a hang: a pause at 80 seconds gives the load a full
        // 90 seconds again.
        if (WasPausedSince(startTime)) {
            startTime = Clock::Now();
        }
        if (Clock::Now() > startTime + TimeSpan::FromSeconds(WatchdogSeconds)) {
            Dbg::Error("LoadingLevel Watchdog timed out. CurrentLoadingStep: '{0}'. MainScene '{1}'. LoadingScene "
                       "'{2}'. Progress {3}",
                       _DbgCurrentLoadingStep, _DbgLoadingMainScene, _DbgSceneLoading,
                       _DbgRequest ? _DbgRequest->Progress() : -1.0f);
            _DbgCurrentLoadingStep.clear();
            // Lets LoadLevel accept a new request, and ends this loop as well.
            _IsLoadingLevel = false;
        }
    }
}

} // namespace Vantreel
