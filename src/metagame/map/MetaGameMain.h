#pragma once

#include "framework/statemachines/GlobalStatemachine.h"
#include "metagame/map/SessionData.h"

namespace Vantreel {

/// The phases of the meta-game.
ENUM(EMetaGameState, Invalid, MainMenu, IslandView);

/// The root of the meta-game's scene, and the keeper of the record of the fight that was started from the map.
class MetaGameMain final : public GlobalStatemachine<EMetaGameState, MetaGameMain> {
    REFLECTED(MetaGameMain, GlobalStatemachine<EMetaGameState, MetaGameMain>);

public:
    using EState = EMetaGameState;

    /// The phase entered after the next level load.
    static inline EState SkipToState = EState::MainMenu;
    /// None unless such a fight is pending. It outlives the scenes.
    static inline Shared<Vantreel::SessionData> SessionData;

    static bool SessionDone() { return SessionData && SessionData->IsSessionDone(); }
    static void SetParameters(Shared<Vantreel::SessionData> parameters) { SessionData = std::move(parameters); }
    static void ClearSessionData() { SessionData = nullptr; }
    // Both do nothing without a record.
    static void SetSessionResult(Vantreel::SessionData::EResult result);
    static void SetCurrentSessionRewards(std::vector<GameItemReward> rewards);

    /// Enters `SkipToState` at once.
    void SwitchToInitalState();
    /// Leaves the title screen for the island map.
    void ShowIslandView();
    /// Visits the player's own camp.
    void EnterCamp();
    /// Visits the camp of that player as an action level; an empty id is the player's own camp. Clears the record.
    void EnterCamp(const std::string& playerId);

private:
    void WhenCreated() override;
    void OnLevelLoaded(const struct LevelLoadedSignal& signal);

    /// Which objects show in which phase.
    ActivityStateProperty<EState> _ActivityStateProperty;
};

} // namespace Vantreel
