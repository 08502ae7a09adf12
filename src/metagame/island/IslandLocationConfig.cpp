/*
 * Lists which fields of island locations and roads are open to reflection and which go into JSON.
 * Reflection covers the whole layout, while JSON leaves out what only concerns display, such as
 * sign positions, the rotation and the points along a road.
 */
#include "metagame/island/IslandLocationConfig.h"

#include "engine/json/JsonBinding.h"
#include "engine/reflection/MathContent.h"
#include "network/json/WeakAssetReferenceJsonConverter.h"

namespace Vantreel {

REFLECT(IslandLocationConfig, type) {
    type.FIELD(Type).FIELD(LocationId).FIELD(LocationDebugName).FIELD(Order).FIELD(SideMissionScene);
    type.FIELD(RepresentationPrefabIndex).FIELD(RelativePosition).FIELD(yRotation).FIELD(SpawnPosition);
    type.FIELD(ShipPosition).FIELD(PlayerSignPosition).FIELD(PlayerSignReversedDirectionIslandView);
    type.FIELD(PlayerSignPositionInfoView);
}

JSON_MEMBERS(IslandLocationConfig, json) {
    json.MEMBER(Type, "type");
    json.MEMBER(LocationId, "locationId");
    json.MEMBER(Order, "order");
    json.MEMBER(SideMissionScene, "sideMissionScene");
    // Written as an object with x, y and z, and not read back, so a location read from JSON keeps
    // its default position.
    json.WriteOnly("position", [](const IslandLocationConfig& location) {
        const Vector3 position = location.RelativePosition;
        return OrderedMap<std::string, float>{{"x", position.x}, {"y", position.y}, {"z", position.z}};
    });
    // The getter returns a default identifier, which keeps the member present in the output.
    json.WriteOnly("resourceConfigId", &IslandLocationConfig::ResourceConfigId);
}

REFLECT(IslandRoad, type) {
    type.FIELD(IdLocationA).FIELD(IdLocationB).FIELD(RelativePositions);
}

JSON_MEMBERS(IslandRoad, json) {
    json.MEMBER(IdLocationA, "idLocationA");
    json.MEMBER(IdLocationB, "idLocationB");
}

} // namespace Vantreel
