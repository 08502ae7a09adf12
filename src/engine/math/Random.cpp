/*
 * Produces repeatable integers by subtracting table slots from one another modulo `Modulus`. The
 * seed fills and stirs the table, then Next() replaces one slot per call, and the ranges and
 * fractions are scaled from such draws. GlobalRandom shares one generator, so a draw by one caller
 * shifts the sequence for the others.
 */
#include "engine/math/Random.h"

#include "engine/core/Errors.h"
#include "engine/math/Math.h"
#include "engine/time/Clock.h"

namespace Engine {
namespace {

constexpr std::int32_t Modulus = std::numeric_limits<std::int32_t>::max();
constexpr std::int32_t SeedConstant = 161803398;
constexpr int WarmUpRounds = 4;
constexpr int WarmUpLag = 31;

/// Large seeds overflow here; the sequences that peers expect are those of wrapping arithmetic.
std::int32_t Subtract(std::int32_t a, std::int32_t b) {
    // The subtraction is done in 64 bits and then narrowed, since overflow in 32 bits would be
    // undefined.
    const auto difference = static_cast<std::int32_t>(static_cast<std::int64_t>(a) - b);
    return difference < 0 ? difference + Modulus : difference;
}

Random& GlobalGenerator() {
    static Random generator;
    return generator;
}

} // namespace

Random::Random() : Random(static_cast<std::int32_t>(Clock::UtcNow().Ticks())) {}

Random::Random(std::int32_t seed) {
    // The lowest integer has no positive counterpart. A seed and its negative give the same
    // sequence.
    const std::int32_t magnitude = seed == std::numeric_limits<std::int32_t>::min() ? Modulus : std::abs(seed);
    std::int32_t previous = SeedConstant - magnitude;
    std::int32_t current = 1;
    _Table.back() = previous;
    for (int step = 1; step < TableSize; ++step) {
        // 21 and 55 share no factor, so the steps hit the indices 20, 41, 7 and so on, each once,
        // and never the last slot, filled above.
        _Table[Lag * step % TableSize - 1] = current;
        previous = std::exchange(current, Subtract(previous, current));
    }
    for (int round = 0; round < WarmUpRounds; ++round) {
        for (int index = 0; index < TableSize; ++index) {
            // Works in place: from index 24 on, the subtrahend is a slot already renewed in this
            // round, so the order matters.
            _Table[index] = Subtract(_Table[index], _Table[(index + WarmUpLag) % TableSize]);
        }
    }
}

std::int32_t Random::Next() {
    std::int32_t& slot = _Table[_Position];
    // The cap is stored as well as returned, so it shapes later draws; it also keeps NextDouble
    // below 1.
    slot = std::min(Subtract(slot, _Table[(_Position + Lag) % TableSize]), Modulus - 1);
    _Position = (_Position + 1) % TableSize;
    return slot;
}

std::int32_t Random::Next(std::int32_t max) {
    return Next(0, max);
}

std::int32_t Random::Next(std::int32_t min, std::int32_t max) {
    if (min > max) {
        throw ArgumentError("Random range " + std::to_string(min) + " to " + std::to_string(max) + " is crossed");
    }
    const std::int64_t span = static_cast<std::int64_t>(max) - min;
    const double sample = span <= Modulus ? NextDouble() : NextWideDouble();
    // `min` is added after truncation, so negative ranges are not skewed towards 0: for -5 to 5, a
    // sample of 0.05 gives 0 - 5 = -5.
    return static_cast<std::int32_t>(static_cast<std::int64_t>(sample * static_cast<double>(span)) + min);
}

double Random::NextDouble() {
    return Next() * (1.0 / Modulus);
}

/// One draw has 31 bits, so a wider span takes a second one for the sign.
double Random::NextWideDouble() {
    const double magnitude = Next();
    const double value = Next() % 2 == 0 ? -magnitude : magnitude;
    // Shifts the value to 0 through 2 * Modulus - 2, so the quotient stays below 1.
    return (value + (Modulus - 1)) / (2.0 * Modulus - 1.0);
}

void GlobalRandom::Seed(std::int32_t seed) {
    GlobalGenerator() = Random(seed);
}

std::int32_t GlobalRandom::Range(std::int32_t min, std::int32_t max) {
    // Raising `max` makes a crossed range empty instead of an error; it still uses up one draw.
    return GlobalGenerator().Next(min, std::max(min, max));
}

float GlobalRandom::Range(float min, float max) {
    return Math::Lerp(min, max, Value());
}

float GlobalRandom::Value() {
    // Rounding to float can turn a draw just below 1 into 1, so the float Range can return `max`.
    return static_cast<float>(GlobalGenerator().NextDouble());
}

} // namespace Engine
