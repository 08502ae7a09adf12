/*
 * Holds what all engine objects share: ids, the live count, creation by type, handler calls and
 * the release of pins. The first object gets id 1, and the count falls only in the destructor, so
 * a destroyed object counts until its memory is freed.
 */
#include "engine/scene/Object.h"

#include "engine/core/Errors.h"

namespace Engine {
namespace {

int lastInstanceId = 0;
int liveCount = 0;

} // namespace

REFLECT(Object, type) {}

Object::Object() : _InstanceId(++lastInstanceId) {
    ++liveCount;
}

Object::~Object() {
    --liveCount;
}

int Object::LiveCount() {
    return liveCount;
}

Object& Object::Construct(const TypeInfo& type, const TypeInfo& base) {
    if (!type.IsA(base) || !type.CanCreate()) {
        throw ArgumentError(std::string(type.Name()) + " cannot be created as a " + std::string(base.Name()));
    }
    return *type._Create();
}

std::string Object::ToString() const {
    return Name() + " (" + std::string(GetType().Name()) + ")";
}

bool Object::CallHandler(std::string_view name, const std::type_info* argumentType, void* argument) {
    const HandlerInfo* handler = GetType().FindHandler(name);
    if (!handler) {
        return false;
    }
    // The types must be identical: an int does not match a float parameter, nor a derived class
    // its base. A missing argument is reported as void.
    if (handler->Parameter && (!argumentType || *argumentType != *handler->Parameter)) {
        ThrowInvalidCast(argumentType ? *argumentType : typeid(void), *handler->Parameter);
    }
    handler->Invoke(*this, argument);
    return true;
}

void ObjectPin::Release() {
    if (_Object) {
        // The pointer is cleared as the count drops, so a second Release, or the destructor after
        // one, does nothing. Nothing is freed here; a later FinishFrame does that.
        --std::exchange(_Object, nullptr)->_Pins;
    }
}

} // namespace Engine
