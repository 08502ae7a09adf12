#pragma once

#include "metagame/items/GameItemConfigIdentifier.h"

namespace Vantreel {

/// One place on an island.
struct IslandLocationConfig {
    REFLECTED_VALUE(IslandLocationConfig);
    JSON_RECORD(IslandLocationConfig);

    /// The names are also path values of the development requests.
    ENUM(ELocationType, Invalid, HordeSpawn, SideMission, PlayerCamp, EventHorde, Empty);

    ELocationType Type = ELocationType::Invalid;
    std::string LocationId;
    std::string LocationDebugName;
    int Order = -1;
    /// The model of a side mission or camp, in place of the island's own.
    WeakAssetReference SideMissionScene;
    /// Into the island's location models.
    int RepresentationPrefabIndex = 0;
    /// Relative to the island.
    Vector3 RelativePosition;
    float yRotation = 0;
    /// Relative to the location.
    Vector3 SpawnPosition;
    Vector3 ShipPosition;
    Vector2 PlayerSignPosition;
    bool PlayerSignReversedDirectionIslandView = false;
    Vector2 PlayerSignPositionInfoView;

    bool IsMissionSpawner() const { return Type == ELocationType::HordeSpawn || Type == ELocationType::SideMission; }
    bool IsPlayerCamp() const { return Type == ELocationType::PlayerCamp; }
    /// Locations no longer yield resources, but the server still reads the member.
    GameItemConfigIdentifier ResourceConfigId() const { return {}; }
    Shared<IslandLocationConfig> Clone() const { return MakeShared<IslandLocationConfig>(*this); }
};

/// The way between two locations.
struct IslandRoad {
    REFLECTED_VALUE(IslandRoad);
    JSON_RECORD(IslandRoad);

    std::string IdLocationA;
    std::string IdLocationB;
    /// From A to B, relative to the island.
    std::vector<Vector3> RelativePositions;
};

} // namespace Vantreel
