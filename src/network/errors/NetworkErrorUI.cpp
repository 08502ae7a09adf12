/*
 * Chooses the pop-up for a failed request and runs the connection-lost dialogue. Request errors
 * not yet shown go to `PlayerLockedErrorUI` first, and what it declines may get a more general
 * pop-up. Connection loss and the Gamecenter timeout use the same `GeneralPopup` instance as other
 * messages, so they mark it with a tag and check that tag before they change or close it. As that
 * pop-up may be occupied or still opening, coroutines wait frame by frame until it can be opened
 * or closed.
 */
#include "network/errors/NetworkErrorUI.h"

#include "app/config/InitialClientConfig.h"
#include "app/config/InitialLocaConfig.h"
#include "engine/text/Strings.h"
#include "framework/core/CoroutineManager.h"
#include "framework/localization/LocalizeTextAsset.h"
#include "game/session/GS_Action.h"
#include "tutorial/IslandTutorialManager.h"
#include "ui/hud/ActionHud.h"
#include "ui/menus/UIButton.h"
#include "ui/system/GeneralPopup.h"
#include "ui/system/NetworkErrorPopup.h"
#include "ui/system/PlayerBlockedPopup.h"

namespace Vantreel::NetworkErrorUI {
namespace {

using Error = ErrorResult<BackendErrorCode>;
using LostSignal = ConnectionLostHandler::ConnectionLostSignal;
using PopupButton = GeneralPopup::Button;

constexpr std::string_view SkipDialogTag = "GamecenterSkipDialog";

// `UnknownError` is among them, so on the tutorial island a failure without a known code also
// leads to the restart pop-up.
constexpr std::array TutorialRestartErrors{BackendErrorCode::HordeAttackedByOtherPlayer,
                                           BackendErrorCode::HordeNotFound,
                                           BackendErrorCode::HordeNotAvailable,
                                           BackendErrorCode::HordeCantLureWhenRaided,
                                           BackendErrorCode::HordeNotAttackingThisPlayer,
                                           BackendErrorCode::HordeAlreadyFinished,
                                           BackendErrorCode::UnknownError,
                                           BackendErrorCode::PlayerNotFound};

bool ShowsConnectionLost() {
    const Ref<GeneralPopup> popup = GeneralPopup::Instance();
    return popup && popup->Tag == GeneralPopup::Model::Marker(BackendErrorCode::ConnectionLost);
}

// The tag may hold an error code instead of a string; `get_if` then gives null and the answer is
// false.
bool ShowsSkipDialog() {
    const Ref<GeneralPopup> popup = GeneralPopup::Instance();
    const std::string* const tag = popup ? std::get_if<std::string>(&popup->Tag) : nullptr;
    return tag && Strings::EqualsIgnoreCase(*tag, SkipDialogTag);
}

// True while the pop-up has been asked to show but is not fully shown, the span in which a request
// to close it would be lost.
bool IsPopupOnItsWay() {
    const Ref<GeneralPopup> popup = GeneralPopup::Instance();
    return popup && popup->ShowingOrShown() && popup->Visibility() != EMenuVisibility::Shown;
}

/// The menu manager ignores a request to close a menu that is not fully shown yet.
Routine CloseOnceShown(bool (*isTheOne)()) {
    while (IsPopupOnItsWay()) {
        co_yield NextFrame;
    }
    // Asked only after the wait, because another message may have taken over the pop-up in the
    // meantime and must stay open.
    if (isTheOne()) {
        GeneralPopup::CloseMenu();
    }
}

Routine CloseConnectionLostPopup() {
    co_yield NextFrame;
    co_yield CloseOnceShown(ShowsConnectionLost);
}

void ShowWithButtons(const Error& error, PopupButton buttons) {
    GeneralPopup::Model model = GeneralPopup::Model::From(error);
    model.Buttons = buttons;
    GeneralPopup::Show(std::move(model));
}

// The details of the block are read from the error's message, which is parsed as JSON here.
void ShowBlocked(PlayerBlockedPopup::EBlockReason reason, const Error& error) {
    PlayerBlockedPopup::Show({reason, PlayerBlockedPopup::BannedInfo::CreateFromJSon(error.Message())});
}

// Needs an existing pop-up: it is called from the pop-up's own buttons or right after its tag has
// been matched.
void SetButtonsBusy(bool isBusy) {
    const Ref<GeneralPopup> popup = GeneralPopup::Instance();
    popup->CustomButtonA->SetIsBusy(isBusy);
    popup->CustomButtonB->SetIsBusy(isBusy);
}

void OpenConnectionLostPopup(const LostSignal& data) {
    const Ref<InitialClientConfig> texts = InitialClientConfig::Instance();
    const bool mayRetry = ConnectionLostHandler::Instance().IsRetryAllowed();

    GeneralPopup::Model model = GeneralPopup::Model::From(Error::From(BackendErrorCode::ConnectionLost));
    model.Buttons = PopupButton::None;
    model.Tag = BackendErrorCode::ConnectionLost;
    model.NoGamePause = !mayRetry;
    model.ButtonAText = mayRetry ? Localize(texts->Retry) : "";
    model.ButtonBText = Localize(texts->Restart);
    // The callbacks are copied, since `data` is a reference and the pop-up outlives this call. A
    // press makes both buttons busy, so that retry and restart do not overlap; `retry` is handed
    // the function that frees them again.
    model.OnButtonA = [retry = data.Retry] {
        SetButtonsBusy(true);
        retry(&ResetConnectionLostError);
    };
    model.OnButtonB = [restart = data.Restart] {
        SetButtonsBusy(true);
        restart();
    };
    GeneralPopup::Show(std::move(model));
}

// Takes the signal by value, because the coroutine goes on after the caller's reference may be
// gone. Once the connection is back the loop ends without opening anything, so a pending wait
// needs no cancelling.
Routine OpenAfterOtherPopup(LostSignal data) {
    while (ConnectionLostHandler::Instance().IsConnectionLost()) {
        if (!GeneralPopup::IsShown()) {
            OpenConnectionLostPopup(data);
            co_return;
        }
        co_yield NextFrame;
    }
}

void ShowConnectionIssueIcon(bool isShown) {
    if (const Ref<ActionHud> hud = ActionHud::Instance(); hud && GameMain::IsActive<GS_Action>()) {
        hud->ShowConnectioIssueIcon(isShown);
    }
}

} // namespace

// The result decides whether callers go on to a pop-up of their own. `PlayerNotFound`, for
// example, gives false in normal play but true on the tutorial island, where the default branch
// shows the restart pop-up.
bool PlayerLockedErrorUI(const Error& error) {
    switch (error.ErrorCode()) {
    case BackendErrorCode::PlayerBanned:
        ShowBlocked(PlayerBlockedPopup::EBlockReason::Banned, error);
        return true;
    case BackendErrorCode::PlayerHijacked:
        ShowBlocked(PlayerBlockedPopup::EBlockReason::Hijacked, error);
        return true;
    case BackendErrorCode::PlayerAlreadyLoggedIn:
    case BackendErrorCode::PlayerNotInactive:
        GeneralPopup::Show(GeneralPopup::Model::From(error));
        return true;
    default:
        if (!IsRestartError(error)) {
            return false;
        }
        RestartErrorUI(error);
        return true;
    }
}

bool IsRestartError(const Error& error) {
    return std::ranges::count(TutorialRestartErrors, error.ErrorCode()) > 0 &&
           IslandTutorialManager::IsOnTutorialIsland();
}

// The order matters: `PlayerLockedErrorUI` runs before `HasOwnPopup` is tested, so a ban still
// appears over the request's own pop-up. `WasShown` comes first and stops everything, a ban
// included.
void DefaultErrorUI(const Error& error) {
    if (!error.WasShown() && !PlayerLockedErrorUI(error) && !error.HasOwnPopup()) {
        NetworkErrorPopup::Show(NetworkErrorPopup::Model::From(error));
    }
}

// Does not look at `HasOwnPopup`, unlike the default, so the restart and support buttons are
// offered in either case.
void AuthenticationErrorUI(const Error& error) {
    if (!error.WasShown() && !PlayerLockedErrorUI(error)) {
        ShowWithButtons(error, PopupButton::Restart | PopupButton::Support);
    }
}

// Either of these two can be the outcome of a retry. The connection-lost pop-up then stays, and must be usable again.
void RestartErrorUI(const Error& error) {
    ResetConnectionLostError();
    ShowWithButtons(error, PopupButton::Restart);
}

void ShowServiceUnavailable() {
    ResetConnectionLostError();
    const Ref<InitialLocaConfig> texts = InitialLocaConfig::Instance();
    GeneralPopup::Show(PopupButton::Restart, Localize(texts->ServiceUnavailable_Title),
                       Localize(texts->ServiceUnavailable_Message));
}

// An open pop-up is waited for, a closed one is used at once, and without an instance nothing is
// shown.
void ShowConnectionLostError(const LostSignal& data) {
    if (GeneralPopup::IsShown()) {
        CoroutineManager::StartSafeCoroutine(OpenAfterOtherPopup(data));
    } else if (GeneralPopup::Instance()) {
        OpenConnectionLostPopup(data);
    }
}

void ResetConnectionLostError() {
    if (ShowsConnectionLost()) {
        SetButtonsBusy(false);
        // Asked again, as the answer may have changed since the pop-up was opened.
        GeneralPopup::Instance()->CustomButtonA->SetActive(ConnectionLostHandler::Instance().IsRetryAllowed());
    }
}

void HideConnectionLostError() {
    ResetConnectionLostError();
    // A pop-up that is still opening is followed up whatever its tag. `CloseOnceShown` checks the
    // tag when it has settled and leaves another message alone.
    if (ShowsConnectionLost() || IsPopupOnItsWay()) {
        CoroutineManager::StartSafeCoroutine(CloseConnectionLostPopup());
    }
    ShowConnectionIssueIcon(false);
}

void ShowConnectionIssueWarning() {
    ShowConnectionIssueIcon(true);
}

void ShowGamecenterAuthenticationTimeOut(Callback<void()> skipCallback) {
    // With an empty `skipCallback` a press does nothing and the pop-up stays open.
    const auto skip = [skipCallback] {
        if (skipCallback) {
            skipCallback();
            GeneralPopup::CloseMenu();
        }
    };
    const Ref<InitialClientConfig> texts = InitialClientConfig::Instance();
    GeneralPopup::Show({.Buttons = PopupButton::Support,
                        .Title = Localize(texts->AuthTimeoutTitle),
                        .Message = Localize(texts->AuthTimeoutMessage, texts->StoreName()),
                        .OnButtonA = skip,
                        .ButtonAText = Localize(texts->CaptionSkip),
                        .NoGamePause = true,
                        .Tag = std::string(SkipDialogTag)});
}

void HideGamecenterAuthenticationTimeOut() {
    if (ShowsSkipDialog() || IsPopupOnItsWay()) {
        CoroutineManager::StartSafeCoroutine(CloseOnceShown(ShowsSkipDialog));
    }
}

} // namespace Vantreel::NetworkErrorUI
