/*
 * Waits until the game is ready to spawn, then works through the data list once. Each spawn moves
 * a randomly chosen marker from the free list to the spawned list and hands it one random config.
 * Markers must have been added by then, because the free list is not looked at again afterwards.
 */
#include "game/actors/npc/NPCSpawnLogic.h"

#include "game/actors/npc/NPCMarker.h"
#include "game/session/GameMain.h"

namespace Vantreel {

REFLECT(NPCData, type) {
    type.FIELD(NPCMarkerAmount).FIELD(AgentConfigs);
}

REFLECT(NPCSpawnLogic, type) {
    type.FIELD(NPCDataList).FIELD(MinDistance);
}

void NPCSpawnLogic::WhenStarted() {
    StartRoutine(SpawnWhenReady());
}

Routine NPCSpawnLogic::SpawnWhenReady() {
    while (true) {
        co_yield EndOfFrame;
        if (const Ref<GameMain> game = GameMain::Instance(); game && game->ReadyToSpawn()) {
            break;
        }
    }
    SpawnAll();
}

void NPCSpawnLogic::SpawnAll() {
    if (NPCMarkerListFree.empty()) {
        return;
    }
    for (const NPCData& data : NPCDataList) {
        const int count = Math::RoundToInt(data.NPCMarkerAmount.Min());
        for (int spawn = 0; spawn < count; ++spawn) {
            const Ref<NPCMarker> marker = PickFreeMarker();
            if (marker && !data.AgentConfigs.empty()) {
                marker->SpawnFromHigherLogic(
                    data.AgentConfigs[_Random.Next(static_cast<int>(data.AgentConfigs.size()))]);
            }
        }
    }
}

Ref<NPCMarker> NPCSpawnLogic::PickFreeMarker() {
    const int free = static_cast<int>(NPCMarkerListFree.size());
    // The square of the free count limits the draws: 5 free markers allow 25. A draw may hit the
    // same marker again.
    for (int tries = free * free; tries > 0;) {
        const auto chosen = NPCMarkerListFree.begin() + _Random.Next(static_cast<int>(NPCMarkerListFree.size()));
        --tries;
        const Ref<NPCMarker> marker = *chosen;
        // The last try ignores the distance, so a crowded level still gets its amount.
        if (tries == 0 || !marker || !IsNearSpawnedMarker(*marker)) {
            NPCMarkerListFree.erase(chosen);
            NPCMarkerListSpawned.push_back(marker);
            return marker;
        }
    }
    return nullptr;
}

// Compares squares to avoid a root: with a distance of 10, a marker 9 away is near (81 < 100), one
// exactly 10 away is not.
bool NPCSpawnLogic::IsNearSpawnedMarker(const NPCMarker& marker) const {
    const Vector3 position = marker.GetTransform().Position();
    const float minDistance = static_cast<float>(MinDistance);
    return std::ranges::any_of(NPCMarkerListSpawned, [&](Ref<NPCMarker> spawned) {
        return spawned && (spawned->GetTransform().Position() - position).SqrMagnitude() < minDistance * minDistance;
    });
}

} // namespace Vantreel
