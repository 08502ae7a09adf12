#pragma once

#include "framework/Vantreel.h"
#include "framework/core/SafeDelegate.h"
#include "framework/signals/Signal.h"

namespace Vantreel {

/// Joins two calls into one: once both inputs have been called, each input runs `Output` and clears it.
class DelegateMerger {
public:
    SafeDelegate<> Output;

    void Input1();
    void Input2();

private:
    void Check();

    bool _RaisedInput1 = false;
    bool _RaisedInput2 = false;
};

/// Fires itself on `Signal<Shared<SignalMerger>>` once a payload of each type has been delivered, and again on every
/// later one. Its subscriptions keep it alive, until the next level unload ends them.
template <class... Payloads>
class SignalMerger {
public:
    static Shared<SignalMerger> Create() {
        const Shared<SignalMerger> merger = std::shared_ptr<SignalMerger>(new SignalMerger());
        std::size_t input = 0;
        (Listen<Payloads>(merger, input++), ...);
        return merger;
    }

private:
    SignalMerger() = default;

    template <class Payload>
    static void Listen(const Shared<SignalMerger>& merger, std::size_t input) {
        Signal<Payload>::Event += [merger, input](const Payload&) {
            merger->_Raised[input] = true;
            if (std::ranges::all_of(merger->_Raised, std::identity())) {
                Signal<>::Fire(merger);
            }
        };
    }

    std::array<bool, sizeof...(Payloads)> _Raised{};
};

} // namespace Vantreel
