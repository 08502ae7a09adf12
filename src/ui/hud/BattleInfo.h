#pragma once

#include "framework/Vantreel.h"

namespace Vantreel {

/// How long the fight has lasted.
class BattleInfo {
public:
    BattleInfo() = delete;

    /// Of game time; -1 during the countdown. The value stays after the fight.
    static inline float Seconds = 0.0f;

    static void Reset() { Seconds = -1.0f; }
    static void NewBattleStarted() { Seconds = 0.0f; }
    static void UpdateBattleTime() { Seconds += Time::DeltaTime(); }
    /// As the player reads it.
    static std::string GetBattleDuration();
};

} // namespace Vantreel
