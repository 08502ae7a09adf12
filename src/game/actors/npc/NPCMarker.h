#pragma once

#include "framework/Vantreel.h"

namespace Vantreel {

ENUM(ENPCMarkerType, SpawnSingleAction, BuildModeLoopAction, ActionModeEntryAction, ActionModeLoopAction,
     RandomSpawnAction, BuildModeEntryAction);

/// A place where a scripted character appears, or a step of its path.
class NPCMarker final : public SceneBehaviour {
    REFLECTED(NPCMarker, SceneBehaviour);

public:
    ENPCMarkerType Type = ENPCMarkerType::SpawnSingleAction;
    /// With one, its agents wear a name plate.
    std::string SurvivorName;
    /// -1 for a random model.
    int OverridePrefabVariation = -1;
};

} // namespace Vantreel
