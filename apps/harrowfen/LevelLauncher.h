#pragma once

#include <string>

namespace Host {

/// Takes the player straight into a level, as the island map would.
class LevelLauncher {
public:
    explicit LevelLauncher(std::string level) : _Level(std::move(level)) {}

    /// Called before every frame.
    void Advance();

private:
    enum class EStage { Starting, Loading };

    std::string _Level;
    EStage _Stage = EStage::Starting;
};

} // namespace Host
