/*
 * Stores a player's counters by type and exchanges them as a JSON list of type and value pairs.
 * Reading merges that list into the map, so the map and not the list is what lookups use.
 */
#include "metagame/profile/CounterHolder.h"

#include "network/json/ValueConverters.h"

namespace Vantreel {

JSON_MEMBERS(CounterHolder::Counter, json) {
    json.MEMBER(Key, "type", TolerantEnumConverter());
    json.MEMBER(Value, "value");
}

JSON_MEMBERS(CounterHolder, json) {
    json.Property(
        "countersAsList", [](const CounterHolder& holder) { return std::optional(holder.CounterList()); },
        &CounterHolder::SetCounterList);
}

int CounterHolder::Get(CounterType type) const {
    // The lookup goes through `Find`, so asking for an absent type does not add it to the map.
    const int* value = Counters.Find(type);
    return value ? *value : 0;
}

std::vector<CounterHolder::Counter> CounterHolder::CounterList() const {
    std::vector<Counter> list;
    for (const auto& [type, value] : Counters) {
        list.push_back({type, value});
    }
    return list;
}

void CounterHolder::SetCounterList(const std::optional<std::vector<Counter>>& counters) {
    if (!counters) {
        Clear();
        return;
    }
    for (const Counter& counter : *counters) {
        // If a type is listed twice, the later value wins.
        Counters[counter.Key] = counter.Value;
    }
}

} // namespace Vantreel
