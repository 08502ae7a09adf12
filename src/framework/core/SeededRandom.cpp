#include "framework/core/SeededRandom.h"

#include "engine/time/Clock.h"
#include "framework/core/CommandLine.h"
#include "framework/core/Hooks.h"

namespace Vantreel {
namespace {

constexpr int SeedingPriority = -100;

/// The order numbers that the game's classes have. They are listed rather than collected so that a seed is the same in
/// every program, whichever classes it links.
constexpr std::array OrdersInUse{1,  2,  3,  4,  5,  6,  7,  8,  9,  10, 11, 12, 13, 14, 15, 16, 17, 18, 19, 20, 21, 22,
                                 23, 25, 26, 27, 33, 34, 35, 37, 38, 39, 40, 41, 42, 45, 46, 47, 48, 49, 50, 51, 98};

/// The master generator is drawn from once per order number and once more per class, up to and including this one.
std::int32_t SeedFor(int order, Random master) {
    const auto earlierClasses = std::ranges::lower_bound(OrdersInUse, order) - OrdersInUse.begin();
    for (auto skipped = earlierClasses + order; skipped > 0; --skipped) {
        master.Next();
    }
    return master.Next();
}

} // namespace

HOOK(ApplicationStartMethod, InitializeRandomizerAttribute::ApplicationStartMethod, SeedingPriority);
HOOK(SceneUnloaded, InitializeRandomizerAttribute::ApplicationStartMethod, SeedingPriority);

void InitializeRandomizerAttribute::ApplicationStartMethod() {
    _Seed = CommandLine::GetInt("-SetSeed", -1);
    if (_Seed < 0) {
        _Seed = static_cast<std::int32_t>(Clock::UtcNow().Ticks());
    }
    Random master(_Seed);
    GlobalRandom::Seed(master.Next());
    for (SeededRandom* generator : SeededRandom::All()) {
        static_cast<Random&>(*generator) = Random(SeedFor(generator->_Order, master));
    }
}

} // namespace Vantreel
