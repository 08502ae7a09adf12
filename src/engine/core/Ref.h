#pragma once

#include "engine/core/Trackable.h"

#include <concepts>
#include <cstddef>
#include <functional>
#include <type_traits>
#include <typeinfo>

namespace Engine {

[[noreturn]] void ThrowMissingReference(const std::type_info& pointerType);
[[noreturn]] void ThrowInvalidCast(const std::type_info& from, const std::type_info& to);

/// The lifeline of an object, also when it is reached through an interface.
template <class T>
Lifeline LifelineOf(const T& object) {
    if constexpr (std::is_base_of_v<Trackable, T>) {
        return object.GetLifeline();
    } else {
        static_assert(std::is_polymorphic_v<T>, "Only a Trackable, or an interface of one, can be held weakly");
        const auto* trackable = dynamic_cast<const Trackable*>(&object);
        if (!trackable) {
            ThrowInvalidCast(typeid(object), typeid(Trackable));
        }
        return trackable->GetLifeline();
    }
}

/// A weak handle to a scene object, component, data asset or any other `Trackable`, or to an interface of one.
///
/// It tests as missing once its object is destroyed. `->` keeps working until the memory goes, at the end of that
/// frame, and throws `MissingReferenceError` afterwards and on an empty handle. `T` may be forward-declared.
template <class T>
class Ref {
public:
    constexpr Ref() = default;
    constexpr Ref(std::nullptr_t) {}

    template <class U>
        requires std::convertible_to<U*, T*>
    Ref(U* object) : _Pointer(object), _Lifeline(object ? LifelineOf(*object) : Lifeline()) {}

    template <class U>
        requires std::convertible_to<U*, T*>
    Ref(U& object) : _Pointer(&object), _Lifeline(LifelineOf(object)) {}

    template <class U>
        requires(!std::same_as<U, T> && std::convertible_to<U*, T*>)
    Ref(const Ref<U>& other)
        : _Pointer(other._Lifeline.IsInMemory() ? other._Pointer : nullptr), _Lifeline(other._Lifeline) {}

    [[gnu::always_inline]] explicit operator bool() const { return _Lifeline.IsAlive(); }

    [[gnu::always_inline]] T* operator->() const {
        if (!_Lifeline.IsInMemory()) [[unlikely]] {
            ThrowMissingReference(typeid(T*));
        }
        return _Pointer;
    }

    [[gnu::always_inline]] T& operator*() const { return *operator->(); }

    /// The object for use right now, or null when it is missing.
    [[gnu::always_inline]] T* Get() const { return _Lifeline.IsAlive() ? _Pointer : nullptr; }

    /// Tells "had an object, now gone" from "never had one".
    bool WasAssigned() const { return !_Lifeline.IsEmpty(); }

    Lifeline GetLifeline() const { return _Lifeline; }

    /// The same object as a `U`; empty when it is missing or no `U`.
    template <class U>
    Ref<U> As() const {
        return dynamic_cast<U*>(Get());
    }

    template <class U>
    bool Is() const {
        return dynamic_cast<const U*>(Get()) != nullptr;
    }

    /// Like `As`, but an object that is no `U` throws `InvalidCastError`.
    template <class U>
    Ref<U> Cast() const {
        const Ref<U> result = As<U>();
        if (*this && !result) {
            ThrowInvalidCast(typeid(*_Pointer), typeid(U));
        }
        return result;
    }

    /// Handles are equal when they name the same object, or when both are missing.
    template <class U>
    bool operator==(const Ref<U>& other) const {
        return _Lifeline == other._Lifeline || (!*this && !other);
    }

    template <class U>
    bool operator==(const U* object) const {
        return object ? _Lifeline == LifelineOf(*object) : !*this;
    }

    bool operator==(std::nullptr_t) const { return !*this; }

    /// What the formatter prints.
    auto ToString() const
        requires requires(const T& object) { object.ToString(); }
    {
        return *this ? _Pointer->ToString() : decltype(_Pointer->ToString())("null");
    }

private:
    template <class>
    friend class Ref;

    T* _Pointer = nullptr;
    Lifeline _Lifeline;
};

template <class T>
Ref(T*) -> Ref<T>;

} // namespace Engine

/// For look-ups only: the order of a hashed container of handles must not affect play.
template <class T>
struct std::hash<Engine::Ref<T>> {
    std::size_t operator()(const Engine::Ref<T>& ref) const { return ref.GetLifeline().Key(); }
};
