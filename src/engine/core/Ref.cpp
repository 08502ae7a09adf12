/*
 * Builds the messages for failed handle accesses and casts out of line, so that the templates that
 * call them need only the type information.
 */
#include "engine/core/Ref.h"

#include "engine/core/Errors.h"
#include "engine/core/TypeName.h"

namespace Engine {

void ThrowMissingReference(const std::type_info& pointerType) {
    std::string name = SimpleTypeName(pointerType);
    // Callers pass the type of a pointer, which also works for a forward-declared class; this
    // drops the trailing `*`.
    name.pop_back();
    throw MissingReferenceError("The " + name + " is missing: it was never set, or has been destroyed");
}

void ThrowInvalidCast(const std::type_info& from, const std::type_info& to) {
    throw InvalidCastError("Cannot use a " + SimpleTypeName(from) + " as a " + SimpleTypeName(to));
}

} // namespace Engine
