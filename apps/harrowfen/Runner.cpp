#include "harrowfen/Runner.h"

#include <iostream>
#include <thread>

#include "app/ApplicationMain.h"
#include "engine/content/Resources.h"
#include "engine/content/SceneLoader.h"
#include "engine/core/Log.h"
#include "engine/device/Browser.h"
#include "engine/device/Device.h"
#include "engine/json/Json.h"
#include "engine/rendering/Graphics.h"
#include "engine/rendering/RenderSettings.h"
#include "engine/scene/Application.h"
#include "engine/scene/Frame.h"
#include "engine/storage/DataFolders.h"
#include "engine/storage/File.h"
#include "engine/storage/Preferences.h"
#include "engine/text/Culture.h"
#include "engine/text/Guid.h"
#include "engine/threading/PendingWork.h"
#include "engine/time/Clock.h"
#include "framework/core/CommandLine.h"
#include "framework/util/KeyChainWrapper.h"
#include "harrowfen/Preview.h"

namespace Host {
namespace {

using namespace std::chrono_literals;

constexpr std::string_view EntryScene = "Entry";
constexpr std::string_view ServerUrlOption = "-ServerUrl";
constexpr std::string_view SkipTutorialOption = "-SkipTutorial";
constexpr float FixedStep = 1.0f / 30;
/// After a hitch the game slows down rather than leaps.
constexpr float LongestStep = 0.1f;
constexpr int DefaultFrameRate = 60;
constexpr int HighestFrameRate = 120;
/// A stepped window draws only this often, since drawing takes far longer than playing a frame.
constexpr auto SteppedDrawInterval = 100ms;

/// Stepped runs all begin at the same moment, so that they repeat.
DateTime SteppedStart() {
    return DateTime(2030, 1, 1);
}

std::filesystem::path DefaultDataFolder() {
    if (const char* const shared = std::getenv("XDG_DATA_HOME"); shared && *shared) {
        return std::filesystem::path(shared) / "harrowfen";
    }
    if (const char* const home = std::getenv("HOME"); home && *home) {
        return std::filesystem::path(home) / ".local/share/harrowfen";
    }
    throw Error("neither XDG_DATA_HOME nor HOME is set; name a folder with --data-dir");
}

Script ReadScript(const std::filesystem::path& file) {
    try {
        return Script::Parse(File::ReadAll(file));
    } catch (const Error& error) {
        throw Error("cannot use the script " + file.string() + ": " + error.what());
    }
}

void FindContent(const Options& options) {
    if (options.ContentFolder) {
        DataFolders::SetStreamingAssets(std::filesystem::absolute(*options.ContentFolder));
    }
    const std::filesystem::path folder = DataFolders::StreamingAssets();
    if (!Directory::Exists(folder) || Directory::GetFiles(folder).empty()) {
        throw Error("there is no packed content in " + folder.string());
    }
}

std::chrono::nanoseconds FrameInterval() {
    const int wanted = QualitySettings::TargetFrameRate;
    return std::chrono::nanoseconds(1s) / (wanted > 0 ? std::min(wanted, HighestFrameRate) : DefaultFrameRate);
}

/// The data stays in the engine's scratch folder, which goes with the process.
void BecomeNewPlayer() {
    Guid::Seed(1);
    Device::Facts().UniqueIdentifier = Guid::NewCompact();
    Vantreel::KeyChainWrapper::Put("IsAgreementAccepted", "true");
}

void SaveSettings() {
    Guarded("Preferences::Save", nullptr, &Preferences::Save);
}

} // namespace

Runner::Runner(Options options) : _Options(std::move(options)) {
    if (_Options.Script) {
        _Script.emplace(ReadScript(*_Options.Script), [this](const std::filesystem::path& file) {
            if (_Device) {
                SaveScreenshot(file);
            }
        });
    }
    if (_Options.RandomSeed) {
        _RandomPlayer.emplace(*_Options.RandomSeed, &Vantreel::ApplicationMain::Restart);
    }
    FindContent(_Options);
    PrepareMachine();
    if (!_Options.IsHeadless) {
        _Window.emplace(_Script || _RandomPlayer ? EPlayer::Script : EPlayer::Person);
        _Device.emplace();
        if (!_Options.IsMuted) {
            _Sound = Engine::AudioOutput::OpenDevice();
        }
    }
    // Links open in the desktop's browser only for a person: a script or a random player would leave windows behind.
    if (_Window && !_Script && !_RandomPlayer) {
        Browser::Instance().SystemOpener = &OpenInDesktopBrowser;
    }
    Vantreel::CommandLine::Prepend(_Options.GameArguments);
    if (_Options.Scenes.empty() && !Vantreel::CommandLine::Exists(ServerUrlOption)) {
        StartLocalServer();
    }
    if (_Options.Level) {
        _Launcher.emplace(*_Options.Level);
    }
    OpenFirstScenes();
}

/// A stepped run keeps the engine's standard device and culture, which are the same on every machine.
void Runner::PrepareMachine() const {
    if (_Options.IsOffline) {
        BecomeNewPlayer();
    } else {
        const std::filesystem::path data = _Options.DataFolder ? *_Options.DataFolder : DefaultDataFolder();
        Directory::Create(data);
        DataFolders::SetRoot(std::filesystem::absolute(data));
    }
    if (_Options.IsStepped() || _Options.IsOffline) {
        Clock::Drive(SteppedStart());
    } else {
        Device::Facts() = Device::Probe();
        Culture::SetCurrent(Culture::OfMachine());
    }
}

/// Its state lies with the player's data. That includes its port, under which the client has stored its login.
void Runner::StartLocalServer() {
    _Server.emplace(Server::ServerOptions{.StateFile = DataFolders::Root() / "server.db",
                                          .Content = DataFolders::StreamingAssets(),
                                          .ServesDevelopmentRoutes = true});
    // The fight of a level is that of an island's camp, so a new player starts on the default island; so does one
    // who skips the tutorial, who would otherwise stand on no island at all.
    if (_Options.Level || Vantreel::CommandLine::GetBool(SkipTutorialOption, false)) {
        _Server->EditDesign([](Json& design) {
            if (design.IsObject()) {
                design["toggles"].Set("featureToggleSkipTutorial", true);
            }
        });
    }
    _Server->Start();
    Vantreel::CommandLine::Prepend(std::vector<std::string>{std::string(ServerUrlOption), _Server->Url()});
}

void Runner::OpenFirstScenes() const {
    if (!_Options.Scenes.empty()) {
        OpenPreview(_Options.Scenes);
    } else if (SceneLoader::Exists(EntryScene)) {
        SceneLoader::Load(EntryScene, ELoadMode::Single);
    } else {
        throw Error("the content has no scene named " + std::string(EntryScene));
    }
}

bool Runner::Run() {
    if (_Options.IsStepped()) {
        RunStepped();
    } else {
        RunInRealTime();
    }
    const bool hasScreenshot = !_Options.Screenshot || SaveScreenshot(*_Options.Screenshot);
    const std::string scene = Scene::Active().Name();
    const std::vector<std::string> menus = ShownMenus();
    if (_Script) {
        _Script->ReportIfUnfinished();
    }
    Application::Shutdown();
    SaveSettings();

    if (!_Options.IsStepped()) {
        return hasScreenshot;
    }
    const int errors = Log::FailureCount();
    Json summary = Json::Object({{"frames", _FrameCount},
                                 {"scene", scene},
                                 {"menus", Json::ArrayOf(menus)},
                                 {"errors", errors},
                                 {"fights", _Fights.Summary()}});
    if (!_FrameTimes.IsEmpty()) {
        summary.Set("measured", _FrameTimes.Summary());
    }
    if (_Launcher) {
        _Launcher->Summarise(summary);
    }
    std::cout << summary.ToString() << std::endl;
    return errors == 0;
}

// The frames that a script measures are played as for a person: each one drawn, taking the real time since the one
// before, and the next begun no sooner than the frame rate allows. Waiting for background work is left to them too.
void Runner::RunStepped() {
    WallClock::time_point nextDrawing;
    WallClock::time_point previousStart = WallClock::now();
    bool wasMeasured = false;
    do {
        if (!wasMeasured && !PendingWork::WaitUntilIdle()) {
            Log::Warning("Background work is taking long; the run goes on without waiting for it.");
        }
        if (_Window) {
            _Window->PumpEvents();
        }
        const WallClock::time_point start = WallClock::now();
        const std::chrono::duration<float> elapsed = start - std::exchange(previousStart, start);
        const float step = wasMeasured ? std::min(elapsed.count(), LongestStep) : FixedStep;
        if (_Script) {
            _Script->Advance(step);
        }
        if (_RandomPlayer) {
            _RandomPlayer->Advance(step);
        }
        // A game that has been left plays no frames, but its time goes on.
        if (Application::IsPaused()) {
            Clock::Advance(TimeSpan::FromSeconds(step));
            continue;
        }
        const std::string* const stretch = _Window && _Script ? _Script->Stretch() : nullptr;
        const bool isShown = _Window && (stretch || IsLastFrame() || WallClock::now() >= nextDrawing);
        PlayFrame(step, isShown);
        if (isShown) {
            nextDrawing = WallClock::now() + SteppedDrawInterval;
        }
        if (stretch) {
            const WallClock::time_point made = WallClock::now();
            std::this_thread::sleep_until(start + FrameInterval());
            _FrameTimes.Add(*stretch, made - start, WallClock::now() - start);
        }
        wasMeasured = stretch;
    } while (!IsOver());
}

void Runner::RunInRealTime() {
    WallClock::time_point previous = WallClock::now() - FrameInterval();
    do {
        _Window->PumpEvents();
        SitOutPause();
        const WallClock::time_point start = WallClock::now();
        const std::chrono::duration<float> elapsed = start - std::exchange(previous, start);
        PlayFrame(std::min(elapsed.count(), LongestStep), true);
        std::this_thread::sleep_until(start + FrameInterval());
    } while (!IsOver());
}

void Runner::SitOutPause() {
    if (Application::IsPaused()) {
        SaveSettings();
    }
    while (Application::IsPaused() && !Application::IsQuitRequested()) {
        if (_IsLatestFrameShown) {
            _Device->Present();
            _Window->Swap();
        }
        _Window->WaitForEvent();
        _Window->PumpEvents();
    }
}

void Runner::PlayFrame(float seconds, bool isShown) {
    if (isShown) {
        _Device->BeginScreen();
    }
    if (_Launcher) {
        _Launcher->Advance();
    }
    Frame::Step(seconds);
    ++_FrameCount;
    if (_Sound) {
        _Sound->Update();
    }
    if (_Launcher) {
        _Launcher->Observe();
    }
    _Fights.Observe();
    if (_RandomPlayer) {
        NoteWhereabouts();
    }
    if (_Device) {
        _Device->EndFrame();
    }
    if (isShown) {
        _Device->Present();
        _Window->Swap();
    }
    _IsLatestFrameShown = isShown;
}

/// Whether the run ends with the frame that is about to be played, as far as can be told beforehand.
bool Runner::IsLastFrame() const {
    return _Options.FrameLimit == _FrameCount + 1 || IsOver();
}

/// A fight goes on after its script, as it would for a player who has stopped playing.
bool Runner::IsOver() const {
    const bool isScriptOver = _Script && _Script->IsDone() && !_Launcher;
    return _Options.FrameLimit == _FrameCount || isScriptOver || Application::IsQuitRequested() || IsFightOver();
}

/// In a stepped run nobody reads the result screen, so the run ends as it appears.
bool Runner::IsFightOver() const {
    return _Launcher && (_Launcher->IsLeft() || (_Options.IsStepped() && _Launcher->HasResult()));
}

/// So that the output of a random run tells the road it took.
void Runner::NoteWhereabouts() {
    std::string whereabouts = Scene::Active().Name();
    const std::vector<std::string> menus = ShownMenus();
    for (std::size_t index = 0; index < menus.size(); ++index) {
        whereabouts += (index == 0 ? ": " : ", ") + menus[index];
    }
    if (whereabouts != _Whereabouts) {
        _Whereabouts = std::move(whereabouts);
        Log::Info("Random play is at " + _Whereabouts + ".");
    }
}

bool Runner::SaveScreenshot(const std::filesystem::path& file) {
    return Guarded("the screenshot " + file.string(), nullptr, [this, &file] {
        if (!_IsLatestFrameShown) {
            _Device->BeginScreen();
            Graphics::RenderFrame();
            _Device->EndFrame();
            _IsLatestFrameShown = true;
        }
        _Device->ReadScreen().SavePng(file);
    });
}

} // namespace Host
