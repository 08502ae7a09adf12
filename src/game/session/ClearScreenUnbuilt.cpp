/*
 * Holds weak definitions of two ClearScreen accessors, which report their name and yield an empty
 * reference; ordinary definitions override them at link time.
 */
#pragma clang diagnostic ignored "-Wunused-private-field"
#include "game/session/ClearScreen.h"

namespace Vantreel {

REFLECT(ClearScreen, type) {}

[[gnu::weak]] auto ClearScreen::Instance() -> Ref<ClearScreen> {
    NotBuiltYet("ClearScreen::Instance");
    return {};
}

[[gnu::weak]] auto ClearScreen::GetCamera() const -> Ref<Camera> {
    NotBuiltYet("ClearScreen::GetCamera");
    return {};
}

} // namespace Vantreel
