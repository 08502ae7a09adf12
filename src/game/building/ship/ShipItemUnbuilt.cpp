#pragma clang diagnostic ignored "-Wunused-private-field"
#include "game/building/ship/ShipItem.h"

namespace Vantreel {

REFLECT(ShipItem, type) {}

[[gnu::weak]] auto ShipItem::ItemConfig() const -> Ref<GameItemConfig> {
    NotBuiltYet("ShipItem::ItemConfig");
    return {};
}

[[gnu::weak]] void ShipItem::WhenUpdated() {
    NotBuiltYet("ShipItem::WhenUpdated");
}

[[gnu::weak]] void ShipItem::Refresh() {
    NotBuiltYet("ShipItem::Refresh");
}

[[gnu::weak]] void ShipItem::TryInitialize() {
    NotBuiltYet("ShipItem::TryInitialize");
}

REFLECT(ShipItemLevelConnector, type) {}

[[gnu::weak]] void ShipItemLevelConnector::WhenUpdated() {
    NotBuiltYet("ShipItemLevelConnector::WhenUpdated");
}

} // namespace Vantreel
