#pragma once

#include "engine/math/Random.h"
#include "framework/Vantreel.h"
#include "framework/core/Declaration.h"

namespace Vantreel {

/// A class's own generator, seeded from the master seed at start and after every scene unload. Declare it as a static
/// with the class's order number, from which alone its seed follows:
///
///     static inline SeededRandom _Random{13};
class SeededRandom final : public Random, Declared<SeededRandom> {
public:
    /// Until the first seeding, the order number is the seed.
    explicit SeededRandom(int order) : Random(order), _Order(order) {}

    /// Every generator there is, in no particular order.
    using Declared::All;

private:
    friend Declared;
    friend class InitializeRandomizerAttribute;

    int _Order;
};

/// Derives every `SeededRandom`, and the engine's own random state, from "-SetSeed" or else from the clock.
class InitializeRandomizerAttribute {
public:
    InitializeRandomizerAttribute() = delete;

    /// The master seed of the last seeding.
    static std::int32_t Seed() { return _Seed; }

    static void ApplicationStartMethod();

private:
    static inline std::int32_t _Seed = 0;
};

} // namespace Vantreel
