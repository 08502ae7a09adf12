#pragma once

#include "framework/Vantreel.h"

namespace Vantreel {

/// Listeners that may come and go while they are being called. Unlike with a `Delegate`, one that is removed during a
/// call is not called any more, and one that is added is called too. An exception leaves the call at once.
template <class... Args>
class CallbackList {
public:
    using Listener = Callback<void(Args...)>;

    void operator+=(Listener listener) {
        DropVacated();
        _Listeners.push_back(std::move(listener));
    }

    /// Removes the first equal listener, if there is one.
    void operator-=(const Listener& listener) {
        if (const auto found = std::ranges::find(_Listeners, listener); found != _Listeners.end()) {
            *found = nullptr;
        }
    }

    void Clear() { std::ranges::fill(_Listeners, Listener()); }

    /// Makes room for `count` listeners, so that adding them allocates nothing.
    void Reserve(std::size_t count) { _Listeners.reserve(count); }

    int Count() const {
        return static_cast<int>(std::ranges::count_if(_Listeners, [](const Listener& each) { return !!each; }));
    }

    void operator()(Args... args) {
        const Walk walk(_Walks);
        for (std::size_t index = 0; index < _Listeners.size(); ++index) {
            const Listener listener = _Listeners[index];
            listener(args...);
        }
    }

private:
    struct Walk {
        explicit Walk(int& count) : Count(++count) {}
        ~Walk() { --Count; }
        int& Count;
    };

    /// Places close up only between calls, so that a running one keeps its position.
    void DropVacated() {
        if (_Walks == 0) {
            std::erase_if(_Listeners, [](const Listener& listener) { return !listener; });
        }
    }

    std::vector<Listener> _Listeners;
    int _Walks = 0;
};

} // namespace Vantreel
