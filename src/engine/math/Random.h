#pragma once

#include <array>
#include <cstdint>

namespace Engine {

/// The seeded generator: Knuth's subtractive method. A seed gives the same sequence on every platform, which hordes
/// rely on, since players share only their seeds.
class Random {
public:
    /// Seeded from the engine's UTC clock.
    Random();
    explicit Random(std::int32_t seed);

    /// From 0 up to, not including, the largest 32-bit integer.
    std::int32_t Next();
    /// From 0 up to, not including, `max`; 0 when `max` is 0. Throws `ArgumentError` when it is negative.
    std::int32_t Next(std::int32_t max);
    /// From `min` up to, not including, `max`; `min` when they are equal. Throws `ArgumentError` when they are crossed.
    std::int32_t Next(std::int32_t min, std::int32_t max);
    /// In [0, 1).
    double NextDouble();

private:
    static constexpr int TableSize = 55;
    /// How far the subtrahend runs ahead of the value that is replaced.
    static constexpr int Lag = 21;

    double NextWideDouble();

    std::array<std::int32_t, TableSize> _Table{};
    int _Position = 0;
};

/// The engine's own random state, for code that keeps no generator. Main thread only.
namespace GlobalRandom {

void Seed(std::int32_t seed);
/// From `min` up to, not including, `max`; `min` for an empty range.
std::int32_t Range(std::int32_t min, std::int32_t max);
float Range(float min, float max);
/// From 0 to 1.
float Value();

} // namespace GlobalRandom

} // namespace Engine
