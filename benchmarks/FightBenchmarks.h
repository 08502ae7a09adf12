#pragma once

namespace Vantreel {

/// The benchmarks that play the game. They come after all others, since the game stays once it has started.
void RegisterFightBenchmarks();

} // namespace Vantreel
