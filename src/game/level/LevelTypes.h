#pragma once

#include "framework/Vantreel.h"

namespace Vantreel {

/// The views of a level that walkers can have. An obstacle names those in which it stands in the way.
ENUM(ELevelLayer, Default, WithoutBarricades, Player, Count);
FLAGS(ELevelLayerMask, None = 0, Default = 1, WithoutBarricades = 2, Player = 4, All = 7);

ENUM(EPlacementFailReason, None, PositionBlocked, InvalidatesZombiePath, OperationAreaBlocked);

inline constexpr std::array AllLevelLayers{ELevelLayer::Default, ELevelLayer::WithoutBarricades, ELevelLayer::Player};

/// Level cells along one edge of a placement cell.
inline constexpr int PlacementScaleFactor = 3;

constexpr int PlacementCellsFor(int levelCells) {
    return (levelCells + PlacementScaleFactor - 1) / PlacementScaleFactor;
}

constexpr bool HasLayer(ELevelLayerMask mask, ELevelLayer layer) {
    return (ToInt(mask) & (1 << ToInt(layer))) != 0;
}

/// One `T` for each layer.
template <class T>
struct PerLayer : std::array<T, AllLevelLayers.size()> {
    T& operator[](ELevelLayer layer) { return this->at(ToInt(layer)); }
    const T& operator[](ELevelLayer layer) const { return this->at(ToInt(layer)); }
};

} // namespace Vantreel
