/*
 * Weak versions of Add and Find that report their names when called; Add makes no points and Find
 * returns an empty reference.
 */
#pragma clang diagnostic ignored "-Wunused-private-field"
#include "framework/effects/AttachmentPointProvider.h"

namespace Vantreel {

REFLECT(AttachmentPointProvider, type) {}

[[gnu::weak]] void AttachmentPointProvider::Add(Transform&, AttachmentPointConfig&) {
    NotBuiltYet("AttachmentPointProvider::Add");
}

[[gnu::weak]] auto AttachmentPointProvider::Find(HashString) const -> Ref<AttachmentPoint> {
    NotBuiltYet("AttachmentPointProvider::Find");
    return {};
}

} // namespace Vantreel
