/*
 * Runs a deadline in server time for one horde. StartGuard sets the deadline and listens for
 * touches; while active, WhenUpdated ends the fight once the deadline has passed and otherwise,
 * twice a second, sends a keep-alive if due and refreshes the warning. A confirmed keep-alive
 * moves the deadline. StopGuard undoes the start and also serves the timeout and the destruction
 * of the object.
 */
#include "metagame/island/OnlineTimeoutGuard.h"

#include "app/config/GlobalLocalizationConfigs.h"
#include "app/config/MetaGameGlobalConfig.h"
#include "framework/core/Dbg.h"
#include "framework/localization/LocalizeTextAsset.h"
#include "game/session/GS_Result.h"
#include "game/session/InputController.h"
#include "metagame/island/Island.h"
#include "network/session/Session.h"
#include "ui/menus/UIManager.h"
#include "ui/system/popups/TimeOutTextPopup.h"

namespace Vantreel {
namespace {

constexpr float SecondsBetweenChecks = 0.5f;
constexpr double SecondsBetweenKeepAlives = 60;
/// The server does not know this horde.
constexpr std::string_view FinalHordeId = "FinalHorde";

} // namespace

REFLECT(OnlineTimeoutGuard, type) {}

bool OnlineTimeoutGuard::StartGuard(const std::string& hordeId, bool forceKeepAlive) {
    if (hordeId.empty()) {
        Dbg::ReleaseWarning("Start OnlineTimoutGuard failed for Horde with empty id!");
        return false;
    }
    const MetaGameGlobalConfig& config = *MetaGameGlobalConfig::Instance();
    _TimeoutTime = TimeSpan::FromMinutes(config.ActionTimeoutTimeInMinutes);
    _WarningTime = TimeSpan::FromMinutes(config.ActionTimeoutWarningTimeInMinutes);

    // Clears the touch, request and check state of an earlier run and closes its popup.
    Reset();
    _HordeId = hordeId;
    _ForceKeepAlive = forceKeepAlive;
    _TimeOutDate = Session::ServerTime() + _TimeoutTime;
    SetIsActive(true);
    if (const Ref<InputController> input = InputController::Instance()) {
        input->AddListener({this, &OnlineTimeoutGuard::OnTouch});
    }
    return true;
}

void OnlineTimeoutGuard::StopGuard() {
    SetIsActive(false);
    Reset();
    if (const Ref<InputController> input = InputController::Instance()) {
        input->RemoveListener({this, &OnlineTimeoutGuard::OnTouch});
    }
}

// Follows _Active instead of plainly disabling, so that a guard started before this call keeps its
// updates.
void OnlineTimeoutGuard::WhenStarted() {
    SetEnabled(_Active);
}

void OnlineTimeoutGuard::WhenUpdated() {
    if (!_Active) {
        StopGuard();
        return;
    }
    if (Session::ServerTime() >= _TimeOutDate) {
        Finish();
        return;
    }
    // Unscaled time keeps the checks running when the game's time is slowed or paused.
    _SecondsSinceCheck += Time::UnscaledDeltaTime();
    if (_SecondsSinceCheck >= SecondsBetweenChecks) {
        _SecondsSinceCheck = 0;
        KeepAliveIfDue();
        UpdateWarning();
    }
}

void OnlineTimeoutGuard::WhenDestroyed() {
    StopGuard();
}

void OnlineTimeoutGuard::SetIsActive(bool active) {
    _Active = active;
    SetEnabled(active);
}

void OnlineTimeoutGuard::Reset() {
    _LastKeepAliveCheck.reset();
    _WasActive = false;
    _IsWaitingForResponse = false;
    _SecondsSinceCheck = 0;
    TimeOutTextPopup::CloseMenu();
}

void OnlineTimeoutGuard::KeepAliveIfDue() {
    const DateTime now = Session::ServerTime();
    // The first keep-alive is due at once, later ones only after more than 60 seconds.
    const bool isDue = !_LastKeepAliveCheck || (now - *_LastKeepAliveCheck).TotalSeconds() > SecondsBetweenKeepAlives;
    if (!isDue || _IsWaitingForResponse || !(_WasActive || _ForceKeepAlive)) {
        return;
    }
    _LastKeepAliveCheck = now;
    // Cleared before sending, so that a touch during the request counts towards the next
    // keep-alive.
    _WasActive = false;
    // Confirmed locally, without a request, so the deadline moves at once.
    if (_HordeId == FinalHordeId) {
        OnKeepAliveSucceeded();
        return;
    }
    // A failure only ends the wait. The deadline stays, and the next try still has to meet the
    // interval and touch conditions.
    _IsWaitingForResponse =
        Island::Client().SendStillAlive(_HordeId, {this, &OnlineTimeoutGuard::OnKeepAliveSucceeded},
                                        {this, [this](const auto&) { _IsWaitingForResponse = false; }});
}

void OnlineTimeoutGuard::OnKeepAliveSucceeded() {
    _IsWaitingForResponse = false;
    // Empty if Reset ran while the request was under way; a late answer then moves nothing.
    // Otherwise the deadline counts from the sending: with a timeout of 5 minutes, sent at
    // 12:00:00 and confirmed at 12:00:03, it is 12:05:00.
    if (_LastKeepAliveCheck) {
        _TimeOutDate = *_LastKeepAliveCheck + _TimeoutTime;
    }
}

void OnlineTimeoutGuard::UpdateWarning() const {
    // Clamped at zero so that the countdown never shows a negative number. Fractions are cut off
    // below: 59.8 seconds reads 59.
    const TimeSpan remaining = std::max(_TimeOutDate - Session::ServerTime(), TimeSpan());
    if (remaining > _WarningTime) {
        TimeOutTextPopup::CloseMenu();
        return;
    }
    std::string text = Localize(GlobalLocalizationConfigs::Instance()->OnlineTimeoutGuardWarningText,
                                static_cast<int>(remaining.TotalSeconds()));
    if (const Ref<TimeOutTextPopup> popup = TimeOutTextPopup::Instance(); popup && popup->ShowingOrShown()) {
        popup->UpdateText(text);
    } else {
        TimeOutTextPopup::Show(std::move(text));
    }
}

void OnlineTimeoutGuard::Finish() {
    // Stopping first disables the updates, so that Finish is not reached again for this run.
    StopGuard();
    UIManager::CloseAll();
    // A guard outside an action level has no fight to end.
    if (GS_Result::Instance()) {
        GS_Result::Switch(EFinishReason::ConnectionTimeout, {});
    }
}

} // namespace Vantreel
