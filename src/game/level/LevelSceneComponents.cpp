/*
 * Small scene components that act once on creation: they hide variation objects, record the
 * player's start, delete editing objects or rename the root.
 */
#include "game/level/LevelSceneComponents.h"

#include "engine/scene/FrameOrder.h"
#include "game/level/LevelInstance.h"
#include "game/level/MissionTestPlayData.h"

namespace Vantreel {

REFLECT(Addons, type) {
    type.Order(FrameOrder::LevelAddons);
}

void Addons::WhenCreated() {
    // Only direct children are switched off; this object stays active, so one child can be shown
    // alone.
    for (const Ref<Transform>& child : GetTransform().Children()) {
        child->GetSceneObject().SetActive(false);
    }
}

REFLECT(PlayerSpawnPosition, type) {}

void PlayerSpawnPosition::WhenCreated() {
    if (const Ref<LevelInstance> level = LevelInstance::Instance(); level && level->LvlData) {
        // With several markers, the last one created sets the position.
        level->LvlData->PlayerPosition = GetTransform().Position();
    }
}

REFLECT(MissionTestPlayData, type) {
    type.FIELD(Data);
}

REFLECT(SceneCamera, type) {}

REFLECT(DressingQualityFilter, type) {}

REFLECT(DeleteOnRuntime, type) {
    type.FIELD(BakedObjects);
}

void DeleteOnRuntime::AwakeInactive() {
    // Removes the whole object, not just this component. BakedObjects is not touched.
    Destroy(GetSceneObject());
}

REFLECT(LevelDefaultSetup, type) {
    type.FIELD(HelpersObjects).FIELD(DefaultCameraPrefab).FIELD(PlayerPrefab);
}

void LevelDefaultSetup::WhenCreated() {
    SetName("zzz_LevelCommon");
}

void LevelDefaultSetup::RemoveAllUnrequired() {
    for (const Ref<SceneObject>& helper : HelpersObjects) {
        Destroy(helper);
    }
}

} // namespace Vantreel
