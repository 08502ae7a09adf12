#pragma once

#include "ui/menus/MenuTypes.h"

namespace Vantreel {

class IShowMenuCommand;
struct PlayerStateChangedEvent;

/// Keeps the shown menus in one stack and decides, once a frame, which waiting show command may run.
/// Screens go through their menu class and `UIManager`.
class UIManagerInternal final : public SceneBehaviour {
    REFLECTED(UIManagerInternal, SceneBehaviour);

public:
    /// The canvas order of the blurred screenshot; the stack starts one step above it.
    static constexpr int LowestSubMenuCanvasSortOrder = 1000;
    static constexpr int LowestCanvasSortOrder = -1000;

    static Ref<UIManagerInternal> Instance();
    static bool IsInstantiated();

    void RegisterFromMenu(UIMenuBase& menu);
    void UnregisterFromMenu(UIMenuBase& menu);

    /// A pop-up joins its queue; any other kind replaces whatever waits as the next menu.
    void Show(Shared<IShowMenuCommand> command);
    /// Has no effect on a menu in transition, nor on a command that still waits. Also closes a tooltip.
    void Close(Ref<UIMenuBase> menu);
    void Hide(Ref<UIMenuBase> menu, EMenuTransitionDetails transitionDetails);
    /// Leaves waiting commands alone.
    void CloseAll(bool ignoreRoot, bool ignoreAsyncPopups, bool ignoreErrorPopups);
    /// Also drops the waiting commands of that kind, except those of asynchronous pop-ups.
    void CloseAll(EMenuKind menuKind);
    void OnClickedBackground();

    Ref<UIMenuBase> TopmostMenuIncludingAsync() const;
    Ref<UIMenuBase> TopmostMenuWithoutAsync() const;
    Ref<UIMenuBase> BottommostMenu() const;
    Ref<UIMenuBase> FindTopmostInStack(EMenuKind menuKind) const;
    Ref<UIMenuBase> ActiveRootMenu() const;
    Ref<UIMenuBase> ActiveSideMenu() const { return FindTopmostInStack(EMenuKind::SideMenu); }
    Ref<UIMenuBase> TopmostActiveSubMenu() const { return FindTopmostInStack(EMenuKind::SubMenu); }
    Ref<UIMenuBase> ActiveErrorPopup() const { return FindTopmostInStack(EMenuKind::ErrorPopup); }
    Ref<UIMenuBase> ActiveAsyncPopup() const { return FindTopmostInStack(EMenuKind::AsyncPopup); }
    Ref<UIMenuBase> ActiveTooltip() const { return FindTopmostInStack(EMenuKind::Tooltip); }
    /// An error pop-up that is showing or shown, or else the topmost ordinary one.
    Ref<UIMenuBase> ActivePopup() const;
    /// The topmost menu of the stack that hears the back key, asynchronous pop-ups included.
    Ref<UIMenuBase> BackKeyMenu() const;

    // A type matches only the menus of exactly that class.
    Ref<UIMenuBase> Find(const TypeInfo& menuType) const;
    Ref<UIMenuBase> FindTopmostInStack(const TypeInfo& menuType) const;
    bool IsInForeground(const TypeInfo& menuType) const;
    /// Anywhere in the stack.
    bool IsInBackground(const TypeInfo& menuType) const;
    bool IsActive(const TypeInfo& menuType, bool alsoIfInBackground) const;
    EMenuVisibility GetVisibility(const TypeInfo& menuType) const;

    bool IsNext(const UIMenuBase& menu) const;
    /// Side menus and asynchronous pop-ups hide nothing.
    bool IsAnythingHidingRootMenu() const;
    bool WillAnythingHideRootMenu() const;
    bool IsAnyStackedMenuInTransition() const;

    /// Bottom first.
    const std::vector<Ref<UIMenuBase>>& GetMenuStack() const { return _MenuStack; }

private:
    using CommandQueue = std::deque<Shared<IShowMenuCommand>>;

    static void OnApplicationStart();
    static void OnSceneUnloaded();

    void WhenCreated() override;
    void WhenUpdated() override;
    void WhenQuitting() override;
    void OnPlayerStateChanged(const PlayerStateChangedEvent& event);
    void OnSceneUnloadedInternal();

    void UnstackClosedMenus();
    void RestoreBackgroundMenus();
    void DoNextShow();
    void UpdateBackground() const;
    void UpdateClickCatcher() const;
    void CloseOverlayMenuLogic() const;

    void ShowFirstOf(CommandQueue& queue);
    /// False when the command has to wait.
    bool DoShow(const IShowMenuCommand& command);
    /// Starts hiding whatever a menu of that kind replaces or covers; true when nothing is in its way.
    bool MakeRoomFor(EMenuKind menuKind);
    bool HideAndWait(Ref<UIMenuBase> menu, EMenuTransitionDetails transitionDetails);
    void CloseTopDown(const std::function<bool(EMenuKind)>& shouldClose);

    void AddToStack(UIMenuBase& menu);
    void RemoveFromStack(const UIMenuBase& menu);
    void SetSortingOrders() const;
    Ref<UIMenuBase> NextMenu() const;

    /// In the order of creation.
    std::vector<Ref<UIMenuBase>> _MenusInScene;
    /// Bottom first. Suspended menus stay in it, and closed ones until they are on top.
    std::vector<Ref<UIMenuBase>> _MenuStack;
    Shared<IShowMenuCommand> _NextMenu;
    CommandQueue _QueuedPopups;
    CommandQueue _QueuedAsyncPopups;
};

} // namespace Vantreel
