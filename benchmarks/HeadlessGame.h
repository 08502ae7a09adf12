#pragma once

#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

namespace Host {
class FightRecord;
class LevelLauncher;
} // namespace Host

namespace Server {
class LocalServer;
}

namespace Vantreel {

/// The whole game as `harrowfen --headless --offline` plays it: a new player at a fixed date against a local server,
/// in frames of 1/30 s. The game can start only once in a process, so the benchmarks that play it run after all
/// others, and it stays until `Stop`.
class HeadlessGame {
public:
    static constexpr float FrameSeconds = 1.0f / 30.0f;

    /// Starts the game with these options on its command line, unless it runs already, and steps until it shows the
    /// map. Throws when that does not happen. With `hostFight` it goes straight on into that level, exactly as the
    /// host's `--level` does, and `AwaitHostFight` steps into the fight.
    static HeadlessGame& Start(const std::vector<std::string>& gameArguments,
                               std::optional<std::string> hostFight = std::nullopt);
    static bool IsRunning();
    /// Shuts the game down, if it runs.
    static void Stop();

    ~HeadlessGame();

    /// One frame of the host: background work is left to finish, the fight's launcher advances, the frame is played,
    /// and the fight is recorded. `play` stands for the frame itself, which a benchmark measures.
    void Step(const std::function<void()>& play = {});
    /// False when `condition` still does not hold after `maxSeconds`.
    bool StepUntil(const std::function<bool()>& condition, float maxSeconds = 60.0f);

    /// Steps to the end of the countdown of the host's fight. Throws unless the game was started with one.
    Host::LevelLauncher& AwaitHostFight();
    /// Loads the level, lets `prepare` change its build phase, starts the fight as the action button would, and steps
    /// to the end of its countdown. Throws when that does not happen.
    void Fight(const std::string& level, const std::function<void()>& prepare = {});
    /// The fight has been judged.
    static bool HasResult();
    /// Of the last fight's frames, as the host's.
    std::string Digest() const;

    /// Loads the map and steps until it is shown.
    void ToMap();
    /// Restarts the application and steps until it shows the map again.
    void Restart();

private:
    HeadlessGame(const std::vector<std::string>& gameArguments, std::optional<std::string> hostFight);

    void AwaitMap();
    void AwaitFight();

    std::unique_ptr<Server::LocalServer> _Server;
    std::unique_ptr<Host::LevelLauncher> _Launcher;
    std::unique_ptr<Host::FightRecord> _Record;
};

} // namespace Vantreel
