#pragma once

#include "framework/Vantreel.h"

namespace Vantreel {

/// Where one zombie lane begins and ends, and the two spheres in which a survivor lets its waves go on.
struct ZombieLaneDefinition {
    REFLECTED_VALUE(ZombieLaneDefinition);

    Vector3 Start;
    Vector3 End;
    Vector3 TriggerCenterA;
    Vector3 TriggerCenterB;
    /// Metres.
    float TriggerRangeA = 3.0f;
    float TriggerRangeB = 3.0f;
};

/// One way to play a level: its lanes, what is added to the scene, its weather and its camera area.
struct LevelVariation {
    REFLECTED_VALUE(LevelVariation);

    /// `LevelFlags` has one bit for each.
    static constexpr int MaxLaneCount = 8;

    /// The one with the empty id.
    static const Shared<LevelVariation>& Empty();

    /// Under a new GUID.
    LevelVariation();
    explicit LevelVariation(std::string id) : VariationId(std::move(id)) {}

    int LaneCount() const { return static_cast<int>(Lanes.size()); }

    std::string VariationId;
    std::string Name;
    /// A lane's index is its id.
    std::vector<ZombieLaneDefinition> Lanes{{.Start = {10, 0, 10}, .End = {10, 0, 20}}};
    /// The children of the level's "Addons" that it shows.
    std::vector<Ref<SceneObject>> Addons;
    /// A child of the level's "Weather", or none.
    Ref<Transform> PreferredWeather;
    int CameraBoundsIndex = 0;
};

} // namespace Vantreel
