/*
 * Stores the bound island object with a dirty flag and, once marked for clean-up, takes down the
 * parent object from the per-frame step.
 */
#include "ui/map/IslandLocationView.h"

#include "metagame/island/IslandLocationConfig.h"
#include "metagame/island/IslandObjects.h"

namespace Vantreel {

REFLECT(IslandLocationView, type) {
    type.FIELD(IsDirty).FIELD(MarkedForCleanup);
}

IslandLocationView::IslandLocationView() : Location(MakeShared<IslandLocationConfig>()) {}

void IslandLocationView::InitWithIslandObject(const Shared<BaseIslandObject>& islandObject) {
    _IslandObject = islandObject;
    IsDirty = true;
}

bool IslandLocationView::Update_() {
    if (!MarkedForCleanup) {
        return true;
    }
    // Without a parent nothing is destroyed, yet the answer is still false.
    if (const Ref<Transform> parent = GetTransform().Parent()) {
        Destroy(parent->GetSceneObject());
    }
    return false;
}

} // namespace Vantreel
