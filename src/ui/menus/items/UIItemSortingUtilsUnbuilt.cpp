/*
 * Weak definitions of the item sorting functions, which give way when the linker also finds
 * ordinary ones. Each first reports its own name through `NotBuiltYet`.
 */
#include "ui/menus/items/UIItemSortingUtils.h"

namespace Vantreel {

[[gnu::weak]] auto UIItemSortingUtils::GetSortKey(const BaseGameItem&) -> int {
    NotBuiltYet("UIItemSortingUtils::GetSortKey");
    return {};
}

[[gnu::weak]] auto UIItemSortingUtils::SortInventoryItems(Items&) -> Items& {
    NotBuiltYet("UIItemSortingUtils::SortInventoryItems");
    // A reference has no default value to return, so this throws where the functions that return
    // by value give zero or an empty list.
    throw InvalidOperationError("UIItemSortingUtils::SortInventoryItems has nothing to give yet");
}

[[gnu::weak]] auto UIItemSortingUtils::SortInventoryItems(const std::vector<Ref<GameItemConfig>>&)
    -> std::vector<Ref<GameItemConfig>> {
    NotBuiltYet("UIItemSortingUtils::SortInventoryItems");
    return {};
}

[[gnu::weak]] auto UIItemSortingUtils::SortByConfigs(Items&, const std::vector<WeakAssetReference>&) -> Items& {
    NotBuiltYet("UIItemSortingUtils::SortByConfigs");
    // Throws for the same reason: the signature promises a reference to a list.
    throw InvalidOperationError("UIItemSortingUtils::SortByConfigs has nothing to give yet");
}

[[gnu::weak]] auto UIItemSortingUtils::ConfigToListIndex(const std::vector<WeakAssetReference>&, Ref<GameItemConfig>)
    -> int {
    NotBuiltYet("UIItemSortingUtils::ConfigToListIndex");
    return {};
}

} // namespace Vantreel
