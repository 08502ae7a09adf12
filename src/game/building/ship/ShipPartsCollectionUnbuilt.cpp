/*
 * Weak fallbacks for `ShipPartsCollection` that report the called method through `NotBuiltYet`;
 * ordinary definitions replace them at link time.
 */
#pragma clang diagnostic ignored "-Wunused-private-field"
#include "game/building/ship/ShipPartsCollection.h"

namespace Vantreel {

REFLECT(ShipPartsCollection, type) {}

[[gnu::weak]] auto ShipPartsCollection::Instance() -> Ref<ShipPartsCollection> {
    NotBuiltYet("ShipPartsCollection::Instance");
    return {};
}

[[gnu::weak]] auto ShipPartsCollection::GetConfig(const WeakAssetReference&) const -> Ref<GameItemConfig> {
    NotBuiltYet("ShipPartsCollection::GetConfig");
    return {};
}

// Returns false, so the inline `IsHull` is false as well. The overload for two references is
// defined in the header and is unaffected.
[[gnu::weak]] auto ShipPartsCollection::IsEqualToShipPart(Ref<BaseGameItemConfig>, const WeakAssetReference&) const
    -> bool {
    NotBuiltYet("ShipPartsCollection::IsEqualToShipPart");
    return {};
}

[[gnu::weak]] void ShipPartsCollection::WhenCreated() {
    NotBuiltYet("ShipPartsCollection::WhenCreated");
}

} // namespace Vantreel
