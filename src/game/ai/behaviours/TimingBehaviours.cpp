/*
 * Switches behaviours on and off by time, one through random draws at intervals and the other in a
 * fixed cycle.
 */
#include "game/ai/behaviours/TimingBehaviours.h"

namespace Vantreel {

REFLECT(ChanceConfig, type) {
    type.FIELD(CheckInterval).FIELD(Chance).FIELD(ActivePeriod);
}

REFLECT(OnOffConfig, type) {}

BEHAVIOUR(ChanceBehaviour);

bool ChanceBehaviour::IsRunnable() {
    constexpr int HighestDraw = 100;

    const auto& config = ConfigAs<ChanceConfig>();
    if (IsActive()) {
        return ElapsedTime() < config.ActivePeriod;
    }
    _CheckTimer += Time::DeltaTime();
    if (_CheckTimer <= config.CheckInterval) {
        return false;
    }
    // Subtracting keeps the excess: at 1.25 s with an interval of 1 s, 0.25 s counts towards the
    // next draw.
    _CheckTimer -= config.CheckInterval;
    return _Random.Next(HighestDraw + 1) < config.Chance;
}

bool OnOffBehaviour::IsRunnable() {
    _Timer += Time::DeltaTime();
    if (_Timer > _OnTime + _OffTime) {
        _Timer = 0.0f;
    }
    return _Timer < _OnTime;
}

} // namespace Vantreel
