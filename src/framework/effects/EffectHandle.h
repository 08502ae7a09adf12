#pragma once

#include "framework/Vantreel.h"

namespace Vantreel {

class EffectParameterCollection;
class EffectRoot;

/// Names one use of a pooled effect. It is safe to keep: once that use has ended, its operations do nothing and answer
/// false. True says that the use lasts, not that the effect's state let the call act. Assign `{}` to clear one.
class EffectHandle {
public:
    EffectHandle() = default;

    /// Names the use that `root` is in.
    explicit EffectHandle(EffectRoot& root);

    bool IsValid() const { return ValidRoot() != nullptr; }
    explicit operator bool() const { return IsValid(); }
    bool IsLoop() const;

    bool Play() const;
    bool Play(const EffectParameterCollection& parameters) const;
    bool Stop(bool asAuthored) const;

    /// Leaves an effect that ends by itself alone, and answers false for it.
    bool StopLooping(bool asAuthored) const;

    bool SetParent(Ref<Transform> parent, Vector3 localPosition = {}, Quaternion localRotation = Quaternion::Identity,
                   Vector3 localScale = Vector3::One) const;
    bool SetLocalScale(Vector3 scale) const;
    bool SetPosition(Vector3 position) const;

    template <class T>
    Ref<T> GetComponentInChildren(EInactive inactive) const {
        const SceneObject* object = ValidObject();
        return object ? object->GetComponentInChildren<T>(inactive) : nullptr;
    }

    /// Whether both name the same use, ended or not.
    bool Equals(const EffectHandle& other) const { return _Handle == other._Handle; }
    bool operator==(const EffectHandle& other) const { return Equals(other); }

private:
    EffectRoot* ValidRoot() const;
    SceneObject* ValidObject() const;

    template <class Action>
    bool IfValid(Action action) const;

    int _Handle = -1;
    Ref<EffectRoot> _Instance;
};

} // namespace Vantreel
