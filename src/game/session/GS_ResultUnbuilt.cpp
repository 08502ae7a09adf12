/*
 * Provides weak fallbacks for the result phase, from `Switch` to `Conclude`. Each reports its name
 * through `NotBuiltYet` and takes no further step, so none of them calls the next one in the
 * chain. Strong definitions linked into the same program replace them one by one.
 */
#pragma clang diagnostic ignored "-Wunused-private-field"
#include "game/session/GS_Result.h"

namespace Vantreel {

REFLECT(GS_Result, type) {}

[[gnu::weak]] void GS_Result::Switch(EFinishReason, const SessionTrackingData&) {
    NotBuiltYet("GS_Result::Switch");
}

[[gnu::weak]] auto GS_Result::SkipResultScreen() -> bool {
    NotBuiltYet("GS_Result::SkipResultScreen");
    return {};
}

// Gives false for each reason and does not ask `DetermineResult`.
[[gnu::weak]] auto GS_Result::IsWin(EFinishReason) -> bool {
    NotBuiltYet("GS_Result::IsWin");
    return {};
}

// The value-initialized result is the enum's zero value and says nothing about the reason passed
// in.
[[gnu::weak]] auto GS_Result::DetermineResult(EFinishReason) -> EResultState {
    NotBuiltYet("GS_Result::DetermineResult");
    return {};
}

[[gnu::weak]] void GS_Result::EXTERNAL_LoadIslandView() {
    NotBuiltYet("GS_Result::EXTERNAL_LoadIslandView");
}

[[gnu::weak]] void GS_Result::OnActivate() {
    NotBuiltYet("GS_Result::OnActivate");
}

[[gnu::weak]] void GS_Result::OnDeactivate() {
    NotBuiltYet("GS_Result::OnDeactivate");
}

// An ordinary function, as it has no `co_yield`, so it reports at once and returns an empty
// routine.
[[gnu::weak]] auto GS_Result::ShowSplash() -> Routine {
    NotBuiltYet("GS_Result::ShowSplash");
    return {};
}

[[gnu::weak]] void GS_Result::OnSplashClosed() {
    NotBuiltYet("GS_Result::OnSplashClosed");
}

[[gnu::weak]] void GS_Result::SendResult() {
    NotBuiltYet("GS_Result::SendResult");
}

[[gnu::weak]] void GS_Result::OnWinError(const Shared<ErrorResponse>&) {
    NotBuiltYet("GS_Result::OnWinError");
}

[[gnu::weak]] void GS_Result::OnLossError(const Shared<ErrorResponse>&) {
    NotBuiltYet("GS_Result::OnLossError");
}

[[gnu::weak]] void GS_Result::OnRewardsBooked(const Rewards&) {
    NotBuiltYet("GS_Result::OnRewardsBooked");
}

[[gnu::weak]] void GS_Result::Conclude(const Rewards&) {
    NotBuiltYet("GS_Result::Conclude");
}

} // namespace Vantreel
