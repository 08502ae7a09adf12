/*
 * Takes the application from its entry point to a running session, and then reacts to frames,
 * pauses and low memory. The asset update comes first; its callback starts a coroutine that loads
 * the persistent scenes and the configurations, replaces the session starter, and sets a level
 * loading while it waits for the session. Between fights, the frame update polls the server once
 * the connection has been idle for an interval. The pause times recorded here also restart the
 * session's timeout, so a pause during the start does not count against it.
 */
#include "app/ApplicationMain.h"

#include "app/ApplicationRestart.h"
#include "app/AssetUpdater.h"
#include "app/DefaultSettingsWrapper.h"
#include "app/EngineTags.h"
#include "app/GlobalEventSystem.h"
#include "app/config/GlobalFeatureToggleConfig.h"
#include "app/config/GlobalLocalizationConfigs.h"
#include "app/config/MetaGameGlobalConfig.h"
#include "engine/device/Device.h"
#include "engine/device/PhoneServices.h"
#include "engine/input/Input.h"
#include "framework/content/ContentManager.h"
#include "framework/core/ApplicationUtils.h"
#include "framework/core/Dbg.h"
#include "framework/core/Globals.h"
#include "framework/core/Hooks.h"
#include "framework/core/SafeCoroutine.h"
#include "framework/localization/LocalizeTextAsset.h"
#include "framework/signals/Signal.h"
#include "game/session/GS_Action.h"
#include "game/session/GameMain.h"
#include "game/session/VoiceOverManager.h"
#include "metagame/api/ServerSavegame.h"
#include "metagame/island/Island.h"
#include "metagame/items/GameItemsLibrary.h"
#include "metagame/map/MetaGameMainView.h"
#include "metagame/profile/PlayerProfile.h"
#include "network/client/HalClient.h"
#include "network/client/NetworkTracker.h"
#include "network/session/Session.h"
#include "network/session/SessionInit.h"
#include "platform/notifications/LocalPushNotifications.h"
#include "platform/signin/SocialPlatformWrapper.h"
#include "platform/telemetry/MemoryTracker.h"
#include "platform/telemetry/SessionTracker.h"
#include "platform/telemetry/SplunkConnector.h"
#include "tutorial/Tutorial.h"

namespace Vantreel {
namespace {

constexpr float SessionTimeoutSeconds = 60.0f;
// Bounds how many assets load in one frame, so that the start does not block for the whole folder.
constexpr std::size_t ConfigsPerFrame = 200;
/// A smaller heap means that the platform has no real figure.
constexpr std::uint64_t MinReportedHeapBytes = 0x80000;

// Looks for a scene root of the same name first, so that a start that finds the scene still open
// does not load it twice.
void LoadPersistentScene(const std::string& name) {
    const auto hasName = [&name](const Ref<SceneObject>& root) { return root->Name() == name; };
    if (std::ranges::none_of(FindObjectsWithTag(EngineTags::SceneRoot), hasName)) {
        CrashReporter::Instance().Log("LoadSceneAdditive: " + name);
        ContentManager::LoadSceneAdditive(name);
    }
}

/// Has every configuration in memory before the meta-game opens.
Routine LoadGameDesignConfigs() {
    const auto entries = ContentManager::FindAssets("Assets/GameDesign", "", "asset", ESearchOption::AllDirectories);
    co_yield NextFrame;
    for (std::size_t index = 0; index < entries.size(); ++index) {
        ContentManager::Load<DataAsset>(entries[index]);
        // Index 0 matches too: 450 entries yield after the 1st, the 201st and the 401st.
        if (index % ConfigsPerFrame == 0) {
            co_yield NextFrame;
        }
    }
}

void ScheduleReminders() {
    const GlobalLocalizationConfigs& texts = *GlobalLocalizationConfigs::Instance();
    const MetaGameGlobalConfig& config = *MetaGameGlobalConfig::Instance();
    const auto remind = [](Ref<LocalizeTextAsset> title, Ref<LocalizeTextAsset> body, TimeSpan delay) {
        LocalPushNotifications::ScheduleNotification(Localize(title), Localize(body), delay);
    };
    remind(texts.InactivityWarningTitle, texts.InactivityWarningStage1,
           TimeSpan::FromHours(config.FirstInactivityStageAfterHours));
    remind(texts.InactivityWarningTitle, texts.InactivityWarningStage2,
           TimeSpan::FromHours(config.SecondInactivityStageAfterHours));
    remind(texts.InactivityWarningTitle, texts.InactivityWarningStage3,
           TimeSpan::FromHours(config.ThirdInactivityStageAfterHours));
    // Comes after the inactivity reminders, so an exception from the profile leaves those three
    // scheduled.
    if (PlayerProfile::Client().HasMissedOpeningNextGachaBox()) {
        remind(texts.GachaBoxOpeningTitle, texts.GachaBoxOpeningForgotten,
               TimeSpan::FromSeconds(config.ForgotGachaBoxOpeningReminderAfterSeconds));
    }
}

} // namespace

REFLECT(ApplicationMain, type) {
    type.FIELD(DefaultActionLevel);
}

GLOBAL(ApplicationMain, "Assets/Prefabs/Globals/ApplicationMain.prefab",
       GlobalAttribute::EFallback::CreateDefaultWithError, GlobalAttribute::EOption::DontDestroyOnApplicationRestart);

// After the services of the default priority, which the start relies on.
HOOK(ApplicationStartMethod, ApplicationMain::ApplicationEntryPoint, Hook::DefaultPriority + 1);

Ref<ApplicationMain> ApplicationMain::Instance() {
    return Globals<ApplicationMain>::Instance();
}

bool ApplicationMain::IsInstantiated() {
    return Globals<ApplicationMain>::IsInstantiated();
}

// The first poll is due one interval after creation at the earliest. The interval is read once, so
// a later change to the configuration does not reach it.
void ApplicationMain::WhenCreated() {
    _Interval = TimeSpan::FromSeconds(MetaGameGlobalConfig::Instance()->PollingIntervalInSeconds);
    _NextPollTryDate = Session::ServerTime() + _Interval;
    Device::SetKeepsScreenAwake(true);
}

void ApplicationMain::ApplicationEntryPoint() {
    SessionTracker::TrackStartFunnel("StartApplication", true);
    StartApplication();
}

// `StartGame` reads the design data and therefore waits for the updater's callback. Reading it
// earlier would open the built-in package before the installed one can take its place.
void ApplicationMain::StartApplication() {
    GlobalEventSystem::CreateInstance();
    AssetUpdater::Run([] { StartGame(); });
}

void ApplicationMain::StartGame(std::string specificActionLevel) {
    const MetaGameGlobalConfig& config = *MetaGameGlobalConfig::Instance();
    // Both limits are set before the coroutine creates the session starter, so they are in place
    // for the session's requests.
    HalClient::Instance().SetRequestTimeOut(config.RequestTimeOutInMs);
    HalClient::Instance().RequestMaxRetries(config.RequestMaxRetryAttempts);
    StartSafeCoroutine(Instance(), Instance()->RunStartSequence(std::move(specificActionLevel)));
}

Routine ApplicationMain::RunStartSequence(std::string specificActionLevel) {
    SessionTracker::TrackStartFunnel("StartGame", true);
    LoadPersistentScene("PersistentUI");
    co_yield NextFrame;
    LoadPersistentScene("CommonUI");
    co_yield NextFrame;
    co_yield NextFrame;
    // Waits for the nested routine to end, as the steps below use design data.
    co_yield StartSafeCoroutine(this, LoadGameDesignConfigs());

    GlobalFeatureToggleConfig::Instance()->SyncFeatureFlags();
    GameItemsLibrary::Instance();
    VoiceOverManager::Init();
    // This object outlives a restart, so the starter of the last session goes, with its state line.
    if (_SessionInit) {
        // The view has a scene object of its own, which goes as a whole. The starter is a
        // component of the application object, so only the component may be destroyed.
        if (_SessionInit->View) {
            Destroy(_SessionInit->View->GetSceneObject());
        }
        Destroy(_SessionInit);
    }
    _SessionInit = GetSceneObject().AddComponent<SessionInit>();

    // The level loads while the session starts.
    if (specificActionLevel.empty()) {
        // The handle is not awaited, so the load runs beside this routine, which goes straight on
        // to wait for the session.
        LoadMetaGame(false);
    } else {
        LoadActionGame(std::move(specificActionLevel));
    }
    co_yield WaitForSessionInitialization();
}

// Checks once a frame and gives up after 60 seconds without a pause. If 40 seconds have passed
// when the player leaves for five minutes, the resume changes `_LastPauseEnded`, and the full 60
// seconds count anew.
Routine ApplicationMain::WaitForSessionInitialization() {
    float startTime = Time::RealTime();
    DateTime knownPauseEnd = _LastPauseEnded;
    while (Session::NeedsWaiting()) {
        if (std::exchange(knownPauseEnd, _LastPauseEnded) != _LastPauseEnded) {
            startTime = Time::RealTime();
        }
        if (Time::RealTime() - startTime > SessionTimeoutSeconds) {
            Dbg::Error("ApplicationMain: Session initialization timed out.");
            // Ends only this wait; the level load that was started before it is not stopped here.
            co_return;
        }
        co_yield NextFrame;
    }
}

void ApplicationMain::Restart() {
    ApplicationRestart::RestartApplication();
}

void ApplicationMain::ReinitSession() {
    // The starter exists only once the start sequence has got that far; before that, the call does
    // nothing.
    if (IsInstantiated() && Instance()->_SessionInit) {
        Instance()->_SessionInit->Init();
    }
}

void ApplicationMain::SelectServer(NetworkUtils::Server server) {
    if (!IsInstantiated()) {
        return;
    }
    // `SelectServer` has to run first, as `ServerUrl` is read after it. Only an accepted choice
    // other than `None`, with an address, is saved, but the session starts anew in either case.
    if (NetworkUtils::SelectServer(server) && server != NetworkUtils::Server::None &&
        !NetworkUtils::ServerUrl().empty()) {
        NetworkUtils::SaveServerUrl(server);
    }
    ReinitSession();
}

void ApplicationMain::ResetServerToDefault() {
    if (Session::IsInstantiated() && IsInstantiated()) {
        // Clears the old choice first, since `SelectServer` may save the default server's address
        // again.
        NetworkUtils::ResetSavedServerUrl();
        SelectServer(NetworkUtils::DefaultServer());
    }
}

void ApplicationMain::ResetAuthentication() {
    Session::Instance().ResetAuthentication();
}

void ApplicationMain::WhenUpdated() {
    const bool isFighting = GameMain::IsActive<GS_Action>();
    // The back key is held back only when a fight and a tutorial coincide; either one alone lets
    // it through.
    if (Input::WasKeyReleased(EKey::Escape) && !(isFighting && Tutorial::IsTutorialActive())) {
        Signal<>::Fire(ApplicationUtils::BackKeyPressedEvent{});
    }
    if (!isFighting) {
        PollRecentServerStates();
    }
}

/// A poll is due when the interval has passed since the last request of any kind.
void ApplicationMain::PollRecentServerStates() {
    if (!Session::IsInstantiated() || !Session::Instance().IsInitialized() ||
        Session::ServerTime() < _NextPollTryDate) {
        return;
    }
    // The stored date is only a first, cheap test, as other requests may have been made since.
    // With an interval of 30 seconds and a request at 120, a check due at 130 moves the date to
    // 150 and returns. After a poll the date lies in the past, so the next call takes it anew from
    // `LastRequest`.
    _NextPollTryDate = Session::Instance().LastRequest() + _Interval;
    if (Session::ServerTime() < _NextPollTryDate) {
        return;
    }
    if (GlobalFeatureToggleConfig::Instance()->UseOldPolling) {
        PlayerProfile::Client().Poll();
        Island::Client().Poll();
    } else {
        Island::Client().PollIslandAndProfile();
    }
}

DateTime ApplicationMain::LastPauseEnded() {
    return IsInstantiated() ? Instance()->_LastPauseEnded : DateTime();
}

// Tests both ends, so that a pause already under way at `localTime` counts: for 10:05 and a pause
// from 10:00 to 10:10, only the end is later. The argument has to come from the local clock, not
// from the server's.
bool ApplicationMain::WasPausedSince(DateTime localTime) const {
    return localTime < _LastPauseStarted || localTime < _LastPauseEnded;
}

void ApplicationMain::WhenPaused(bool paused) {
    paused ? OnPause() : OnResume();
}

void ApplicationMain::OnPause() {
    _LastPauseStarted = Clock::Now();
    DefaultSettingsWrapper::SetClientVersion(Device::Facts().ApplicationVersion);
    SessionTracker::SendSessionEndedEvent();
    // While the assets update, the design data of the installed package is not in yet, and reading any of it would
    // open the built-in package that the installed one is about to take the place of.
    const bool hasDesignData = Globals<GlobalFeatureToggleConfig>::IsInstantiated();
    // The tracking data is handed over before the queued events are processed and before the
    // tracker is reset below.
    if (hasDesignData && GlobalFeatureToggleConfig::Instance()->SendNetworkTrackingToSplunk) {
        SplunkConnector::SendData(NetworkTracker::GetTrackingData());
    }
    SplunkConnector::ProcessAllQueuedEvents();
    if (HalClient::IsInstantiated()) {
        HalClient::Instance().ProcessAllQueuedEvents();
    }
    NetworkTracker::Reset();
    if (ServerSavegame::IsValid()) {
        ServerSavegame::Save();
    }
    if (!hasDesignData) {
        return;
    }
    try {
        ScheduleReminders();
    } catch (const std::exception&) {
        // A pause during the start finds no profile yet, and a missing reminder is no failure.
    }
}

void ApplicationMain::OnResume() {
    // Set first, because the pause's length below is taken from it.
    _LastPauseEnded = Clock::Now();
    SessionTracker::SendSessionStartedEvent(_LastPauseEnded - _LastPauseStarted);
    SocialPlatformWrapper::Instance().ResetWaitTimer();
    PollRecentServerStates();
    LocalPushNotifications::CleanUp();
}

void ApplicationMain::WhenQuitting() {
    Destroy(GetSceneObject());
}

void ApplicationMain::WhenLowOnMemory() {
    const NativeMemory::MemoryInfo memory = NativeMemory::GetMemoryInfo();
    // The order matters: an unusable reading returns before `std::exchange` runs and does not use
    // up the warning. The first usable reading sets the flag, which is static, so later calls send
    // nothing, even from a new object.
    if (memory.GetUsedMemory() < MinReportedHeapBytes || std::exchange(_SentMemoryWarning, true)) {
        return;
    }
    Json event = MemoryTracker::LevelEvent("MemoryWarning");
    memory.ToSplunk(event);
    SplunkConnector::SendData(std::move(event));
}

} // namespace Vantreel
