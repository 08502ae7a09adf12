#pragma once

#include "framework/content/WeakAssetReference.h"
#include "framework/core/SeededRandom.h"
#include "framework/types/SkillNumber.h"

namespace Vantreel {

class NPCMarker;

/// How many agents of which configs `NPCSpawnLogic` spreads over its markers.
struct NPCData {
    REFLECTED_VALUE(NPCData);

    /// Only the minimum of its default counts, to the nearest whole number.
    SkillNumber NPCMarkerAmount;
    std::vector<WeakAssetReference> AgentConfigs;
};

/// Spreads randomly chosen agents over the random-spawn markers below it, keeping them apart where it can.
class NPCSpawnLogic final : public SceneBehaviour {
    REFLECTED(NPCSpawnLogic, SceneBehaviour);

public:
    std::vector<NPCData> NPCDataList;
    /// The minumum distance each spawn should have to another. Will be ignored if the amount cannot be reached
    /// otherwise.
    int MinDistance = 10;
    std::vector<Ref<NPCMarker>> NPCMarkerListFree;
    std::vector<Ref<NPCMarker>> NPCMarkerListSpawned;

    void AddNPCMarker(Ref<NPCMarker> marker) { NPCMarkerListFree.push_back(marker); }

private:
    void WhenStarted() override;

    Routine SpawnWhenReady();
    void SpawnAll();
    Ref<NPCMarker> PickFreeMarker();
    bool IsNearSpawnedMarker(const NPCMarker& marker) const;

    static inline SeededRandom _Random{3};
};

} // namespace Vantreel
