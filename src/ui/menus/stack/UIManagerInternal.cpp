/*
 * Runs the menu stack. Show requests wait in one slot for the next menu or in two pop-up queues,
 * and each frame takes closed menus off, restores an uncovered one, tries the waiting commands and
 * then places the backgrounds. Where a menu must make room, it is asked to hide and the command is
 * tried again in later frames until nothing in the stack is in transition. The position in the
 * stack gives the canvas order, so adding or removing a menu renumbers the rest.
 */
#include "ui/menus/stack/UIManagerInternal.h"

#include "framework/core/DontDestroyOnLoad.h"
#include "framework/core/Globals.h"
#include "framework/core/Hooks.h"
#include "framework/signals/Signal.h"
#include "game/session/InputController.h"
#include "metagame/profile/PlayerState.h"
#include "ui/menus/UIMenuBase.h"
#include "ui/menus/stack/MenuBackgrounds.h"
#include "ui/menus/stack/ShowMenuCommand.h"
#include "ui/menus/stack/UIBackgroundEventHandler.h"

namespace Vantreel {
namespace {

// The gap leaves room for a background just behind each menu: above the base of 1000, the first
// two menus get 1010 and 1020, and the background of the second gets 1019.
constexpr int CanvasOrderStep = 10;
// Closed menus beyond this number stay in the stack until the next frame.
constexpr int MaxUnstackedPerFrame = 64;

// A suspended menu is hidden too, so only the transition details tell a closed menu from one that
// has to come back.
bool IsClosed(Ref<UIMenuBase> menu) {
    return menu && menu->TransitionDetails() == EMenuTransitionDetails::Closing &&
           menu->Visibility() == EMenuVisibility::Hidden;
}

// Compares the menus alone, so a waiting command with a different model still counts as the same
// request.
bool IsQueued(Ref<UIMenuBase> menu, const std::deque<Shared<IShowMenuCommand>>& queue) {
    return std::ranges::any_of(queue, [&](const auto& command) { return command->GetMenu() == menu; });
}

int OrderBehind(const UIMenuBase& menu) {
    return menu.CanvasOrder() - 1;
}

template <class Layer>
void DarkenBehind(Ref<UIMenuBase> menu) {
    const bool isVisible = menu && menu->DarkenedBackground();
    Layer::Set(isVisible, isVisible ? OrderBehind(*menu) : 0);
}

} // namespace

REFLECT(UIManagerInternal, type) {}

GLOBAL(UIManagerInternal, "", GlobalAttribute::EFallback::CreateDefault);
HOOK(ApplicationStartMethod, UIManagerInternal::OnApplicationStart);
HOOK(SceneUnloaded, UIManagerInternal::OnSceneUnloaded);

Ref<UIManagerInternal> UIManagerInternal::Instance() {
    return Globals<UIManagerInternal>::Instance();
}

bool UIManagerInternal::IsInstantiated() {
    return Globals<UIManagerInternal>::IsInstantiated();
}

void UIManagerInternal::OnApplicationStart() {
    Globals<UIManagerInternal>::Create();
}

void UIManagerInternal::OnSceneUnloaded() {
    if (IsInstantiated()) {
        Instance()->OnSceneUnloadedInternal();
    }
}

void UIManagerInternal::OnSceneUnloadedInternal() {
    std::erase(_MenusInScene, nullptr);
    std::erase(_MenuStack, nullptr);
    // A waiting menu outlives the unload only if it has this component. The pop-up queues need no
    // such step, since `DoShow` reports a command without a menu as done and it is then dropped.
    if (const Ref<UIMenuBase> next = NextMenu(); !next || !next->GetComponent<IDontDestroyOnLoad>()) {
        _NextMenu = nullptr;
    }
}

void UIManagerInternal::WhenCreated() {
    // This ends with the first level; menus that must follow the profile subscribe for themselves.
    Signal<PlayerStateChangedEvent>::Event += {this, &Self::OnPlayerStateChanged};
}

// The order matters. Closed menus leave first, so that a suspended one beneath them becomes the
// top and can be restored, and the backgrounds come after the shows so that they fit the stack of
// this same frame.
void UIManagerInternal::WhenUpdated() {
    UnstackClosedMenus();
    RestoreBackgroundMenus();
    DoNextShow();
    UpdateBackground();
    CloseOverlayMenuLogic();
}

void UIManagerInternal::WhenQuitting() {
    Destroy(GetSceneObject());
}

void UIManagerInternal::OnPlayerStateChanged(const PlayerStateChangedEvent&) {
    if (const Ref<UIMenuBase> menu = TopmostMenuWithoutAsync()) {
        menu->OnPlayerStateChangedFromManager();
    }
}

void UIManagerInternal::OnClickedBackground() {
    if (const Ref<UIMenuBase> menu = TopmostMenuWithoutAsync()) {
        menu->OnClickedBackgroundFromManager();
    }
}

void UIManagerInternal::RegisterFromMenu(UIMenuBase& menu) {
    _MenusInScene.emplace_back(menu);
}

void UIManagerInternal::UnregisterFromMenu(UIMenuBase& menu) {
    RemoveFromStack(menu);
    std::erase(_MenusInScene, &menu);
}

// Only files the command; `DoNextShow` runs it from the frame update.
void UIManagerInternal::Show(Shared<IShowMenuCommand> command) {
    const Ref<UIMenuBase> menu = command ? command->GetMenu() : nullptr;
    if (!menu) {
        return;
    }

    // Unless the menu may queue more than once, a request is dropped while that menu is active or
    // already waiting. Two quick requests for one pop-up therefore leave a single command, the
    // first.
    const auto enqueue = [&](CommandQueue& queue, Ref<UIMenuBase> active) {
        if (menu->CanQueueMultiple || (menu != active && !IsQueued(menu, queue))) {
            queue.push_back(command);
        }
    };
    if (menu->MenuKind == EMenuKind::AsyncPopup) {
        enqueue(_QueuedAsyncPopups, ActiveAsyncPopup());
    } else if (menu->MenuKind == EMenuKind::Popup) {
        enqueue(_QueuedPopups, ActivePopup());
    } else {
        _NextMenu = command;
    }
}

void UIManagerInternal::Close(Ref<UIMenuBase> menu) {
    if (!menu) {
        return;
    }
    // With no transition to wait for, a hidden menu leaves the stack at once, even a suspended
    // one. A shown menu stays in it until it is hidden and `UnstackClosedMenus` finds it.
    if (menu->Visibility() == EMenuVisibility::Hidden) {
        RemoveFromStack(*menu);
        return;
    }
    Hide(menu, EMenuTransitionDetails::Closing);
    // The recursion ends after one step: the inner call finds that the tooltip is its own `menu`,
    // and without a tooltip it returns at the null check.
    if (const Ref<UIMenuBase> tooltip = ActiveTooltip(); tooltip != menu) {
        Close(tooltip);
    }
}

// Acts only on a fully shown menu. A call in mid-transition is dropped rather than remembered, so
// waiting commands ask again on each try.
void UIManagerInternal::Hide(Ref<UIMenuBase> menu, EMenuTransitionDetails transitionDetails) {
    if (menu && menu->Visibility() == EMenuVisibility::Shown) {
        menu->OnHideFromManager(transitionDetails);
    }
}

void UIManagerInternal::CloseAll(bool ignoreRoot, bool ignoreAsyncPopups, bool ignoreErrorPopups) {
    CloseTopDown([&](EMenuKind kind) {
        return !(ignoreRoot && kind == EMenuKind::RootMenu) && !(ignoreAsyncPopups && kind == EMenuKind::AsyncPopup) &&
               !(ignoreErrorPopups && kind == EMenuKind::ErrorPopup);
    });
}

void UIManagerInternal::CloseAll(EMenuKind menuKind) {
    CloseTopDown([&](EMenuKind kind) { return kind == menuKind; });
    if (menuKind == EMenuKind::Popup) {
        _QueuedPopups.clear();
    }
    if (const Ref<UIMenuBase> next = NextMenu(); next && next->MenuKind == menuKind) {
        _NextMenu = nullptr;
    }
}

void UIManagerInternal::CloseTopDown(const std::function<bool(EMenuKind)>& shouldClose) {
    // Iterates over a copy, because `Close` erases a hidden menu from the stack at once and would
    // invalidate the iterators.
    const std::vector<Ref<UIMenuBase>> menus = _MenuStack;
    for (const Ref<UIMenuBase>& menu : menus | std::views::reverse) {
        if (menu && shouldClose(menu->MenuKind)) {
            Close(menu);
        }
    }
}

void UIManagerInternal::UnstackClosedMenus() {
    // Only this check can remove a closed asynchronous pop-up. The loop below looks past that
    // kind, so it can also take closed menus from under an asynchronous pop-up that is still open.
    if (const Ref<UIMenuBase> top = TopmostMenuIncludingAsync(); IsClosed(top)) {
        RemoveFromStack(*top);
    }
    for (int count = 0; count < MaxUnstackedPerFrame && IsClosed(TopmostMenuWithoutAsync()); ++count) {
        RemoveFromStack(*TopmostMenuWithoutAsync());
    }
}

void UIManagerInternal::RestoreBackgroundMenus() {
    const Ref<UIMenuBase> top = TopmostMenuWithoutAsync();
    // A waiting next menu holds the restore back, so that the old menu does not start to appear
    // just when it would have to make room.
    if (_NextMenu || !top || top->Visibility() != EMenuVisibility::Hidden) {
        return;
    }
    const Shared<IShowMenuCommand> restoreTop = top->GetRestoreShowCommand();
    // A sub menu suspends the root and the side menu together, so both must return together.
    // Restoring only the top would leave the root hidden beneath the side menu.
    if (const Ref<UIMenuBase> root = ActiveRootMenu(); root && restoreTop->GetMenu() == ActiveSideMenu()) {
        root->GetRestoreShowCommand()->Show(EMenuTransitionDetails::RestoringFromBackground);
    }
    restoreTop->Show(EMenuTransitionDetails::RestoringFromBackground);
}

// A menu's hooks may file or drop commands while one runs, so each is held for the call and only that one is removed.
void UIManagerInternal::DoNextShow() {
    if (const Shared<IShowMenuCommand> command = _NextMenu; command && DoShow(*command) && _NextMenu == command) {
        _NextMenu = nullptr;
    }
    // Ordinary pop-ups wait until no next menu is left, while asynchronous ones get their try in
    // any case.
    if (!_NextMenu) {
        ShowFirstOf(_QueuedPopups);
    }
    ShowFirstOf(_QueuedAsyncPopups);
}

// The front command blocks those behind it until `DoShow` accepts it, which keeps the pop-ups in
// the order of their requests.
void UIManagerInternal::ShowFirstOf(CommandQueue& queue) {
    if (queue.empty()) {
        return;
    }
    if (const Shared<IShowMenuCommand> command = queue.front(); DoShow(*command)) {
        std::erase(queue, command);
    }
}

// True means that the command is finished with and can be dropped, which includes a menu that is
// gone or already on its way in.
bool UIManagerInternal::DoShow(const IShowMenuCommand& command) {
    const Ref<UIMenuBase> menu = command.GetMenu();
    if (!menu) {
        return true;
    }

    const EMenuKind kind = menu->MenuKind;
    // An error pop-up that is showing or shown counts as the active pop-up, so it holds ordinary
    // ones back as well.
    if ((kind == EMenuKind::AsyncPopup && ActiveAsyncPopup()) || (kind == EMenuKind::Popup && ActivePopup())) {
        return false;
    }
    if (kind == EMenuKind::Tooltip) {
        // If the old tooltip needs time to hide, the transition check below makes the new one wait
        // for it.
        Close(ActiveTooltip());
    }

    if (menu->Visibility() == EMenuVisibility::Showing || menu->Visibility() == EMenuVisibility::Shown) {
        return true;
    }
    if (menu->Visibility() == EMenuVisibility::Hiding || IsAnyStackedMenuInTransition()) {
        return false;
    }

    // A suspended menu may still stand lower in the stack. Taking it out first prevents a second
    // entry and keeps `MakeRoomFor` from treating the menu as an obstacle to itself.
    RemoveFromStack(*menu);
    if (!MakeRoomFor(kind)) {
        return false;
    }
    command.Show(EMenuTransitionDetails::Opening);
    AddToStack(*menu);
    return true;
}

bool UIManagerInternal::MakeRoomFor(EMenuKind menuKind) {
    if (menuKind == EMenuKind::SideMenu && ActiveSideMenu()) {
        Close(ActiveSideMenu());
        return false;
    }
    if (menuKind == EMenuKind::RootMenu && !_MenuStack.empty()) {
        // The spared pop-ups still keep the stack from being empty, so the new root waits until
        // they have gone too.
        CloseAll(/*ignoreRoot=*/false, /*ignoreAsyncPopups=*/true, /*ignoreErrorPopups=*/true);
        return false;
    }
    bool mustWait = false;
    if (menuKind == EMenuKind::SubMenu) {
        for (const Ref<UIMenuBase>& covered : {ActiveRootMenu(), ActiveSideMenu(), TopmostActiveSubMenu()}) {
            // The call stands on the right of `|=`, so it runs for all three menus and their hides
            // overlap. Over a shown root, the first try suspends it and fails; a later one finds
            // it hidden and passes.
            mustWait |= HideAndWait(covered, EMenuTransitionDetails::SuspendingToBackground);
        }
    }
    return !mustWait;
}

bool UIManagerInternal::HideAndWait(Ref<UIMenuBase> menu, EMenuTransitionDetails transitionDetails) {
    if (!menu || menu->Visibility() == EMenuVisibility::Hidden) {
        return false;
    }
    Hide(menu, transitionDetails);
    return true;
}

void UIManagerInternal::AddToStack(UIMenuBase& menu) {
    const Ref<UIMenuBase> top = TopmostMenuIncludingAsync();
    // A sub menu slips in beneath a pop-up on top. With a root at 1010 and a pop-up at 1020, the
    // sub menu takes 1020 and the pop-up moves up to 1030.
    const bool goesBelowTop = menu.MenuKind == EMenuKind::SubMenu && top &&
                              (top->MenuKind == EMenuKind::Popup || top->MenuKind == EMenuKind::AsyncPopup);
    _MenuStack.emplace(goesBelowTop ? _MenuStack.end() - 1 : _MenuStack.end(), menu);
    SetSortingOrders();
}

void UIManagerInternal::RemoveFromStack(const UIMenuBase& menu) {
    std::erase(_MenuStack, &menu);
    SetSortingOrders();
}

void UIManagerInternal::SetSortingOrders() const {
    int order = LowestSubMenuCanvasSortOrder;
    for (const Ref<UIMenuBase>& menu : _MenuStack) {
        order += CanvasOrderStep;
        if (menu) {
            menu->SetCanvasOrder(order);
        }
    }
}

void UIManagerInternal::UpdateBackground() const {
    const Ref<UIMenuBase> popup = ActivePopup();
    const Ref<UIMenuBase> subMenu = TopmostActiveSubMenu();

    const bool isBlurred = (popup && popup->BlurredScreenshot()) || (subMenu && subMenu->BlurredScreenshot());
    UIBlurredBackground::Set(isBlurred, isBlurred ? LowestSubMenuCanvasSortOrder : 0);
    UpdateClickCatcher();
    DarkenBehind<UISubMenuDarkenedBackground>(subMenu);
    DarkenBehind<UIPopupDarkenedBackground>(popup);
}

void UIManagerInternal::UpdateClickCatcher() const {
    const auto wantsCatcher = [](Ref<UIMenuBase> menu) { return menu && menu->HasBackgroundEventHandler(); };

    // There is one catcher for all menus, so the first of tooltip, pop-up and sub menu that wants
    // it decides. Only the tooltip lets events through.
    if (const Ref<UIMenuBase> tooltip = ActiveTooltip(); wantsCatcher(tooltip)) {
        UIBackgroundEventHandler::Set(true, OrderBehind(*tooltip), true, tooltip->CloseMenuOnOutsideClick());
    } else if (const Ref<UIMenuBase> popup = ActivePopup(); wantsCatcher(popup)) {
        UIBackgroundEventHandler::Set(true, OrderBehind(*popup), false, popup->CloseMenuOnOutsideClick());
    } else if (const Ref<UIMenuBase> subMenu = TopmostActiveSubMenu(); wantsCatcher(subMenu)) {
        // A sub menu that covers the screen has the catcher right behind it, above the menus it
        // covers. Otherwise the catcher drops to -1000, below the whole stack, and catches only
        // what the stacked menus leave.
        const bool coversScreen = subMenu->DarkenedBackground() || subMenu->BlurredScreenshot();
        const int order = coversScreen ? OrderBehind(*subMenu) : LowestCanvasSortOrder;
        UIBackgroundEventHandler::Set(true, order, false, subMenu->CloseMenuOnOutsideClick());
    } else {
        UIBackgroundEventHandler::Set(false, 0, true, true);
    }
}

void UIManagerInternal::CloseOverlayMenuLogic() const {
    // `UpdateClickCatcher` has no case for side menus, so the tap is read from the input directly.
    const Ref<UIMenuBase> sideMenu = ActiveSideMenu();
    if (sideMenu && sideMenu->CloseMenuOnOutsideClick() &&
        InputController::CurrentInput().InputGesture == InputController::EInputGestures::Tap) {
        sideMenu->Close();
    }
}

} // namespace Vantreel
