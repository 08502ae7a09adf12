#pragma once

#include <filesystem>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

namespace Host {

/// What the command line asks of the host.
struct Options {
    bool ShowsHelp = false;
    bool IsHeadless = false;
    /// A new player on a new device, at a fixed date; nothing is kept.
    bool IsOffline = false;
    /// The window's game is heard nowhere; a headless one never is.
    bool IsMuted = false;
    /// The level to fight in once the game has started.
    std::optional<std::string> Level;
    std::optional<int> FrameLimit;
    std::optional<std::filesystem::path> Script;
    /// Plays at random, with this seed.
    std::optional<int> RandomSeed;
    std::optional<std::filesystem::path> Screenshot;
    std::optional<std::filesystem::path> DataFolder;
    std::optional<std::filesystem::path> ContentFolder;
    /// Opened in place of the entry scene: the first alone, the others added to it.
    std::vector<std::string> Scenes;
    /// Everything that is not the host's own, in its order.
    std::vector<std::string> GameArguments;

    /// Whether frames take a fixed step on the driven clock instead of following the wall clock.
    bool IsStepped() const { return IsHeadless || Script || RandomSeed; }

    /// `arguments` come without the program's name. Throws an `ArgumentError` whose text is fit for the user.
    static Options Parse(std::span<const std::string_view> arguments);
    static std::string_view Usage();
};

} // namespace Host
