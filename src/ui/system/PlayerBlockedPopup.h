#pragma once

#include "framework/statemachines/ActivityState.h"
#include "ui/menus/UIMenu.h"

namespace Vantreel {

class LocalizeTextAssigner;

/// Why the server refuses the player, and for how long.
struct PlayerBlockedData {
    ENUM(EBlockReason, BlockedByUnknownReason, Banned, Hijacked);

    /// The details of a ban in the server's own words, spaces and all.
    struct BannedInfo {
        std::string BannedReason;
        /// Empty for a ban without end.
        std::string BannedUntilTime;

        /// Searches an error's message for the details, as plain text.
        static BannedInfo CreateFromJSon(std::string_view message);
        /// The text between two markers, or from the first to the end; empty without the first.
        static std::string PerceMessage(std::string_view json, std::string_view startString,
                                        std::string_view endString);
    };

    EBlockReason BlockedReason = EBlockReason::BlockedByUnknownReason;
    BannedInfo BlockedInfo;
};

/// Tells a banned player, or one whose account was taken over, why the game ends here. It cannot be dismissed, and its
/// one button quits.
class PlayerBlockedPopup final : public UIMenu<PlayerBlockedPopup, PlayerBlockedData> {
    REFLECTED(PlayerBlockedPopup, UIMenu<PlayerBlockedPopup, PlayerBlockedData>);

public:
    using Data = PlayerBlockedData;
    using EBlockReason = Data::EBlockReason;
    using BannedInfo = Data::BannedInfo;

    Ref<LocalizeTextAsset> BannedTitle;
    Ref<LocalizeTextAsset> HijackedTitle;
    /// Both are optional; their own texts take the value as {0}.
    Ref<LocalizeTextAssigner> Reason;
    Ref<LocalizeTextAssigner> Until;
    Ref<LocalizeTextAsset> BannedForever;
    ActivityStateProperty<EBlockReason> State;

    void EXTERN_OnSupportClick();

private:
    void WhenCreated() override;
    void WhenUpdated() override;
    void OnShowing(const Data& data) override;
    void OnClickedBackground() override {}
    void OnBackBtnClicked(const ApplicationUtils::BackKeyPressedEvent&) override {}

    void ShowReason(const std::string& reason) const;
    void SetUpWindow(const WindowStyle& window, EBlockReason reason) const;

    ActivityState<EBlockReason> _State;
};

} // namespace Vantreel
