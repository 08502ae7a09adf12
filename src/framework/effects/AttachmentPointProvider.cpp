/*
 * Turns each point of a config into a marker object below its bone, and records it in a list that
 * is searched by name.
 */
#include "framework/effects/AttachmentPointProvider.h"

#include "framework/core/Dbg.h"

namespace Vantreel {

REFLECT(AttachmentPointProvider, type) {}

void AttachmentPointProvider::Add(Transform& owner, AttachmentPointConfig& config) {
    for (const AttachmentPointConfig::AttachmentPoint& point : config.List) {
        const Ref<Transform> bone = AttachmentPointConfig::FindBone(owner, point.BoneName);
        // Only logged: the loop goes on with an empty parent, so the point still exists and Find
        // still returns it.
        if (!bone) {
            Dbg::Error(this, "Could not find bone '{0}' in GameObject '{1}'.", point.BoneName, Name());
        }
        const Ref<SceneObject> marker = SceneObject::Create(point.Name, bone);
        marker->GetTransform().SetLocalPosition(point.Position);
        marker->GetTransform().SetLocalEulerAngles(point.Rotation);
        // Entries are only ever appended, so adding a config twice makes a second set that Find
        // never reaches.
        _Array.push_back({point.Name, marker->AddComponent<AttachmentPoint>(), config});
    }
}

Ref<AttachmentPoint> AttachmentPointProvider::Find(HashString name) const {
    const auto found = std::ranges::find(_Array, name, &Entry::Name);
    return found != _Array.end() ? found->Point : nullptr;
}

} // namespace Vantreel
