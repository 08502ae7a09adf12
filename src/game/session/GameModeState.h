#pragma once

#include "framework/Vantreel.h"

namespace Vantreel {

class Actor;
class GameModeConfig;
class Trap;

/// More survivors have reached the deploy zone.
struct SurvivorRescuedEvent {
    /// The new total.
    int NewAmount = 0;
};

/// More loot has reached the deploy zone.
struct LootCollectedEvent {
    /// The new total.
    int NewAmount = 0;
};

/// How well a mission went: in camp health or in deliveries, and in stars from 0 to 3.
struct MissionProgress {
    int Stars = 0;
    int AbsoluteProgress = 0;
    int MaxValue = 0;
};

/// The clock, the deliveries and the rating of the running mission. A delivery is a point of health that the deploy
/// zone has lost.
class GameModeState final : public SceneBehaviour {
    REFLECTED(GameModeState, SceneBehaviour);

public:
    static Ref<GameModeState> Instance();
    static Ref<GameModeConfig> Config();

    // Both keep their last value once the camps or the deploy zone are gone.
    int CurrentCampHealth();
    int CurrentDeployHealth();

    /// Both are empty in a mission without a deploy zone.
    Ref<Transform> SaveZoneTransform() const;
    Ref<Actor> SaveZoneTarget() const;

    int RewardStar1Progress() const;
    int RewardStar2Progress() const;
    int RewardStar3Progress() const;

    /// Finds the deploy zone and winds the clock up.
    void InitSidemissionLogicTimer();
    /// The clock: half-second steps of game time, until it has run out or the mission is complete.
    Routine StartSidemissionLogicTimer();
    bool TimerExpired() const { return _TimerExpired; }
    bool FinishedBeforeTimeout() const { return _FinishedBeforeTimeout; }

    MissionProgress CalculateProgress();
    int CalculateStars() { return CalculateProgress().Stars; }
    /// Leaves the stars at 0.
    MissionProgress CalculateAbsoluteProgress();
    // Shares of the deliveries asked for, and of the camps' full health.
    float DeployProgress();
    float CampHealthProgress();

private:
    void WhenUpdated() override;

    bool HasClockStopped() const { return _TimerExpired || _FinishedBeforeTimeout; }
    void CountDeliveries(const GameModeConfig& config, int& announced);

    /// Seconds left.
    float _Time = 0.0f;
    Ref<Trap> _DeployZone;
    Ref<Trap> _DeployZoneTarget;
    /// The deliveries that the mission asks for.
    int _MaxDeployHealth = 0;
    int _CurrentCampHealth = 0;
    int _CurrentDeployHealth = 0;
    bool _TimerExpired = false;
    bool _FinishedBeforeTimeout = false;
};

} // namespace Vantreel
