/*
 * Answers questions about the stack, the registered menus and the waiting commands without
 * changing them. Most searches share one helper, which runs backwards over the stack for the
 * topmost match or forwards over the registered menus for the earliest created. Nothing is cached,
 * so an answer can change within a frame as the manager adds and removes menus.
 */
#include "ui/menus/UIMenuBase.h"
#include "ui/menus/stack/ShowMenuCommand.h"
#include "ui/menus/stack/UIManagerInternal.h"

namespace Vantreel {
namespace {

// Skips null entries, so a test may dereference its menu without checking it.
template <class Menus, class Test>
Ref<UIMenuBase> FirstOf(const Menus& menus, Test test) {
    for (const Ref<UIMenuBase>& menu : menus) {
        if (menu && test(menu)) {
            return menu;
        }
    }
    return nullptr;
}

template <class Test>
Ref<UIMenuBase> TopmostOf(const std::vector<Ref<UIMenuBase>>& stack, Test test) {
    return FirstOf(stack | std::views::reverse, test);
}

// Compares addresses, which relies on each class having a single `TypeInfo` object.
bool IsExactly(Ref<UIMenuBase> menu, const TypeInfo& type) {
    return menu && &menu->GetType() == &type;
}

bool HidesRootMenu(Ref<UIMenuBase> menu) {
    using enum EMenuKind;
    // Kinds that are not excluded here, such as tooltips and error pop-ups, count as hiding the
    // root.
    return menu && menu->MenuKind != RootMenu && menu->MenuKind != SideMenu && menu->MenuKind != AsyncPopup;
}

} // namespace

// Can be null although the stack is not empty, since a null last entry is returned as it is.
Ref<UIMenuBase> UIManagerInternal::TopmostMenuIncludingAsync() const {
    return _MenuStack.empty() ? nullptr : _MenuStack.back();
}

Ref<UIMenuBase> UIManagerInternal::TopmostMenuWithoutAsync() const {
    return TopmostOf(_MenuStack, [](Ref<UIMenuBase> menu) { return menu->MenuKind != EMenuKind::AsyncPopup; });
}

Ref<UIMenuBase> UIManagerInternal::BottommostMenu() const {
    return _MenuStack.empty() ? nullptr : _MenuStack.front();
}

Ref<UIMenuBase> UIManagerInternal::FindTopmostInStack(EMenuKind menuKind) const {
    return TopmostOf(_MenuStack, [&](Ref<UIMenuBase> menu) { return menu->MenuKind == menuKind; });
}

// Looking at the bottom is enough, because `MakeRoomFor` admits a root only to an empty stack and
// later menus go above it.
Ref<UIMenuBase> UIManagerInternal::ActiveRootMenu() const {
    const Ref<UIMenuBase> bottom = BottommostMenu();
    return bottom && bottom->MenuKind == EMenuKind::RootMenu ? bottom : nullptr;
}

Ref<UIMenuBase> UIManagerInternal::ActivePopup() const {
    const Ref<UIMenuBase> error = ActiveErrorPopup();
    // An error pop-up that is hiding no longer counts, so an ordinary one takes over before the
    // error has left the stack.
    return error && error->ShowingOrShown() ? error : FindTopmostInStack(EMenuKind::Popup);
}

Ref<UIMenuBase> UIManagerInternal::BackKeyMenu() const {
    return TopmostOf(_MenuStack, [](Ref<UIMenuBase> menu) { return menu->HearsBackKey(); });
}

Ref<UIMenuBase> UIManagerInternal::Find(const TypeInfo& menuType) const {
    return FirstOf(_MenusInScene, [&](Ref<UIMenuBase> menu) { return IsExactly(menu, menuType); });
}

Ref<UIMenuBase> UIManagerInternal::FindTopmostInStack(const TypeInfo& menuType) const {
    return TopmostOf(_MenuStack, [&](Ref<UIMenuBase> menu) { return IsExactly(menu, menuType); });
}

bool UIManagerInternal::IsInForeground(const TypeInfo& menuType) const {
    // Two classes can be in the foreground at once: an asynchronous pop-up on top and the menu
    // directly beneath it.
    return IsExactly(TopmostMenuIncludingAsync(), menuType) || IsExactly(TopmostMenuWithoutAsync(), menuType);
}

bool UIManagerInternal::IsInBackground(const TypeInfo& menuType) const {
    return FindTopmostInStack(menuType) != nullptr;
}

bool UIManagerInternal::IsActive(const TypeInfo& menuType, bool alsoIfInBackground) const {
    return IsInForeground(menuType) || (alsoIfInBackground && IsInBackground(menuType));
}

EMenuVisibility UIManagerInternal::GetVisibility(const TypeInfo& menuType) const {
    const Ref<UIMenuBase> menu = Find(menuType);
    // A class without a registered menu reads as hidden.
    return menu ? menu->Visibility() : EMenuVisibility::Hidden;
}

Ref<UIMenuBase> UIManagerInternal::NextMenu() const {
    return _NextMenu ? _NextMenu->GetMenu() : nullptr;
}

bool UIManagerInternal::IsNext(const UIMenuBase& menu) const {
    return NextMenu() == &menu;
}

bool UIManagerInternal::IsAnythingHidingRootMenu() const {
    return std::ranges::any_of(_MenuStack, HidesRootMenu);
}

bool UIManagerInternal::WillAnythingHideRootMenu() const {
    // The queue needs no look at its menus, since `Show` puts only ordinary pop-ups there and that
    // kind hides the root.
    return HidesRootMenu(NextMenu()) || !_QueuedPopups.empty();
}

bool UIManagerInternal::IsAnyStackedMenuInTransition() const {
    return std::ranges::any_of(_MenuStack, [](Ref<UIMenuBase> menu) { return menu && menu->IsTransitioning(); });
}

} // namespace Vantreel
