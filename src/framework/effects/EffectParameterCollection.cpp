/*
 * Stores named values as a list of shared parameters, looked up by type and name together. The
 * setters build a parameter whose variant alternative fixes its type, and `Set` overwrites a match
 * or adds a new one.
 */
#include "framework/effects/EffectParameterCollection.h"

#include "framework/effects/AttachmentPointProvider.h"

namespace Vantreel {

void EffectParameterCollection::SetObject(HashString name, Ref<Object> value) {
    Set({name, value});
}

void EffectParameterCollection::SetTransform(HashString name, Ref<Transform> value) {
    Set({name, value});
}

void EffectParameterCollection::SetTransform(HashString name, Ref<AttachmentPointProvider> value) {
    Set({name, value});
}

void EffectParameterCollection::Set(const EffectParameter& parameter) {
    // Writing into the existing object lets collections that share it through `Copy` see the new
    // value.
    if (const Shared<EffectParameter> existing = Find(parameter.Type(), parameter.Name)) {
        *existing = parameter;
    } else {
        Add(MakeShared<EffectParameter>(parameter));
    }
}

Shared<EffectParameter> EffectParameterCollection::Find(EffectParameterType type, HashString name) const {
    const auto found = std::ranges::find_if(_Parameters, [&](const Shared<EffectParameter>& parameter) {
        return parameter->Type() == type && parameter->Name == name;
    });
    return found != _Parameters.end() ? *found : nullptr;
}

void EffectParameterCollection::Copy(const EffectParameterCollection& source) {
    Clear();
    // Only the pointers are copied, so a parameter added later to one list stays out of the other.
    _Parameters = source._Parameters;
}

} // namespace Vantreel
