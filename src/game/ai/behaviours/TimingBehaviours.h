#pragma once

#include "framework/core/SeededRandom.h"
#include "game/actors/AgentBehaviour.h"
#include "game/ai/AIConfig.h"

namespace Vantreel {

// The timers of both behaviours gain one frame's time in each test. For an agent that tests every eighth frame, they
// run at an eighth of game time.

/// Composes a `ChanceBehaviour`.
class ChanceConfig final : public BehaviourConfig {
    REFLECTED(ChanceConfig, BehaviourConfig);

public:
    /// Seconds between draws.
    float CheckInterval = 1.0f;
    /// A draw from 0 to 100 must be below it.
    int Chance = 50;
    /// Seconds of game time.
    float ActivePeriod = 3.0f;
};

/// Is active now and then, by chance, for other behaviours to require.
class ChanceBehaviour final : public BehaviourBase {
private:
    bool IsRunnable() override;

    static inline SeededRandom _Random{8};

    float _CheckTimer = 0.0f;
};

/// Names an `OnOffBehaviour`, which a composition cannot create since it has no times to give it.
class OnOffConfig final : public BehaviourConfig {
    REFLECTED(OnOffConfig, BehaviourConfig);
};

/// Is active and inactive by turns.
class OnOffBehaviour final : public Agent::AgentBehaviour {
public:
    OnOffBehaviour(float onTime, float offTime) : _OnTime(onTime), _OffTime(offTime) {}

private:
    bool IsRunnable() override;

    float _OnTime;
    float _OffTime;
    float _Timer = 0.0f;
};

} // namespace Vantreel
