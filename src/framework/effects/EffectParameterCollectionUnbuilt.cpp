/*
 * Weak definitions of the `EffectParameterCollection` methods that are not inline; ordinary ones
 * take their place at link time. The header's inline `Add`, `Clear` and typed getters work without
 * them.
 */
#pragma clang diagnostic ignored "-Wunused-private-field"
#include "framework/effects/EffectParameterCollection.h"

namespace Vantreel {

[[gnu::weak]] void EffectParameterCollection::SetObject(HashString, Ref<Object>) {
    NotBuiltYet("EffectParameterCollection::SetObject");
}

[[gnu::weak]] void EffectParameterCollection::SetTransform(HashString, Ref<Transform>) {
    NotBuiltYet("EffectParameterCollection::SetTransform");
}

[[gnu::weak]] void EffectParameterCollection::SetTransform(HashString, Ref<AttachmentPointProvider>) {
    NotBuiltYet("EffectParameterCollection::SetTransform");
}

// Null is also the answer for a parameter that is not found.
[[gnu::weak]] auto EffectParameterCollection::Find(EffectParameterType, HashString) const -> Shared<EffectParameter> {
    NotBuiltYet("EffectParameterCollection::Find");
    return {};
}

[[gnu::weak]] void EffectParameterCollection::Copy(const EffectParameterCollection&) {
    NotBuiltYet("EffectParameterCollection::Copy");
}

// The header's inline setters, such as `SetInt32`, end here, so this name is reported for them.
[[gnu::weak]] void EffectParameterCollection::Set(const EffectParameter&) {
    NotBuiltYet("EffectParameterCollection::Set");
}

} // namespace Vantreel
