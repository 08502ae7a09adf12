/*
 * Tells a player whom the server refuses why and until when, while game time stands still.
 * CreateFromJSon cuts the reason and the end of a ban out of the server's message; OnShowing
 * writes them into the two optional lines, sets the state and then takes the window's close button
 * away. The support button leads out, by way of the support page, and quits the game.
 */
#include "ui/system/PlayerBlockedPopup.h"

#include "framework/util/TimeScaleManager.h"
#include "ui/menus/LocalizeTextAssigner.h"
#include "ui/menus/UIButtonBase.h"
#include "ui/system/PopupActions.h"

namespace Vantreel {

REFLECT(PlayerBlockedPopup, type) {
    type.FIELD(BannedTitle).FIELD(HijackedTitle).FIELD(Reason).FIELD(Until).FIELD(BannedForever).FIELD(State);
    type.HANDLER(EXTERN_OnSupportClick);
}

PlayerBlockedData::BannedInfo PlayerBlockedData::BannedInfo::CreateFromJSon(std::string_view message) {
    // Two wordings are understood. In "due to spam until noon" the first search finds no "Reason:"
    // and gives nothing, so the second yields " spam ", and the time becomes " noon".
    std::string reason = PerceMessage(message, "Reason:", "\"}");
    if (reason.empty()) {
        reason = PerceMessage(message, "due to", "until");
    }
    return {std::move(reason), PerceMessage(message, "until", "Reason:")};
}

std::string PlayerBlockedData::BannedInfo::PerceMessage(std::string_view json, std::string_view startString,
                                                        std::string_view endString) {
    const std::size_t start = json.find(startString);
    if (start == std::string_view::npos) {
        return {};
    }
    // The end marker is sought only behind the start marker. If it is absent, find gives npos and
    // substr takes the whole rest.
    const std::string_view rest = json.substr(start + startString.size());
    return std::string(rest.substr(0, rest.find(endString)));
}

void PlayerBlockedPopup::WhenCreated() {
    Super::WhenCreated();
    _State = ActivityState(State);
}

void PlayerBlockedPopup::WhenUpdated() {
    TimeScaleManager::AddScale(0);
}

void PlayerBlockedPopup::OnShowing(const Data& data) {
    Super::OnShowing(data);
    if (Reason) {
        ShowReason(data.BlockedInfo.BannedReason);
    }
    if (Until) {
        const std::string& end = data.BlockedInfo.BannedUntilTime;
        Until->SetDefaultLocaWithArgs({end.empty() ? Localize(BannedForever) : end});
    }
    _State.SetState(data.BlockedReason);
    if (const Ref<WindowStyle> window = WindowSettings.WindowInstance()) {
        SetUpWindow(*window, data.BlockedReason);
    }
}

void PlayerBlockedPopup::ShowReason(const std::string& reason) const {
    Reason->GetSceneObject().SetActive(!reason.empty());
    if (!reason.empty()) {
        Reason->SetDefaultLocaWithArgs({reason});
    } else if (_State.State() != EBlockReason::Hijacked) {
        // The state may show the line again.
        Reason->SetText("n/a");
    }
}

void PlayerBlockedPopup::SetUpWindow(const WindowStyle& window, EBlockReason reason) const {
    if (window.CloseButton) {
        // The listeners go as well as the button, so a click that still reached it would run none
        // of them.
        window.CloseButton->OnClick.RemoveAllListeners();
        window.CloseButton->SetActive(false);
    }
    if (reason != EBlockReason::BlockedByUnknownReason) {
        WindowSettings.SetHeader(reason == EBlockReason::Banned ? BannedTitle : HijackedTitle);
    } else if (window.HeaderText) {
        // There is no title for an unknown reason, so the header is emptied to keep another text
        // from standing there.
        window.HeaderText->SetText("");
    }
}

void PlayerBlockedPopup::EXTERN_OnSupportClick() {
    // Comes first, since nothing after the quit can be relied on to run.
    PopupActions::OpenSupportPage();
    ApplicationUtils::Quit(Format("Quit because user account is {0}", _State.State()));
}

} // namespace Vantreel
