/*
 * Looks up registered fields by name and walks dotted paths through an object. A step yields a
 * field with its address, and an empty result stops the walk; values are pointed to, not copied.
 */
#include "framework/core/ReflectionUtils.h"

#include "engine/text/Strings.h"

namespace Vantreel::ReflectionUtils {
namespace {

FieldValue FieldOf(const TypeInfo& type, void* instance, std::string_view name) {
    const FieldInfo* field = type.FindField(name);
    return field && field->IsStored() ? FieldValue{field, field->Address(instance)} : FieldValue{};
}

FieldValue FieldOf(const FieldValue& owner, std::string_view name) {
    const ValueType& type = *owner.Field->Type;
    // A struct lies inside its owner, so its declared class and the owner's address suffice. A
    // reference goes through `GetFieldValue` instead, which asks the target object for its class;
    // a null one gives an empty result.
    if (type.Kind == ValueType::EKind::Struct) {
        return FieldOf(type.Class(), owner.Address, name);
    }
    Object* const target = type.Kind == ValueType::EKind::Reference ? type.GetReference(owner.Address) : nullptr;
    return target ? GetFieldValue(*target, name) : FieldValue{};
}

} // namespace

std::vector<const TypeInfo*> GetGameTypes() {
    std::vector<const TypeInfo*> types = TypeInfo::All();
    // The dot in the prefix keeps out a name such as "VantreelTools.Clock".
    std::erase_if(types, [](const TypeInfo* type) { return !type->FullName().starts_with("Vantreel."); });
    return types;
}

std::vector<const TypeInfo*> FindSubclasses(const TypeInfo& baseType) {
    std::vector<const TypeInfo*> types = GetGameTypes();
    std::erase_if(types, [&](const TypeInfo* type) { return type == &baseType || !type->IsA(baseType); });
    return types;
}

FieldValue GetFieldValue(Object& object, std::string_view fieldName) {
    return FieldOf(object.GetType(), object.Address(), fieldName);
}

FieldValue RelativePathToObject(Object& object, std::string_view path) {
    const std::vector<std::string> steps = Strings::Split(path, '.');
    FieldValue value = GetFieldValue(object, steps.front());
    // For "Weapon.Damage", step 0 has read `Weapon` from the object, and step 1 reads `Damage`
    // from that.
    for (std::size_t index = 1; value.Field && index < steps.size(); ++index) {
        value = FieldOf(value, steps[index]);
    }
    return value;
}

const FieldInfo* RelativePathToFieldInfo(Object& object, std::string_view path) {
    return RelativePathToObject(object, path).Field;
}

} // namespace Vantreel::ReflectionUtils
