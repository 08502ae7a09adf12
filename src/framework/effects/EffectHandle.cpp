/*
 * Lets callers hold on to a pooled effect without acting on a later use of the same object. The
 * constructor notes the root and its current id, and the operations reach the root through
 * `ValidRoot`, which checks that id again. `EffectRoot` takes an id when it is acquired and drops
 * it on reset.
 */
#include "framework/effects/EffectHandle.h"

#include "framework/effects/EffectRoot.h"

namespace Vantreel {

EffectHandle::EffectHandle(EffectRoot& root) : _Handle(root.Handle()), _Instance(root) {}

// A handle made under id 7 finds 8 after the object is acquired again, and gives null. The
// `NoHandle` test keeps a handle made from an idle root from matching.
EffectRoot* EffectHandle::ValidRoot() const {
    EffectRoot* const root = _Instance.Get();
    return root && _Handle != EffectRoot::NoHandle && root->Handle() == _Handle ? root : nullptr;
}

SceneObject* EffectHandle::ValidObject() const {
    const EffectRoot* const root = ValidRoot();
    return root ? &root->GetSceneObject() : nullptr;
}

template <class Action>
bool EffectHandle::IfValid(Action action) const {
    EffectRoot* const root = ValidRoot();
    if (root) {
        action(*root);
    }
    return root != nullptr;
}

bool EffectHandle::IsLoop() const {
    // The validity test must come first, as `_Instance` may be empty.
    return IsValid() && _Instance->Looping;
}

bool EffectHandle::Play() const {
    return IfValid([](EffectRoot& root) { root.Play(); });
}

bool EffectHandle::Play(const EffectParameterCollection& parameters) const {
    return IfValid([&](EffectRoot& root) { root.Play(parameters); });
}

bool EffectHandle::Stop(bool asAuthored) const {
    return IfValid([&](EffectRoot& root) { root.Stop(asAuthored); });
}

bool EffectHandle::StopLooping(bool asAuthored) const {
    return IsLoop() && Stop(asAuthored);
}

bool EffectHandle::SetParent(Ref<Transform> parent, Vector3 localPosition, Quaternion localRotation,
                             Vector3 localScale) const {
    return IfValid([&](EffectRoot& root) {
        Transform& transform = root.GetTransform();
        // The parent comes first, as the local values below are relative to it.
        transform.SetParent(parent);
        transform.SetLocalPosition(localPosition);
        transform.SetLocalRotation(localRotation);
        transform.SetLocalScale(localScale);
    });
}

bool EffectHandle::SetLocalScale(Vector3 scale) const {
    return IfValid([&](EffectRoot& root) { root.GetTransform().SetLocalScale(scale); });
}

bool EffectHandle::SetPosition(Vector3 position) const {
    return IfValid([&](EffectRoot& root) { root.GetTransform().SetPosition(position); });
}

} // namespace Vantreel
