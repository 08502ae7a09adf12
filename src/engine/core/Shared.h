#pragma once

#include "engine/core/ObjectStorage.h"
#include "engine/core/Ref.h"

#include <memory>

namespace Engine {

/// Shared ownership of a plain object: a `std::shared_ptr` whose `->` and `*` throw when it is empty.
template <class T>
class Shared : public std::shared_ptr<T> {
public:
    constexpr Shared() = default;
    constexpr Shared(std::nullptr_t) {}
    Shared(std::shared_ptr<T> pointer) : std::shared_ptr<T>(std::move(pointer)) {}

    template <class U>
        requires(!std::same_as<U, T> && std::convertible_to<U*, T*>)
    Shared(std::shared_ptr<U> pointer) : std::shared_ptr<T>(std::move(pointer)) {}

    T* operator->() const {
        T* const object = this->get();
        if (!object) [[unlikely]] {
            ThrowMissingReference(typeid(T*));
        }
        return object;
    }

    T& operator*() const { return *operator->(); }
    T* Get() const { return this->get(); }

    /// The same object as a `U`; empty when it is no `U`.
    template <class U>
    Shared<U> As() const {
        return std::dynamic_pointer_cast<U>(*this);
    }

    template <class U>
    bool Is() const {
        return dynamic_cast<const U*>(Get()) != nullptr;
    }

    /// Like `As`, but an object that is no `U` throws `InvalidCastError`.
    template <class U>
    Shared<U> Cast() const {
        Shared<U> result = As<U>();
        if (T* const object = Get(); object && !result) {
            ThrowInvalidCast(typeid(*object), typeid(U));
        }
        return result;
    }
};

/// The object and its count of owners lie in `ObjectStorage`, beside the others of their size.
template <class T, class... Args>
Shared<T> MakeShared(Args&&... args) {
    return std::allocate_shared<T>(StorageAllocator<T>(), std::forward<Args>(args)...);
}

/// Another owner of an object that derives from `std::enable_shared_from_this`, under the object's own class.
template <class T>
Shared<T> SharedFrom(T* object) {
    return std::shared_ptr<T>(object->shared_from_this(), object);
}

} // namespace Engine

template <class T>
struct std::hash<Engine::Shared<T>> : std::hash<std::shared_ptr<T>> {};
