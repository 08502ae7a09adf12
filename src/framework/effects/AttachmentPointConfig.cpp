/*
 * Lists the reflected fields of the config and of its points, and finds the bone that a point
 * names, starting from a given transform.
 */
#include "framework/effects/AttachmentPointConfig.h"

#include "framework/util/TransformUtils.h"

namespace Vantreel {

REFLECT(AttachmentPointConfig::AttachmentPoint, type) {
    type.FIELD(Name).FIELD(BoneName).FIELD(Position).FIELD(Rotation);
}

REFLECT(AttachmentPointConfig, type) {
    type.FIELD(List);
}

Ref<Transform> AttachmentPointConfig::FindBone(Transform& parent, std::string_view boneName) {
    return boneName.empty() ? parent : TransformUtils::FindChildRecursive(parent, boneName);
}

} // namespace Vantreel
