#pragma once

#include "framework/Vantreel.h"

/// Questions about classes and their registered fields.
namespace Vantreel::ReflectionUtils {

/// One field of one instance.
struct FieldValue {
    const FieldInfo* Field = nullptr;
    void* Address = nullptr;

    /// Null unless the field is exactly a `T`.
    template <class T>
    T* As() const {
        return Field && Field->Type == &ValueTypeOf<T> ? static_cast<T*>(Address) : nullptr;
    }
};

/// The registered classes of the game, without the engine's.
std::vector<const TypeInfo*> GetGameTypes();

/// The game's classes that derive from `baseType`, without that class itself.
std::vector<const TypeInfo*> FindSubclasses(const TypeInfo& baseType);

/// Empty when there is no such field.
FieldValue GetFieldValue(Object& object, std::string_view fieldName);

/// Follows field names separated by "." through nested values and references. Empty when a step leads nowhere.
FieldValue RelativePathToObject(Object& object, std::string_view path);
const FieldInfo* RelativePathToFieldInfo(Object& object, std::string_view path);

} // namespace Vantreel::ReflectionUtils
