#pragma once

#include "engine/core/OrderedMap.h"
#include "engine/json/JsonRecord.h"
#include "framework/Vantreel.h"

namespace Vantreel {

/// The statistics that the server keeps of a player.
struct CounterHolder {
    JSON_RECORD(CounterHolder);

    ENUM(CounterType, UNKNOWN = -1, HORDE_WINS, HORDE_LOSES, LOG_INS, ZOMBIES_KILLED, TRAP_BOOSTS_QUICK_FINISHED,
         HORDE_ZOMBIE_LOSSES, HORDE_MUTATED_LOSSES, HORDE_ELITE_LOSSES, HORDE_BOSS_LOSSES,
         HORDE_REVIVE_COUNT_CURRENT_HORDE, WELCOME_BACK_REWARD_RECEIVED);

    /// One counter in the form in which it travels.
    struct Counter {
        JSON_RECORD(Counter);

        CounterType Key = CounterType::HORDE_WINS;
        int Value = 0;
    };

    OrderedMap<CounterType, int> Counters;

    /// 0 for a counter that the server has not sent.
    int Get(CounterType type) const;
    void Clear() { Counters.clear(); }

    std::vector<Counter> CounterList() const;
    /// Counters that the list lacks keep their value; no list at all clears them.
    void SetCounterList(const std::optional<std::vector<Counter>>& counters);
};

} // namespace Vantreel
