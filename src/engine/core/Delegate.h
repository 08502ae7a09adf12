#pragma once

#include "engine/core/Ref.h"

#include <array>
#include <cstring>
#include <memory>
#include <span>
#include <vector>

namespace Engine {

/// What all callbacks share, whatever their signature: a weakly held owner and the identity of the function.
class CallbackBase {
public:
    /// Has a function, and its owner (if it has one) is alive.
    [[gnu::always_inline]] explicit operator bool() const { return _Thunk && (!_Target || _Owner.IsAlive()); }

    /// Same owner and same method or function. A lambda equals only copies of the callback that was made from it.
    bool operator==(const CallbackBase& other) const;

    Lifeline Owner() const { return _Owner; }

    /// Free for the keeper of a list to mark listeners with; no part of their identity.
    std::uint32_t Marks = 0;

protected:
    template <class Pointer>
    void StoreFunction(Pointer function) {
        static_assert(sizeof(function) <= sizeof(_Function));
        std::memcpy(_Function, &function, sizeof(function));
    }

    template <class Pointer>
    [[gnu::always_inline]] Pointer LoadFunction() const {
        Pointer function;
        std::memcpy(&function, _Function, sizeof(function));
        return function;
    }

    void (*_Thunk)() = nullptr;
    void* _Target = nullptr;
    Lifeline _Owner;
    std::uintptr_t _Function[2] = {};
    std::shared_ptr<void> _Closure;
};

template <class Signature>
class Callback;

/// One listener that can be compared and that holds its owner weakly. Calling it does nothing (and gives the default
/// result) when it is empty or its owner is gone.
///
///     Callback<void(int)> method = {this, &Lantern::SetFuel};
///     Callback<void(int)> guarded = {this, [this](int fuel) { SetFuel(2 * fuel); }};
///     Callback<void(int)> unowned = [](int fuel) { ... };
template <class R, class... Args>
class Callback<R(Args...)> : public CallbackBase {
public:
    Callback() = default;
    Callback(std::nullptr_t) {}

    template <class T, class Method, class Class>
        requires std::is_invocable_r_v<R, Method Class::*, T*, Args...>
    Callback(T* owner, Method Class::* method) {
        _Owner = LifelineOf(*owner);
        _Target = const_cast<Class*>(static_cast<const Class*>(owner));
        StoreFunction(method);
        SetThunk([](const Callback& self, Args... args) -> R {
            const auto target = static_cast<Class*>(self._Target);
            return static_cast<R>((target->*self.LoadFunction<Method Class::*>())(std::forward<Args>(args)...));
        });
    }

    template <class T, class F>
        requires(!std::is_member_pointer_v<F> && std::is_invocable_r_v<R, F&, Args...>)
    Callback(T* owner, F function) : Callback(std::move(function)) {
        _Owner = LifelineOf(*owner);
        _Target = const_cast<std::remove_const_t<T>*>(owner);
    }

    template <class T, class F>
    Callback(const Ref<T>& owner, F function) : Callback(&*owner, std::move(function)) {}

    template <class F>
        requires(!std::same_as<F, Callback> && !std::is_member_pointer_v<F> && std::is_invocable_r_v<R, F&, Args...>)
    Callback(F function) {
        if constexpr (std::is_pointer_v<F> || (std::is_constructible_v<bool, F> && !std::is_convertible_v<F, bool>)) {
            if (!function) {
                return;
            }
        }
        if constexpr (std::is_pointer_v<F>) {
            StoreFunction(function);
            SetThunk([](const Callback& self, Args... args) -> R {
                return static_cast<R>(self.LoadFunction<F>()(std::forward<Args>(args)...));
            });
        } else {
            _Closure = std::shared_ptr<void>(new F(std::move(function)), +[](void* f) { delete static_cast<F*>(f); });
            SetThunk([](const Callback& self, Args... args) -> R {
                // The function may overwrite the variable that holds it.
                const std::shared_ptr<void> closure = self._Closure;
                return static_cast<R>((*static_cast<F*>(closure.get()))(std::forward<Args>(args)...));
            });
        }
    }

    [[gnu::always_inline]] R operator()(Args... args) const {
        if (!*this) {
            return R();
        }
        return reinterpret_cast<Thunk>(_Thunk)(*this, std::forward<Args>(args)...);
    }

private:
    using Thunk = R (*)(const Callback&, Args...);

    void SetThunk(Thunk thunk) { _Thunk = reinterpret_cast<void (*)()>(thunk); }
};

template <class Signature>
class Delegate;

/// A list of listeners, called oldest first. A call works on the list as it was when the call began and allocates
/// nothing; an exception leaves it at once. Listeners whose owner is gone are skipped, and dropped at the next change.
template <class R, class... Args>
class Delegate<R(Args...)> {
public:
    using Listener = Callback<R(Args...)>;

    Delegate() = default;
    Delegate(std::nullptr_t) {}

    template <class F>
        requires(!std::is_base_of_v<Delegate, F> && std::is_convertible_v<F, Listener>)
    Delegate(F function) {
        *this += std::move(function);
    }

    template <class Owner, class F>
    Delegate(const Owner& owner, F function) {
        *this += Listener(owner, std::move(function));
    }

    /// Somebody is listening.
    explicit operator bool() const {
        for (const Listener& listener : Listeners()) {
            if (listener) {
                return true;
            }
        }
        return false;
    }

    Delegate& operator+=(Listener listener) {
        if (listener) {
            Edit().push_back(std::move(listener));
        }
        return *this;
    }

    /// Removes the last equal listener, if there is one.
    Delegate& operator-=(const Listener& listener) {
        if (Contains(listener)) {
            List& list = Edit();
            for (auto entry = list.end(); entry != list.begin();) {
                if (*--entry == listener) {
                    list.erase(entry);
                    break;
                }
            }
        }
        return *this;
    }

    bool Contains(const Listener& wanted) const {
        for (const Listener& listener : Listeners()) {
            if (listener == wanted) {
                return true;
            }
        }
        return false;
    }

    template <class Predicate>
    void RemoveIf(Predicate predicate) {
        std::erase_if(Edit(), predicate);
    }

    void Clear() { _List.reset(); }

    /// Valid until the list changes; a copy of the delegate is a snapshot.
    std::span<const Listener> Listeners() const {
        return _List ? std::span<const Listener>(*_List) : std::span<const Listener>();
    }

    /// Gives the last listener's result.
    R operator()(Args... args) const {
        const std::shared_ptr<const List> snapshot = _List;
        if (!snapshot) {
            return R();
        }
        if constexpr (std::is_void_v<R>) {
            for (const Listener& listener : *snapshot) {
                listener(args...);
            }
        } else {
            R result{};
            for (const Listener& listener : *snapshot) {
                if (listener) {
                    result = listener(args...);
                }
            }
            return result;
        }
    }

private:
    using List = std::vector<Listener>;

    /// Copies the list only when a call in progress, or a copy of the delegate, shares it.
    List& Edit() {
        if (_List.use_count() != 1) {
            _List = _List ? std::make_shared<List>(*_List) : std::make_shared<List>();
        }
        std::erase_if(*_List, [](const Listener& listener) { return !listener; });
        return *_List;
    }

    std::shared_ptr<List> _List;
};

/// Makes a method, or a lambda that captures `this`, safe to call later: it does nothing once `owner` is gone.
/// `leading` arguments are copied now and passed before those of the call.
template <class T, class F, class... Leading>
auto Bind(T* owner, F function, Leading... leading) {
    return [owner, lifeline = LifelineOf(*owner), function = std::move(function),
            ... leading = std::move(leading)]<class... Args>(Args&&... args) -> void
               requires std::is_invocable_v<const F&, const Leading&..., Args...> ||
                        std::is_invocable_v<const F&, T*, const Leading&..., Args...>
    {
        if (!lifeline.IsAlive()) {
            return;
        }
        if constexpr (std::is_member_pointer_v<F>) {
            (owner->*function)(leading..., std::forward<Args>(args)...);
        } else {
            static_cast<void>(owner);
            function(leading..., std::forward<Args>(args)...);
        }
    };
}

extern template class Delegate<void()>;

} // namespace Engine
