/*
 * Supplies weak fallbacks for the pause menu's methods, each of which only reports its name
 * through `NotBuiltYet`. Strong definitions in the same program take precedence, and then none of
 * these bodies runs.
 */
#pragma clang diagnostic ignored "-Wunused-private-field"
#include "game/session/GS_Pause.h"

namespace Vantreel {

REFLECT(GS_Pause, type) {}

[[gnu::weak]] void GS_Pause::OnBackToGame() {
    NotBuiltYet("GS_Pause::OnBackToGame");
}

[[gnu::weak]] void GS_Pause::OnBackToMainMenu() {
    NotBuiltYet("GS_Pause::OnBackToMainMenu");
}

[[gnu::weak]] void GS_Pause::OnClickOptions() {
    NotBuiltYet("GS_Pause::OnClickOptions");
}

[[gnu::weak]] void GS_Pause::OnClickCheats() {
    NotBuiltYet("GS_Pause::OnClickCheats");
}

[[gnu::weak]] void GS_Pause::OnShowing() {
    NotBuiltYet("GS_Pause::OnShowing");
}

[[gnu::weak]] void GS_Pause::OnClosing() {
    NotBuiltYet("GS_Pause::OnClosing");
}

} // namespace Vantreel
