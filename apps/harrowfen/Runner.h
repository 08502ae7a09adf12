#pragma once

#include <chrono>
#include <optional>

#include "engine/audio/AudioOutput.h"
#include "engine/playback/ScriptPlayer.h"
#include "harrowfen/FightLog.h"
#include "harrowfen/FrameTimes.h"
#include "harrowfen/LevelLauncher.h"
#include "harrowfen/Options.h"
#include "harrowfen/RandomPlayer.h"
#include "harrowfen/Window.h"
#include "harrowfen/drawing/GlDevice.h"
#include "server/LocalServer.h"

namespace Host {

/// One run of the game, from the first scene to the shutdown.
class Runner {
public:
    /// Gets everything ready and opens the first scene. Throws when the game cannot start.
    explicit Runner(Options options);

    /// Plays to the end. False when a stepped run has logged an error, or the screenshot could not be written.
    bool Run();

private:
    using WallClock = std::chrono::steady_clock;

    void PrepareMachine() const;
    void StartLocalServer();
    void OpenFirstScenes() const;

    void RunStepped();
    void RunInRealTime();
    void SitOutPause();
    void PlayFrame(float seconds, bool isShown);
    bool IsLastFrame() const;
    bool IsOver() const;
    bool IsFightOver() const;
    bool SaveScreenshot(const std::filesystem::path& file);
    void NoteWhereabouts();

    Options _Options;
    std::optional<Engine::ScriptPlayer> _Script;
    std::optional<RandomPlayer> _RandomPlayer;
    std::optional<Server::LocalServer> _Server;
    std::optional<LevelLauncher> _Launcher;
    FightLog _Fights;
    /// Of the stretches that a script measures in a window.
    FrameTimes _FrameTimes;
    /// Where a random player was last seen: the scene and the menus shown.
    std::string _Whereabouts;
    std::optional<Window> _Window;
    std::optional<GlDevice> _Device;
    /// Only a window is heard.
    std::unique_ptr<Engine::AudioOutput> _Sound;
    int _FrameCount = 0;
    bool _IsLatestFrameShown = false;
};

} // namespace Host
