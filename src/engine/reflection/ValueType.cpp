#include "engine/reflection/ValueType.h"

namespace Engine {
namespace {

using Remap = std::function<Object*(Object*)>;

void CopyValue(const ValueType& type, void* to, const void* from, const Remap& remap) {
    switch (type.Kind) {
    case ValueType::EKind::Reference:
        type.SetReference(to, remap(type.GetReference(from)));
        break;
    case ValueType::EKind::List:
    case ValueType::EKind::Optional:
        type.Reset(to, type.Count(from));
        for (size_t i = 0, count = type.Count(from); i < count; ++i) {
            CopyValue(*type.Element, type.At(to, i), type.At(const_cast<void*>(from), i), remap);
        }
        break;
    case ValueType::EKind::Struct:
        CopyFields(type.Class(), to, from, remap);
        type.Class().RunAfterLoad(to);
        break;
    default:
        type.Assign(to, from);
    }
}

} // namespace

void CopyFields(const TypeInfo& type, void* to, const void* from, const Remap& remap) {
    for (const FieldInfo& field : type.Fields()) {
        if (field.IsStored()) {
            CopyValue(*field.Type, field.Address(to), field.Address(from), remap);
        }
    }
}

} // namespace Engine
