#pragma once

#include "framework/util/AnimationsProperty.h"

namespace Vantreel {

class NPCMarker;
class NPCSyncGroup;

/// One step of a path, copied from its marker when the agent spawns.
struct NPCMarkerData {
    NPCMarkerData() = default;
    /// For an agent of that run group.
    NPCMarkerData(const NPCMarker& marker, int runGroup);

    bool Run = false;
    Vector3 Pos;
    Quaternion Rot;
    Shared<NPCSyncGroup> SyncGroup;
    AnimationsProperty Animation;
    /// Seconds: -1 for no wait, infinite for one that never ends.
    float WaitDuration = -1.0f;
    bool ExactPositioning = false;
    /// The agent stops here, rather than walking on past the step.
    bool StopAt = false;
    bool DespawnInActionMode = false;

    bool operator==(const NPCMarkerData& other) const;
};

/// The four paths of an agent that a marker has spawned, kept on the agent's object for its behaviours.
class NPCMarkerSpawnUserData final : public Component {
    REFLECTED(NPCMarkerSpawnUserData, Component);

public:
    using Path = std::vector<NPCMarkerData>;

    /// Always starts with the spawning marker.
    Path BuildModeEntryMarkers;
    Path BuildModeLoopMarkers;
    Path ActionModeEntryMarkers;
    Path ActionModeLoopMarkers;
};

} // namespace Vantreel
