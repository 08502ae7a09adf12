/*
 * Gives the operations of the card collection weak definitions, which call NotBuiltYet with their
 * own name and return an empty value where one is due. An ordinary definition of the same method
 * replaces the weak one at link time, without a change to the callers. The lifecycle methods at
 * the end are ordinary and only call the base.
 */
#include "ui/shop/GachaCardOverview.h"

namespace Vantreel {

REFLECT(GachaCardOverview, type) {}

[[gnu::weak]] void GachaCardOverview::Clean() {
    NotBuiltYet("GachaCardOverview::Clean");
}

[[gnu::weak]] auto GachaCardOverview::GetItemListIndexByType(EItemType) -> int {
    NotBuiltYet("GachaCardOverview::GetItemListIndexByType");
    // Empty braces make this 0, which is also the index of a first list.
    return {};
}

[[gnu::weak]] auto GachaCardOverview::GetCardUIListByType(ECardListType) const -> Ref<UIList> {
    NotBuiltYet("GachaCardOverview::GetCardUIListByType");
    // An empty reference, so the result has to be checked before use.
    return {};
}

[[gnu::weak]] auto GachaCardOverview::FindFirstGachaItemListElement(const GameItemConfigIdentifier&) const
    -> Ref<GachaItemCardElement> {
    NotBuiltYet("GachaCardOverview::FindFirstGachaItemListElement");
    return {};
}

[[gnu::weak]] void GachaCardOverview::LockAllCardsExcept(const GameItemConfigIdentifier&) {
    NotBuiltYet("GachaCardOverview::LockAllCardsExcept");
}

[[gnu::weak]] void GachaCardOverview::UnlockAllCards() {
    NotBuiltYet("GachaCardOverview::UnlockAllCards");
}

[[gnu::weak]] auto GachaCardOverview::DoUpgradableCardsExistOutsideScreen() const -> bool {
    NotBuiltYet("GachaCardOverview::DoUpgradableCardsExistOutsideScreen");
    // Empty braces make this false.
    return {};
}

[[gnu::weak]] void GachaCardOverview::SortCardsPrevious() {
    NotBuiltYet("GachaCardOverview::SortCardsPrevious");
}

[[gnu::weak]] void GachaCardOverview::SortCardsNext() {
    NotBuiltYet("GachaCardOverview::SortCardsNext");
}

[[gnu::weak]] void GachaCardOverview::OnScrollBarValueChanged() {
    NotBuiltYet("GachaCardOverview::OnScrollBarValueChanged");
}

// Not weak, unlike the methods above, so a second definition would clash when linking.
void GachaCardOverview::WhenCreated() {
    Super::WhenCreated();
}

void GachaCardOverview::WhenDestroyed() {
    Super::WhenDestroyed();
}

void GachaCardOverview::OnShowing() {
    Super::OnShowing();
}

} // namespace Vantreel
