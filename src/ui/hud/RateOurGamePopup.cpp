/*
 * Decides when to ask for a rating, and runs the pop-up that asks. The three-star counter and the
 * rated flag live in Preferences, so the static methods work without a pop-up on screen. An open
 * pop-up starts in Normal and turns to ThankYou after either link button. Each way out sends one
 * user action, and hiding calls whatever the opener left in OnCloseCallback.
 */
#include "ui/hud/RateOurGamePopup.h"

#include "app/config/GlobalConfig.h"
#include "app/config/InitialClientConfig.h"
#include "engine/device/Browser.h"
#include "engine/storage/Preferences.h"
#include "platform/telemetry/SplunkConnector.h"
#include "ui/menus/UIButton.h"

namespace Vantreel {

namespace {

// Saved values are found by these keys; under a new name a value starts again from 0.
constexpr std::string_view _3StarsCounterKeyName = "ResultScreen.3StarsCounter";
constexpr std::string_view _IsRatedKeyName = "ResultScreen.IsRated";
constexpr std::string_view _CloseDialogActionName = "close";
constexpr std::string_view _RateActionName = "rate";
constexpr std::string_view _WriteFeedbackActionName = "send feedback";

} // namespace

REFLECT(RateOurGamePopup, type) {
    type.FIELD(ButtonFeedback)
        .FIELD(ButtonRedirectToStore)
        .FIELD(State)
        .HANDLER(EXTERN_OnCloseClick)
        .HANDLER(EXTERN_OnRedirectToStoreClick)
        .HANDLER(EXTERN_OnWriteFeedbackClick);
}

void RateOurGamePopup::Increment3StarsCounter() {
    Preferences::SetInt(_3StarsCounterKeyName, Get3StarsCounter() + 1);
    Preferences::Save();
}

int RateOurGamePopup::Get3StarsCounter() {
    return Preferences::GetInt(_3StarsCounterKeyName, 0);
}

bool RateOurGamePopup::IsGameRated() {
    return Preferences::GetInt(_IsRatedKeyName, 0) != 0;
}

void RateOurGamePopup::MarkRated() {
    Preferences::SetInt(_IsRatedKeyName, 1);
    Preferences::Save();
}

// The counter must equal a configured count, not just reach it: with counts 3 and 10 the pop-up is
// due at 3 and 10, but not at 4.
bool RateOurGamePopup::IsShowRateOurGamePopup() {
    const Ref<GlobalConfig> config = GlobalConfig::Instance();
    return !IsGameRated() && config && std::ranges::count(config->RatingPromtCount, Get3StarsCounter()) > 0;
}

void RateOurGamePopup::WhenCreated() {
    Super::WhenCreated();
    _State = ActivityState<EState>(State);
    _State.SetState(EState::Normal);
}

void RateOurGamePopup::WhenStarted() {
    Super::WhenStarted();
    if (const Ref<WindowStyle> window = WindowSettings.WindowInstance(); window && window->CloseButton) {
        window->CloseButton->SetActive(true);
    }
}

void RateOurGamePopup::OnHiding() {
    Super::OnHiding();
    // The callback is taken out of the field before it runs, so a second hide finds nothing to
    // call.
    if (const Callback<void()> callback = std::exchange(OnCloseCallback, {})) {
        callback();
    }
}

void RateOurGamePopup::Close() {
    Super::Close();
    // In ThankYou a link button has already reported its own action, so closing adds none.
    if (_State.State() != EState::ThankYou) {
        TrackUserAction(_CloseDialogActionName);
    }
}

void RateOurGamePopup::EXTERN_OnRedirectToStoreClick() {
    MarkRated();
    _State.SetState(EState::ThankYou);
    Browser::Instance().OpenUrl(InitialClientConfig::Instance()->StoreLink());
    TrackUserAction(_RateActionName);
}

// Does not mark the game as rated, so the pop-up can come back at a later configured count.
void RateOurGamePopup::EXTERN_OnWriteFeedbackClick() {
    _State.SetState(EState::ThankYou);
    Browser::Instance().OpenUrl(InitialClientConfig::Instance()->FeedbackLink);
    TrackUserAction(_WriteFeedbackActionName);
}

void RateOurGamePopup::TrackUserAction(std::string_view actionName) {
    SplunkConnector::SendData(Json::Object({{"eventName", "RatingDialog"}, {"userAction", std::string(actionName)}}));
}

} // namespace Vantreel
