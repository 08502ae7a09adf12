/*
 * Registers the resource bar, its currency element and a pair type for reflection, and defines the
 * methods of the first two. The weak ones hand their names to NotBuiltYet and, where a value is
 * due, return an empty one. The lifecycle methods are strong and only forward to Super, so a
 * second strong definition of one of them would clash at link time.
 */
#include "ui/shop/ResourceBar.h"

namespace Vantreel {

REFLECT(ResourceBarValuesToShowPair, type) {}

REFLECT(ResourceBar, type) {}

REFLECT(ResourceBarCurrencyElement, type) {}

[[gnu::weak]] void ResourceBar::LockItemRefresh(Ref<BaseGameItemConfig>, int) {
    NotBuiltYet("ResourceBar::LockItemRefresh");
}

[[gnu::weak]] void ResourceBar::UnlockItemRefresh(Ref<BaseGameItemConfig>) {
    NotBuiltYet("ResourceBar::UnlockItemRefresh");
}

[[gnu::weak]] void ResourceBar::UnlockAllItemRefresh() {
    NotBuiltYet("ResourceBar::UnlockAllItemRefresh");
}

[[gnu::weak]] auto ResourceBar::GetLockedItemAmount(const BaseGameItemConfig*, int&) -> bool {
    NotBuiltYet("ResourceBar::GetLockedItemAmount");
    // False, and the int reference is not written: a caller that ignores the result reads whatever
    // it passed in.
    return {};
}

[[gnu::weak]] void ResourceBar::RefreshSnapshot(const BaseGameItemConfig*, int) {
    NotBuiltYet("ResourceBar::RefreshSnapshot");
}

[[gnu::weak]] auto ResourceBar::GetItemAmount(const BaseGameItemConfig*, int&) -> bool {
    NotBuiltYet("ResourceBar::GetItemAmount");
    // As in GetLockedItemAmount, the result is false and the caller's int stays as it was.
    return {};
}

[[gnu::weak]] void ResourceBar::Show(EResourcesToShow) {
    NotBuiltYet("ResourceBar::Show");
}

[[gnu::weak]] void ResourceBar::CloseMenu() {
    NotBuiltYet("ResourceBar::CloseMenu");
}

[[gnu::weak]] void ResourceBar::SetGlobalHidden(bool) {
    NotBuiltYet("ResourceBar::SetGlobalHidden");
}

[[gnu::weak]] auto ResourceBar::IsActive() const -> bool {
    NotBuiltYet("ResourceBar::IsActive");
    // A value-initialised bool is false, so the bar reads as not active.
    return {};
}

[[gnu::weak]] void ResourceBar::Refresh(bool) {
    NotBuiltYet("ResourceBar::Refresh");
}

[[gnu::weak]] auto ResourceBar::GetCurrencyProductId(EResource) const -> std::string {
    NotBuiltYet("ResourceBar::GetCurrencyProductId");
    return {};
}

[[gnu::weak]] void ResourceBar::SetInteractable(bool) {
    NotBuiltYet("ResourceBar::SetInteractable");
}

// Takes by const reference the type that Show takes by value; a replacement must keep each form to
// match its declaration.
[[gnu::weak]] void ResourceBar::SetModel(const EResourcesToShow&) {
    NotBuiltYet("ResourceBar::SetModel");
}

// Creation, destruction and hiding go straight to the base. Without the Super call the base's part
// of that step would not run.
void ResourceBar::WhenCreated() {
    Super::WhenCreated();
}

void ResourceBar::WhenDestroyed() {
    Super::WhenDestroyed();
}

void ResourceBar::OnHidden() {
    Super::OnHidden();
}

[[gnu::weak]] void ResourceBarCurrencyElement::EXTERN_OnTriggerTooltip() {
    NotBuiltYet("ResourceBarCurrencyElement::EXTERN_OnTriggerTooltip");
}

[[gnu::weak]] void ResourceBarCurrencyElement::OnPlusButtonClick() {
    NotBuiltYet("ResourceBarCurrencyElement::OnPlusButtonClick");
}

[[gnu::weak]] auto ResourceBarCurrencyElement::GetEffectForConfig(const BaseGameItemConfig*) -> WeakAssetReference {
    NotBuiltYet("ResourceBarCurrencyElement::GetEffectForConfig");
    return {};
}

[[gnu::weak]] void ResourceBarCurrencyElement::OnResourceSubstracted() {
    NotBuiltYet("ResourceBarCurrencyElement::OnResourceSubstracted");
}

[[gnu::weak]] auto ResourceBarCurrencyElement::ShownAmount() const -> int {
    NotBuiltYet("ResourceBarCurrencyElement::ShownAmount");
    // Gives 0, which a caller cannot tell from a real amount of zero.
    return {};
}

[[gnu::weak]] auto ResourceBarCurrencyElement::IsSpendEffectPlaying() const -> bool {
    NotBuiltYet("ResourceBarCurrencyElement::IsSpendEffectPlaying");
    return {};
}

// The element adds nothing of its own to being created, started, updated or disabled; the base
// handles all four.
void ResourceBarCurrencyElement::WhenCreated() {
    Super::WhenCreated();
}

void ResourceBarCurrencyElement::WhenStarted() {
    Super::WhenStarted();
}

void ResourceBarCurrencyElement::WhenUpdated() {
    Super::WhenUpdated();
}

void ResourceBarCurrencyElement::WhenDisabled() {
    Super::WhenDisabled();
}

[[gnu::weak]] void ResourceBarCurrencyElement::SetModel(const DataModel&) {
    NotBuiltYet("ResourceBarCurrencyElement::SetModel");
}

} // namespace Vantreel
