#pragma once

#include "framework/Vantreel.h"
#include "framework/types/HashString.h"

namespace Vantreel {

class AttachmentPointProvider;

ENUM(EffectParameterType, None, Int32, Single, Boolean, Object, Transform, Vector2, Vector3, Vector4, Quaternion,
     AttachmentPoints, Custom);

/// One named value for an effect's controllers.
struct EffectParameter {
    /// The alternatives stand in the order of `EffectParameterType`.
    using AnyValue = std::variant<std::monostate, int, float, bool, Ref<Object>, Ref<Transform>, Vector2, Vector3,
                                  Vector4, Quaternion, Ref<AttachmentPointProvider>>;

    HashString Name;
    AnyValue Value;

    EffectParameterType Type() const { return static_cast<EffectParameterType>(Value.index()); }
};

/// What the player of an effect tells its controllers. The same name under two types is two parameters.
class EffectParameterCollection {
public:
    std::optional<int> TryGetInt32(HashString name) const { return TryGet<int>(name); }
    std::optional<float> TryGetSingle(HashString name) const { return TryGet<float>(name); }
    std::optional<bool> TryGetBoolean(HashString name) const { return TryGet<bool>(name); }
    std::optional<Vector2> TryGetVector2(HashString name) const { return TryGet<Vector2>(name); }
    std::optional<Vector3> TryGetVector3(HashString name) const { return TryGet<Vector3>(name); }
    std::optional<Vector4> TryGetVector4(HashString name) const { return TryGet<Vector4>(name); }
    std::optional<Quaternion> TryGetQuaternion(HashString name) const { return TryGet<Quaternion>(name); }

    // These give an empty handle for an absent parameter, and for an object that is gone or of another class.
    template <class T>
    Ref<T> TryGetObject(HashString name) const {
        return TryGet<Ref<Object>>(name).value_or(nullptr).template As<T>();
    }
    Ref<Transform> TryGetTransform(HashString name) const { return TryGet<Ref<Transform>>(name).value_or(nullptr); }
    Ref<AttachmentPointProvider> TryGetAttachmentPoints(HashString name) const {
        return TryGet<Ref<AttachmentPointProvider>>(name).value_or(nullptr);
    }

    void SetInt32(HashString name, int value) { Set({name, value}); }
    void SetSingle(HashString name, float value) { Set({name, value}); }
    void SetBoolean(HashString name, bool value) { Set({name, value}); }
    void SetVector2(HashString name, Vector2 value) { Set({name, value}); }
    void SetVector3(HashString name, Vector3 value) { Set({name, value}); }
    void SetVector4(HashString name, Vector4 value) { Set({name, value}); }
    void SetQuaternion(HashString name, Quaternion value) { Set({name, value}); }
    void SetObject(HashString name, Ref<Object> value);
    void SetTransform(HashString name, Ref<Transform> value);

    /// Writes an `AttachmentPoints` parameter, not a `Transform` one.
    void SetTransform(HashString name, Ref<AttachmentPointProvider> value);

    /// The first match.
    Shared<EffectParameter> Find(EffectParameterType type, HashString name) const;

    /// Does not look for one of the same type and name.
    void Add(Shared<EffectParameter> parameter) { _Parameters.push_back(std::move(parameter)); }
    void Clear() { _Parameters.clear(); }

    /// Shares the source's parameters: until one of the two is cleared, setting one of those values shows in both.
    void Copy(const EffectParameterCollection& source);

private:
    template <class T>
    std::optional<T> TryGet(HashString name) const {
        for (const Shared<EffectParameter>& parameter : _Parameters) {
            if (const T* value = std::get_if<T>(&parameter->Value); value && parameter->Name == name) {
                return *value;
            }
        }
        return std::nullopt;
    }

    void Set(const EffectParameter& parameter);

    std::vector<Shared<EffectParameter>> _Parameters;
};

} // namespace Vantreel
