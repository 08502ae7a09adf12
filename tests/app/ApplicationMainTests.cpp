/*
 * Runs the whole game through ApplicationMain and checks what has to hold across level changes,
 * restarts, pauses and polling. RunningApplication starts a game before the test body, which then
 * steps frames until an awaited scene, object or state is there and compares signals, live objects
 * or the requests that reached the test server. HookDiary is tied to its hooks outside any single
 * test, so it writes only while a test lends it a vector.
 */
#include "app/ApplicationMain.h"
#include "app/config/GlobalFeatureToggleConfig.h"
#include "engine/content/AssetBundle.h"
#include "engine/content/Resources.h"
#include "engine/device/PhoneServices.h"
#include "engine/input/Input.h"
#include "engine/scene/Application.h"
#include "engine/threading/PendingWork.h"
#include "engine/time/Clock.h"
#include "framework/core/ApplicationUtils.h"
#include "framework/core/Hooks.h"
#include "framework/signals/Signal.h"
#include "framework/util/TimeScaleManager.h"
#include "game/building/GS_TrapPlacing.h"
#include "game/navigation/NeighbourStorage.h"
#include "game/session/GS_Action.h"
#include "game/session/GameMain.h"
#include "metagame/api/ServerSavegame.h"
#include "metagame/island/Island.h"
#include "metagame/island/IslandHorde.h"
#include "metagame/items/GameItemsLibrary.h"
#include "metagame/profile/PlayerProfile.h"
#include "metagame/shop/IapController.h"
#include "network/session/Request.h"
#include "network/session/Session.h"
#include "platform/telemetry/MemoryTracker.h"
#include "support/GameTest.h"
#include "ui/shop/store/ShopUi.h"
#include "ui/system/LoadingScreen.h"

namespace Vantreel {
namespace {

using testing::ElementsAre;

class RunningApplication : public GameTest {
protected:
    RunningApplication() { StartGame(); }

    static void PauseFor(double seconds) {
        // The clock moves while the application is paused, so the game meets the lost time in one
        // jump on resume, without a frame in between.
        Application::SetPaused(true);
        Clock::Advance(TimeSpan::FromSeconds(seconds));
        Application::SetPaused(false);
    }
};

/// Writes down the hooks of a level change, and the bundles that are open though not kept, while a test listens.
class HookDiary {
public:
    // Borrowed from the test, which has to set it back to null before its vector goes out of
    // scope; the hooks fire in other tests too.
    static inline std::vector<std::string>* Entries = nullptr;

private:
    static void Note(std::string entry) {
        if (Entries) {
            Entries->push_back(std::move(entry));
        }
    }

    static void OnSceneUnloading() {
        if (Entries) {
            // The entry differs when the loading screen does not cover the unloading, and the
            // expected trace holds only the plain form, so a visible teardown fails the test.
            Note(LoadingScreen::Instance()->IsFadedOut() ? "SceneUnloading in view" : "SceneUnloading");
        }
    }

    static void OnSceneUnloaded() {
        if (!Entries) {
            return;
        }
        Note("SceneUnloaded");
        for (const Shared<AssetBundle>& bundle : AssetBundle::AllOpen()) {
            const std::string name = bundle->File().filename().string();
            // The engine's own stays open for the whole run.
            if (std::ranges::count(ApplicationMain::AssetBundlesKeptInMemory, name) == 0 &&
                name != LoadingScreen::BackgroundAssetBundle() && name != Resources::BundleName) {
                // An extra entry breaks the exact sequence that the test expects, and names the
                // bundle that was left open.
                Note("open " + name);
            }
        }
    }

    static void OnSceneLoaded() { Note("SceneLoaded"); }
};

HOOK(SceneUnloading, HookDiary::OnSceneUnloading);
HOOK(SceneUnloaded, HookDiary::OnSceneUnloaded);
HOOK(SceneLoaded, HookDiary::OnSceneLoaded);

// The parameter is FeatureLoadingScreenOptimizations: the trace has to be the same with and
// without it.
class LevelChange : public RunningApplication, public testing::WithParamInterface<bool> {};

TEST_P(LevelChange, ToAFightAndBackKeepsItsOrderAndOnlyTheKeptBundles) {
    GlobalFeatureToggleConfig::Instance()->FeatureLoadingScreenOptimizations = GetParam();
    GlobalFeatureToggleConfig::Instance()->SendLevelLoadingTimesToDataToSplunk = true;
    std::vector<std::string> trace;
    // The expected trace has this signal for both level changes, so the listener must survive the
    // first.
    Signal<LevelWillUnloadSignal>::Event +=
        DontUnregisterOnLoad([&](const LevelWillUnloadSignal&) { trace.push_back("LevelWillUnload"); });
    Signal<LevelLoadedSignal>::Event +=
        DontUnregisterOnLoad([&](const LevelLoadedSignal& loaded) { trace.push_back(loaded.From + ">" + loaded.To); });
    Scene::Opened() += [&](Scene& scene, ELoadMode) { trace.push_back(scene.Name()); };
    HookDiary::Entries = &trace;
    // Held across both changes, to show at the end that unloading bundles did not take the design
    // data along.
    const Ref<DataAsset> designAsset = GlobalFeatureToggleConfig::Instance();

    ApplicationMain::LoadActionGame("Level_Beach");
    // Asked while the fight is still loading: it is refused with an error and the first load
    // carries on to Level_Beach.
    ApplicationMain::LoadMetaGame(false);
    ExpectError("LoadingNewLevel while still loading the last one is not supported.");
    AwaitLevel("Level_Beach");
    ApplicationMain::LoadMetaGame(false);
    AwaitLevel("MainMenu");
    Step(10);
    Scene::Opened().Clear();
    HookDiary::Entries = nullptr;

    // The island view adds the archipelago once, early or late as the loading screen's frames fall.
    EXPECT_EQ(std::erase(trace, "Archipelago"), 1u);
    // Both changes follow one pattern: the old level is announced as leaving, an empty scene
    // opens, the old scene unloads, the new scenes open, and only then are the change and
    // SceneLoaded reported.
    EXPECT_THAT(trace, ElementsAre("LevelWillUnload", "Empty", "SceneUnloading", "SceneUnloaded", "Level_Beach",
                                   "Level_Common", "ActionUI", "MainMenu>Level_Beach", "SceneLoaded", "LevelWillUnload",
                                   "Empty", "SceneUnloading", "SceneUnloaded", "MainMenu", "MetaUI",
                                   "Level_Beach>MainMenu", "SceneLoaded"));
    EXPECT_TRUE(LoadingScreen::Instance()->IsFadedOut());
    EXPECT_TRUE(designAsset);
    EXPECT_EQ(EventsWith("Type", "LoadingTime").back().At("loadingPaused"), Json(false));
}

INSTANTIATE_TEST_SUITE_P(Optimizations, LevelChange, testing::Bool());

TEST_F(RunningApplication, TheWatchdogFiresAfterNinetySecondsWithoutAPause) {
    ApplicationMain::LoadMetaGame(false);
    ApplicationMain::KeepLoadingFor(1000);
    // The 80 and 85 seconds on either side of the pause add up to 165, well over the limit of 90,
    // so the load survives only if the resume starts the count afresh. Ten more seconds make 95
    // since the pause, and the watchdog fires.
    Step(80, 1.0f);
    PauseFor(300);
    Step(85, 1.0f);
    EXPECT_TRUE(ApplicationMain::IsLoadingLevel());
    Step(10, 1.0f);
    ExpectError("LoadingLevel Watchdog timed out. CurrentLoadingStep: '#Start Fade Out loading screen True#'");
    EXPECT_FALSE(ApplicationMain::IsLoadingLevel());
}

TEST_F(RunningApplication, ARestartAtAnyMomentOfALoadOrAStartReachesTheMetaGameOnce) {
    // They test as missing once their object is gone.
    const Callback<void()> oldProfile(&PlayerProfile::Client(), [] {});
    const Callback<void()> oldIsland(&Island::Client(), [] {});
    // The configurations close with their bundle, so a library that outlived the restart would hold missing ones.
    const Ref<BaseGameItemConfig> oldItem = GameItemsLibrary::AllItems().at(0);
    const int itemCount = GameItemsLibrary::Instance().Count();
    // One frame catches the load at its very start, twenty further along.
    for (const int frames : {1, 20}) {
        ApplicationMain::LoadMetaGame(false);
        Step(frames);
        ApplicationMain::Restart();
        ASSERT_TRUE(StepUntil([] { return Scene::Active().Name() == "AssetUpdate"; }));
        AwaitLevel("MainMenu");
    }
    // The second restart comes while the first is still starting up, once CommonUI exists again
    // but before the main menu is awaited.
    ApplicationMain::Restart();
    Step(10);
    ASSERT_TRUE(StepUntil([] { return static_cast<bool>(FindObjectByName("CommonUI")); }));
    ApplicationMain::Restart();
    Step(10);
    AwaitLevel("MainMenu");

    EXPECT_FALSE(oldProfile);
    EXPECT_FALSE(oldIsland);
    EXPECT_FALSE(oldItem);
    // An equal number of valid items means the library was filled again exactly once: leftovers
    // would test as missing, and a second filling would raise the count.
    EXPECT_EQ(
        std::ranges::count_if(GameItemsLibrary::AllItems(), [](const auto& item) { return static_cast<bool>(item); }),
        itemCount);
    for (const char* name : {"PersistentUI", "CommonUI"}) {
        EXPECT_EQ(std::ranges::count(FindObjectsWithTag("SceneRoot"), name, &SceneObject::Name), 1) << name;
    }
    Step(5);
    // A profile from before a restart that still listened would answer the push as well, and the
    // count would exceed one.
    int heard = 0;
    Signal<ServerPlayerUpdateEvent>::Event += [&](const ServerPlayerUpdateEvent&) { ++heard; };
    Push({"PlayerProfileUpdatedEvent",
          Json::Object({{"version", 0}, {"playerProfileId", PlayerProfile::Client().Id()}}).ToString()});
    Step(5);
    EXPECT_EQ(heard, 1);
}

// The shop reads its offers' design data in every frame, and its scene outlives the unloading of that data.
TEST_F(RunningApplication, AMenuShownAsTheGameRestartsGoesWithItWithoutError) {
    // The second round shows the shop in a game that has itself come from a restart.
    for (int round = 0; round < 2; ++round) {
        IapController::Instance().Initialize();
        ShopUi::Show(ShopUiModel(ShopCategory::None));
        ASSERT_TRUE(StepUntil([] { return ShopUi::Instance()->Visibility() == EMenuVisibility::Shown; }));
        ApplicationMain::Restart();
        AwaitLevel("MainMenu");
    }
}

// The shop holds the game's time while it shows, and the loading screen fades in on that time.
TEST_F(RunningApplication, AFightStartedWhileTheShopIsShownOnTheMapLoads) {
    // Each start returns the name of the level it leads to, as the lure's level is known only from
    // the horde.
    const std::vector<std::pair<std::string_view, std::function<std::string()>>> starts = {
        {"straight into the level",
         [] {
             ApplicationMain::LoadActionGame("Level_Beach");
             return std::string("Level_Beach");
         }},
        {"through the horde's lure",
         [] {
             const Shared<IslandHorde> horde = Island::Client().Hordes().front();
             EXPECT_TRUE(Island::Client().RequestHordeLure(horde->ObjectID, 1000).IsAllowed());
             return horde->GetGameMainParameters(Island::Client()).GetLevelName();
         }},
    };
    for (const auto& [road, start] : starts) {
        SCOPED_TRACE(road);
        // From the second round on the game is still in a fight, so it has to return to the map
        // first.
        ApplicationMain::LoadMetaGame(true);
        AwaitLevel("MainMenu");
        IapController::Instance().Initialize();
        ShopUi::Show(ShopUiModel(ShopCategory::None));
        ASSERT_TRUE(StepUntil([] { return ShopUi::Instance()->Visibility() == EMenuVisibility::Shown; }));
        AwaitLevel(start());
    }
}

// The installed design package takes the place of the built-in one, which nothing may have opened before.
TEST_F(RunningApplication, APauseWhileTheRestartedGameUpdatesItsAssetsOpensNoDesignData) {
    ApplicationMain::Restart();
    ASSERT_TRUE(StepUntil([] { return Scene::Active().Name() == "AssetUpdate"; }));
    PauseFor(20);
    AwaitLevel("MainMenu");
}

TEST_F(RunningApplication, RestartsAndLevelChangesLeaveNoObjectBehind) {
    const auto restart = [] {
        ApplicationMain::Restart();
        ASSERT_TRUE(StepUntil([] { return !FindObjectByName("zzz_ApplicationRestart"); }));
        AwaitLevel("MainMenu");
    };
    const auto changeLevel = [] {
        ApplicationMain::LoadMetaGame(true);
        AwaitLevel("MainMenu");
    };
    const auto rounds = [&](int count) {
        for (int round = 0; round < count; ++round) {
            restart();
            changeLevel();
        }
        Step(5);
        return Object::LiveCount();
    };
    // The first rounds fill what stays for the process, such as caches and pools, among them those of the effects of
    // the island map's hordes, which come as the hordes walk on.
    rounds(4);
    // Equal work has to give equal counts: one object left behind per round would put the second
    // count three above the first.
    const int settled = rounds(3);
    EXPECT_EQ(rounds(3), settled);
}

TEST_F(RunningApplication, FightAfterFightTheHordesTakeTheNeighbourRoomOfTheFirst) {
    const auto fightAndLeave = [] {
        ApplicationMain::LoadActionGame("Level_Beach");
        AwaitLevel("Level_Beach");
        // The fight is entered through trap placing, so that state must be active before the
        // switch to Action.
        ASSERT_TRUE(StepUntil(GameMain::IsActive<GS_TrapPlacing>));
        GameMain::Instance()->SwitchState(GameMain::EState::Action);
        ASSERT_TRUE(StepUntil(GameMain::IsActive<GS_Action>));
        StepSeconds(10.0f);
        ApplicationMain::LoadMetaGame(true);
        AwaitLevel("MainMenu");
    };
    const NeighbourStorage& storage = NeighbourStorage::Shared();
    fightAndLeave();
    // The first fight sets the measure; four more must fit into the slabs it took.
    const int slabs = storage.SlabCount();
    for (int fight = 0; fight < 4; ++fight) {
        fightAndLeave();
    }
    EXPECT_EQ(storage.SlabCount(), slabs);
    EXPECT_EQ(storage.Promised(), 0U) << "no agent lives on the map";
}

// Built on GameTest instead of RunningApplication, whose constructor would already have started
// the game when the server is chosen.
TEST_F(GameTest, AServerIsChosenAndStoredBeforeTheSessionStarts) {
    using NetworkUtils::Server;
    ApplicationMain::Instance();
    ApplicationMain::SelectServer(Server::DevMachine1);
    EXPECT_EQ(NetworkUtils::ServerUrl(), NetworkUtils::ServerList().at(Server::DevMachine1));
    EXPECT_EQ(NetworkUtils::LoadSavedServerUrl(), NetworkUtils::ServerList().at(Server::DevMachine1));
}

TEST_F(RunningApplication, NoServerIsNotStoredButStartsTheSessionAgain) {
    const std::string stored = NetworkUtils::LoadSavedServerUrl();
    const size_t requests = ReceivedPaths().size();
    ApplicationMain::SelectServer(NetworkUtils::Server::None);
    // The session ends within the call itself; new requests after the menu is back show that
    // another began.
    EXPECT_FALSE(Session::Instance().IsInitialized());
    AwaitLevel("MainMenu");
    EXPECT_GT(ReceivedPaths().size(), requests);
    EXPECT_EQ(NetworkUtils::LoadSavedServerUrl(), stored);
}

TEST_F(RunningApplication, APollFollowsTwoMinutesAfterTheLastRequestOfAnyKind) {
    // The request comes 100 seconds in. A poll timed from the start would fall about 20 seconds
    // into the quiet 115, so silence there shows that the request put it off; the last 15 make 130
    // and pass the two minutes.
    StepSeconds(100.0f, 1.0f);
    const size_t versionChecks = GameServer.Received("/version").size();
    Request::Get("/version").Send(nullptr, nullptr, false);
    // The request may reach the server at once, or behind one in flight: count the paths once it is there.
    ASSERT_TRUE(StepUntil(
        [&] { return PendingWork::WaitUntilIdle() && GameServer.Received("/version").size() > versionChecks; }));
    const size_t before = ReceivedPaths().size();
    StepSeconds(115.0f, 1.0f);
    EXPECT_EQ(ReceivedPaths().size(), before);
    StepSeconds(15.0f, 1.0f);
    EXPECT_GT(ReceivedPaths().size(), before);
}

class Polling : public RunningApplication, public testing::WithParamInterface<bool> {
protected:
    // The argument is a count of ReceivedPaths taken earlier, so only later requests are searched.
    // The two forms of polling are told apart by the end of the path.
    std::vector<std::string> Polls(size_t since) const {
        const std::string form = GetParam() ? "/lastUpdate" : "/islands/updateMyIslandAndMyProfile";
        std::vector<std::string> polls;
        const std::vector<std::string> paths = ReceivedPaths();
        std::copy_if(paths.begin() + static_cast<std::ptrdiff_t>(since), paths.end(), std::back_inserter(polls),
                     [&](const std::string& path) { return path.ends_with(form); });
        return polls;
    }
};

TEST_P(Polling, ComesInTheFormThatTheToggleSelectsAndNeverInAFight) {
    GlobalFeatureToggleConfig::Instance()->UseOldPolling = GetParam();
    size_t before = ReceivedPaths().size();
    StepSeconds(130.0f, 1.0f);
    // Over the same 130 seconds the old form is expected twice, the new one once.
    EXPECT_EQ(Polls(before).size(), GetParam() ? 2u : 1u);

    ApplicationMain::LoadActionGame("Level_Beach");
    AwaitLevel("Level_Beach");
    GameMain::Instance()->SwitchState(GameMain::EState::Action);
    ASSERT_TRUE(StepUntil(GameMain::IsActive<GS_Action>));
    // The fight stands still while the server's clock runs on.
    TimeScaleManager::SetPermanentTimeScale(0.0f);
    before = ReceivedPaths().size();
    // These 150 seconds exceed the 130 that brought a poll outside a fight. The state is checked
    // again afterwards, since a fight that had ended would prove nothing.
    StepSeconds(150.0f, 1.0f);
    ASSERT_TRUE(GameMain::IsActive<GS_Action>());
    EXPECT_THAT(Polls(before), testing::IsEmpty());
}

INSTANTIATE_TEST_SUITE_P(UseOldPolling, Polling, testing::Bool());

TEST_F(RunningApplication, APauseEndsTheSessionSavesAndSchedulesRemindersThatTheResumeCancels) {
    const size_t signIns = GameServer.Received("/auth").size();
    ServerSavegame::SetInt("FreeBoostsUsed", 2);
    Application::SetPaused(true);
    EXPECT_EQ(NotificationScheduler::Instance().Scheduled.size(), 3u);
    // The uploads may still be under way, so the server's state is read only after they finish.
    PendingWork::WaitUntilIdle();
    EXPECT_EQ(EventsWith("eventName", "SessionEnded").size(), 1u);
    EXPECT_EQ(EventsWith("Type", "ConnectionStats").size(), 1u);
    const Json savegames = GameServer.State().At("savegames");
    EXPECT_EQ(savegames.At(PlayerProfile::Client().Id()).At("data").At("FreeBoostsUsed"), Json("2"));

    const size_t requests = ReceivedPaths().size();
    // Three minutes away are short enough to keep the sign-in: the resume sends requests but none
    // to /auth.
    Clock::Advance(TimeSpan::FromMinutes(3));
    Application::SetPaused(false);
    Step(10);
    EXPECT_TRUE(NotificationScheduler::Instance().Scheduled.empty());
    EXPECT_GT(ReceivedPaths().size(), requests);
    EXPECT_EQ(GameServer.Received("/auth").size(), signIns);
}

// A change of language restarts the game a moment after a free-flow hint has set its flag, which nothing saved yet.
TEST_F(RunningApplication, ARestartUploadsTheSavegameWrittenSinceItsLastSaveAndLoadsItAgain) {
    ServerSavegame::SetInt("FreeBoostsUsed", 2);
    ApplicationMain::Restart();
    ASSERT_TRUE(StepUntil([] { return !FindObjectByName("zzz_ApplicationRestart"); }));
    AwaitLevel("MainMenu");
    // The default of 0 tells a lost value from the 2 that was written, so this checks the reload,
    // and the lines below check the upload.
    EXPECT_EQ(ServerSavegame::GetInt("FreeBoostsUsed", 0), 2);
    const Json savegames = GameServer.State().At("savegames");
    EXPECT_EQ(savegames.At(PlayerProfile::Client().Id()).At("data").At("FreeBoostsUsed"), Json("2"));
}

TEST_F(RunningApplication, TheBackKeyIsAnnouncedAndLowMemoryReportedOnce) {
    int presses = 0;
    Signal<ApplicationUtils::BackKeyPressedEvent>::Event +=
        [&](const ApplicationUtils::BackKeyPressedEvent&) { ++presses; };
    InputFeed::KeyDown(EKey::Escape);
    Step();
    InputFeed::KeyUp(EKey::Escape);
    Application::ReportLowMemory();
    Application::ReportLowMemory();
    Step(5);
    EXPECT_EQ(presses, 1);
    // Where the platform reports no memory use, no warning is expected; otherwise two reports make
    // one event.
    EXPECT_EQ(EventsWith("Type", "MemoryWarning").size(), NativeMemory::GetCurrentUsedMemory() > 0 ? 1u : 0u);
}

} // namespace
} // namespace Vantreel
