#pragma once

#include <optional>
#include <string>

#include "engine/json/Json.h"
#include "harrowfen/FightRecord.h"

namespace Host {

/// Takes the player straight into a level, as the island map would, and on into its fight, as the action button would.
/// It only watches the fight, which the game plays and judges by its own rules. When the game restarts before the fight
/// is judged, the player goes back into the level once the game is up again.
class LevelLauncher {
public:
    explicit LevelLauncher(std::string level) : _Level(std::move(level)) {}

    /// Called before every frame.
    void Advance();
    /// Called after every frame.
    void Observe();

    /// The fight has been judged and its result shown.
    bool HasResult() const { return _Stage >= EStage::Judged; }
    /// The level has been left after its fight.
    bool IsLeft() const { return _Stage == EStage::Left; }

    /// Adds the fight's "result", "reason", "kills" and "digest".
    void Summarise(Engine::Json& summary) const;

private:
    enum class EStage { Starting, Loading, Fighting, Judged, Left };

    std::string _Level;
    EStage _Stage = EStage::Starting;
    /// Made anew for each try, since a restart silences whatever listens.
    std::optional<FightRecord> _Record{std::in_place};
    std::string _Reason = "None";
    bool _IsWon = false;
};

} // namespace Host
