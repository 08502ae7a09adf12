#pragma once

#include <string_view>

namespace Vantreel {

/// The benchmarks that play the game, which stays once it has started.
void RegisterFightBenchmarks();

/// Picks out those benchmarks.
inline constexpr std::string_view FightBenchmarkFilter = "^(SampleFight|CampFight|Fight|LevelChanges)(/|$)";

} // namespace Vantreel
