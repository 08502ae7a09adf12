#pragma once

#include "ui/menus/UIMenu.h"

namespace Vantreel {

/// Tells the player, once for each kick, that they were voted off their island.
class WasKickedPopup final : public UIMenu<WasKickedPopup> {
    REFLECTED(WasKickedPopup, UIMenu<WasKickedPopup>);

public:
    /// Holds the file time of the last kick shown, in 100 ns ticks since 1601 UTC.
    static constexpr std::string_view _LastKickedTimeKey = "WasKickedPopup.LastKickedUnixTimeInt64";

    /// True when it showed the pop-up.
    static bool ShowIfNeeded();

    void EXTERN_OnCloseClick();

protected:
    /// A tap beside the pop-up does not close it.
    void OnClickedBackground() override {}
};

} // namespace Vantreel
