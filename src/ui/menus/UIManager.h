/*
 * Gives static access to the menu stack. Nearly every call forwards to the UIManagerInternal
 * instance and keeps no state here, so answers reflect the stack at the moment of the call. The
 * template overloads turn a menu class into its TypeInfo and share the path of the untyped ones.
 * The forwarders use the instance without a null check, so it has to exist when they are called.
 */
#pragma once

#include "ui/menus/UIMenuBase.h"
#include "ui/menus/stack/UIManagerInternal.h"

namespace Vantreel {

class WorldWidgetCanvas;

/// Asks about the menu stack and closes menus in bulk. `UIManagerInternal` says what each call means.
class UIManager {
public:
    UIManager() = delete;

    static Ref<UIManagerInternal> InternalInst() { return UIManagerInternal::Instance(); }
    // The return type is qualified because inside the class the plain name means this method.
    static Ref<Vantreel::WorldWidgetCanvas> WorldWidgetCanvas();

    /// Asynchronous pop-ups aside.
    static Ref<UIMenuBase> TopmostMenu() { return InternalInst()->TopmostMenuWithoutAsync(); }
    static Ref<UIMenuBase> TopmostActiveSubMenu() { return InternalInst()->TopmostActiveSubMenu(); }
    static Ref<UIMenuBase> ActivePopup() { return InternalInst()->ActivePopup(); }
    static Ref<UIMenuBase> ActiveRootMenu() { return InternalInst()->ActiveRootMenu(); }
    static Ref<UIMenuBase> ActiveSideMenu() { return InternalInst()->ActiveSideMenu(); }

    static bool IsAnySubMenuActive() { return TopmostActiveSubMenu() != nullptr; }
    static bool IsAnythingHidingRootMenu() { return InternalInst()->IsAnythingHidingRootMenu(); }
    static bool WillAnythingHideRootMenu() { return InternalInst()->WillAnythingHideRootMenu(); }

    static bool IsActive(const TypeInfo& menuType, bool alsoIfInBackground) {
        return InternalInst()->IsActive(menuType, alsoIfInBackground);
    }

    template <class Menu>
    static bool IsActive(bool alsoIfInBackground) {
        // StaticType names the class itself, so the lookup needs no menu object.
        return IsActive(Menu::StaticType(), alsoIfInBackground);
    }

    static EMenuVisibility GetVisibility(const TypeInfo& menuType) { return InternalInst()->GetVisibility(menuType); }

    template <class Menu>
    static EMenuVisibility GetVisibility() {
        return GetVisibility(Menu::StaticType());
    }

    // With no arguments all three ignore flags are true; pass false for a group to include it.
    static void CloseAll(bool ignoreRoot = true, bool ignoreAsyncPopups = true, bool ignoreErrorPopups = true) {
        InternalInst()->CloseAll(ignoreRoot, ignoreAsyncPopups, ignoreErrorPopups);
    }

    /// Waiting commands of that kind go too, whatever `alsoQueued` says.
    static void CloseAll(EMenuKind menuKind, [[maybe_unused]] bool alsoQueued = true) {
        InternalInst()->CloseAll(menuKind);
    }
};

} // namespace Vantreel
