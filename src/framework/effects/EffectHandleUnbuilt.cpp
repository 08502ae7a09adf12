/*
 * Weak definitions of the `EffectHandle` methods that the header leaves to a source file. Ordinary
 * definitions in the same link win, one function at a time, so the signatures here must match the
 * header. A call that lands here reports its name to `NotBuiltYet` and, if that returns, gives an
 * empty result.
 */
#pragma clang diagnostic ignored "-Wunused-private-field"
#include "framework/effects/EffectHandle.h"

namespace Vantreel {

// The members keep their defaults from the header, so the handle stays empty.
[[gnu::weak]] EffectHandle::EffectHandle(EffectRoot&) {
    NotBuiltYet("EffectHandle::EffectHandle");
}

[[gnu::weak]] auto EffectHandle::IsLoop() const -> bool {
    NotBuiltYet("EffectHandle::IsLoop");
    return {};
}

[[gnu::weak]] auto EffectHandle::Play() const -> bool {
    NotBuiltYet("EffectHandle::Play");
    return {};
}

[[gnu::weak]] auto EffectHandle::Play(const EffectParameterCollection&) const -> bool {
    NotBuiltYet("EffectHandle::Play");
    return {};
}

[[gnu::weak]] auto EffectHandle::Stop(bool) const -> bool {
    NotBuiltYet("EffectHandle::Stop");
    return {};
}

[[gnu::weak]] auto EffectHandle::StopLooping(bool) const -> bool {
    NotBuiltYet("EffectHandle::StopLooping");
    return {};
}

[[gnu::weak]] auto EffectHandle::SetParent(Ref<Transform>, Vector3, Quaternion, Vector3) const -> bool {
    NotBuiltYet("EffectHandle::SetParent");
    return {};
}

[[gnu::weak]] auto EffectHandle::SetLocalScale(Vector3) const -> bool {
    NotBuiltYet("EffectHandle::SetLocalScale");
    return {};
}

[[gnu::weak]] auto EffectHandle::SetPosition(Vector3) const -> bool {
    NotBuiltYet("EffectHandle::SetPosition");
    return {};
}

// Null makes the header's `IsValid` and `operator bool` answer false.
[[gnu::weak]] auto EffectHandle::ValidRoot() const -> EffectRoot* {
    NotBuiltYet("EffectHandle::ValidRoot");
    return {};
}

[[gnu::weak]] auto EffectHandle::ValidObject() const -> SceneObject* {
    NotBuiltYet("EffectHandle::ValidObject");
    return {};
}

} // namespace Vantreel
