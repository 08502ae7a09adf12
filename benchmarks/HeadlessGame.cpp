/*
 * Holds the process's one game and steps it until the state that a caller asked for is reached.
 * Construction fixes the seed, the clock and the server before the first scene loads. From then on
 * `Step` plays each frame, and the methods that load a level, the map or a restart wait through
 * `StepUntil` and throw when the wait runs out. A fight is followed either by the launcher, which
 * the constructor makes, or by the record that `Fight` makes; each such change of scene drops both
 * first.
 */
#include "HeadlessGame.h"

#include "app/ApplicationMain.h"
#include "engine/content/SceneLoader.h"
#include "engine/core/Log.h"
#include "engine/device/Device.h"
#include "engine/scene/Application.h"
#include "engine/scene/Frame.h"
#include "engine/storage/DataFolders.h"
#include "engine/text/Guid.h"
#include "engine/threading/PendingWork.h"
#include "engine/time/Clock.h"
#include "framework/core/CommandLine.h"
#include "framework/util/KeyChainWrapper.h"
#include "game/building/GS_TrapPlacing.h"
#include "game/session/GS_Action.h"
#include "harrowfen/FightRecord.h"
#include "harrowfen/LevelLauncher.h"
#include "network/session/Session.h"
#include "server/LocalServer.h"

namespace Vantreel {
namespace {

std::unique_ptr<HeadlessGame>& Running() {
    static std::unique_ptr<HeadlessGame> game;
    return game;
}

void Require(bool condition, const std::string& failure) {
    if (!condition) {
        throw InvalidOperationError(failure);
    }
}

bool IsSettled() {
    // The session is asked for only once it is known to exist.
    return !ApplicationMain::IsLoadingLevel() && Session::IsInstantiated() && Session::Instance().IsInitialized();
}

bool IsFighting() {
    return GameMain::Instance() && !ApplicationMain::IsLoadingLevel() &&
           GameMain::ActiveStateId() == GameMain::EState::Action;
}

} // namespace

HeadlessGame& HeadlessGame::Start(const std::vector<std::string>& gameArguments, std::optional<std::string> hostFight) {
    std::unique_ptr<HeadlessGame>& game = Running();
    // The arguments count only for the call that creates the game; later calls get the running
    // game as it is.
    if (!game) {
        const bool isFighting = hostFight.has_value();
        game.reset(new HeadlessGame(gameArguments, std::move(hostFight)));
        if (!isFighting) {
            game->AwaitMap();
        }
    }
    return *game;
}

bool HeadlessGame::IsRunning() {
    return Running() != nullptr;
}

void HeadlessGame::Stop() {
    Running().reset();
}

// The same steps as the host's offline run: a new player who has accepted the terms, at the date of every stepped
// run, with the server's state in the engine's scratch folder.
HeadlessGame::HeadlessGame(const std::vector<std::string>& gameArguments, std::optional<std::string> hostFight) {
    Guid::Seed(1);
    // Drawn after the seeding, so that it comes from the seeded sequence.
    Device::Facts().UniqueIdentifier = Guid::NewCompact();
    KeyChainWrapper::Put("IsAgreementAccepted", "true");
    Clock::Drive(DateTime(2030, 1, 1));
    CommandLine::Prepend(gameArguments);
    _Server =
        std::make_unique<Server::LocalServer>(Server::ServerOptions{.StateFile = DataFolders::Root() / "server.db",
                                                                    .Content = DataFolders::StreamingAssets(),
                                                                    .ServesDevelopmentRoutes = true});
    // Every benchmark fights at a camp of the default island, as the host's levels do, so the new player skips the
    // tutorial and its island.
    _Server->EditDesign([](Json& design) {
        if (design.IsObject()) {
            design["toggles"].Set("featureToggleSkipTutorial", true);
        }
    });
    _Server->Start();
    // The URL is read once the server has started, and must be on the command line before the
    // entry scene loads.
    CommandLine::Prepend(std::vector<std::string>{"-ServerUrl", _Server->Url()});
    if (hostFight) {
        _Launcher = std::make_unique<Host::LevelLauncher>(std::move(*hostFight));
    }
    SceneLoader::Load("Entry", ELoadMode::Single);
}

HeadlessGame::~HeadlessGame() {
    // Both go before the application shuts down. The server, as a member, is destroyed only after
    // this body and so outlives the shutdown.
    _Launcher.reset();
    _Record.reset();
    Application::Shutdown();
}

void HeadlessGame::Step(const std::function<void()>& play) {
    if (!PendingWork::WaitUntilIdle()) {
        Log::Warning("Background work is taking long; the run goes on without waiting for it.");
    }
    if (_Launcher) {
        _Launcher->Advance();
    }
    if (play) {
        // `play` replaces the engine's step, so it must step the frame itself. The waiting, the
        // launcher and the record stay outside whatever it measures.
        play();
    } else {
        Frame::Step(FrameSeconds);
    }
    if (_Launcher) {
        _Launcher->Observe();
    }
    if (_Record && IsFighting()) {
        _Record->AddFrame();
    }
}

bool HeadlessGame::StepUntil(const std::function<bool()>& condition, float maxSeconds) {
    // The condition is tested before the first step, so one that holds already costs no frame. The
    // limit is in played time, not real time: 60 s are about 1,800 frames.
    for (float waited = 0; !condition(); waited += FrameSeconds) {
        if (waited > maxSeconds) {
            return false;
        }
        Step();
    }
    return true;
}

Host::LevelLauncher& HeadlessGame::AwaitHostFight() {
    Require(_Launcher != nullptr, "The game was not started into a fight.");
    AwaitFight();
    return *_Launcher;
}

void HeadlessGame::Fight(const std::string& level, const std::function<void()>& prepare) {
    // A launcher left from the start would go on advancing in every step below.
    _Launcher.reset();
    _Record.reset();
    Require(StepUntil(IsSettled), "The game is busy.");
    ApplicationMain::LoadActionGame(level);
    Require(StepUntil([] { return IsSettled() && GameMain::IsActive<GS_TrapPlacing>(); }),
            "The build phase of " + level + " did not begin.");
    if (prepare) {
        prepare();
    }
    // Made after the build phase has loaded but before the action starts, so the digest covers
    // this fight from its first frame in the action state.
    _Record = std::make_unique<Host::FightRecord>();
    GS_TrapPlacing::Instance()->StartAction();
    AwaitFight();
}

void HeadlessGame::AwaitFight() {
    Require(StepUntil([] { return GS_Action::Instance() && GS_Action::Instance()->SessionHasStarted(); }),
            "The fight did not begin.");
}

bool HeadlessGame::HasResult() {
    return GameMain::Instance() && GameMain::ActiveStateId() == GameMain::EState::Result;
}

std::string HeadlessGame::Digest() const {
    // A fight that the launcher leads has no record here; its digest is in the launcher's summary.
    return _Record ? _Record->Digest() : "none";
}

void HeadlessGame::ToMap() {
    _Launcher.reset();
    _Record.reset();
    ApplicationMain::LoadMetaGame(true);
    AwaitMap();
}

void HeadlessGame::Restart() {
    _Launcher.reset();
    _Record.reset();
    ApplicationMain::Restart();
    // Waiting for the map alone could succeed at once, on the map that was shown before the
    // restart.
    Require(StepUntil([] { return !FindObjectByName("zzz_ApplicationRestart"); }), "The restart did not end.");
    AwaitMap();
}

void HeadlessGame::AwaitMap() {
    // Kept apart from the check, so that the message names the scene in which the wait ended.
    const bool isShown = StepUntil([] { return IsSettled() && Scene::Active().Name() == "MainMenu"; });
    Require(isShown, "The game is in \"" + Scene::Active().Name() + "\", not on the map.");
}

} // namespace Vantreel
