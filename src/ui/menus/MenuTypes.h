#pragma once

#include "framework/Vantreel.h"

namespace Vantreel {

class UIMenuBase;

/// How a menu stacks and queues.
///
/// - `RootMenu`: a HUD or main screen. There is one at a time, at the bottom.
/// - `SubMenu`: suspends the root, side and sub-menu below it until it closes.
/// - `Popup`: lies on top, and waits in a queue for the pop-up before it.
/// - `SideMenu`: leaves the world interactive. There is one at a time.
/// - `Tooltip`: a press beside it closes it and still reaches what lies beneath.
/// - `AsyncPopup`: queues with its own kind only, and has neither a background nor a managed canvas order.
/// - `ErrorPopup`: a pop-up that does not queue and keeps its authored canvas order.
ENUM(EMenuKind, RootMenu, SubMenu, Popup, SideMenu, Tooltip, AsyncPopup, ErrorPopup);

ENUM(EMenuVisibility, Hidden, Showing, Shown, Hiding);

/// Why a menu shows or hides.
ENUM(EMenuTransitionDetails, Opening, Closing, SuspendingToBackground, RestoringFromBackground);

/// Fired, delayed, at every change of a menu's visibility.
struct MenuVisibilityChangedSignal {
    EMenuVisibility NewVisibility = EMenuVisibility::Hidden;
    Ref<UIMenuBase> Menu;
};

} // namespace Vantreel
