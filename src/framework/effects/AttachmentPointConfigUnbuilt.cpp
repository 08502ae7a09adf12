/*
 * Registers both types without fields, and has a weak FindBone that reports its name and returns
 * an empty reference.
 */
#pragma clang diagnostic ignored "-Wunused-private-field"
#include "framework/effects/AttachmentPointConfig.h"

namespace Vantreel {

REFLECT(AttachmentPointConfig, type) {}

REFLECT(AttachmentPointConfig::AttachmentPoint, type) {}

[[gnu::weak]] auto AttachmentPointConfig::FindBone(Transform&, std::string_view) -> Ref<Transform> {
    NotBuiltYet("AttachmentPointConfig::FindBone");
    return {};
}

} // namespace Vantreel
