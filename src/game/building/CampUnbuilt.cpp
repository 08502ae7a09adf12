/*
 * Weak definitions of the camp's methods, which report their own name through `NotBuiltYet` and
 * give way at link time to ordinary definitions of the same methods.
 */
#pragma clang diagnostic ignored "-Wunused-private-field"
#include "game/building/Camp.h"

namespace Vantreel {

REFLECT(CampConfig, type) {}

REFLECT(Camp, type) {}

[[gnu::weak]] void Camp::WhenEnabled() {
    NotBuiltYet("Camp::WhenEnabled");
}

[[gnu::weak]] void Camp::WhenStarted() {
    NotBuiltYet("Camp::WhenStarted");
}

[[gnu::weak]] void Camp::WhenDestroyed() {
    NotBuiltYet("Camp::WhenDestroyed");
}

[[gnu::weak]] auto Camp::FenceVariation() const -> int {
    NotBuiltYet("Camp::FenceVariation");
    // Value-initialised, so the variation is 0.
    return {};
}

[[gnu::weak]] void Camp::ShowFence() {
    NotBuiltYet("Camp::ShowFence");
}

[[gnu::weak]] auto Camp::Watch() -> Routine {
    NotBuiltYet("Camp::Watch");
    // A default-made routine, with no steps from here.
    return {};
}

[[gnu::weak]] void Camp::Tick() {
    NotBuiltYet("Camp::Tick");
}

} // namespace Vantreel
