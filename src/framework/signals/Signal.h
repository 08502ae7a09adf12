#pragma once

#include "framework/Vantreel.h"
#include "framework/signals/SignalChannel.h"

namespace Vantreel {

/// The channel of payload type `T`, on the main thread:
///
///     Signal<TrapBuiltSignal>::Event += {this, &Lantern::OnTrapBuilt};
///     Signal<>::Fire(TrapBuiltSignal{trap});
///
/// Listeners run in the order of subscription, until they unsubscribe, their owner ends or the level is unloaded.
template <class T = void>
class Signal {
public:
    using Listener = Callback<void(const T&)>;

    /// A listener that subscribes twice is called twice; unsubscribing removes its last entry.
    struct Subscriptions {
        void operator+=(Listener listener) const { SignalChannel<T>::Instance().Subscribe(std::move(listener)); }
        void operator-=(const Listener& listener) const { SignalChannel<T>::Instance().Unsubscribe(listener); }
    };

    static constexpr Subscriptions Event{};

    Signal() = delete;
};

/// The senders' side of all channels, and their clean-up.
template <>
class Signal<void> {
public:
    Signal() = delete;

    /// Delivers inside the call. A listener's exception is logged and ends the delivery. While the same type is being
    /// delivered, the payload is dropped with an error.
    template <class T>
    static void Fire(T payload) {
        SignalChannel<T>::Instance().Fire(payload);
    }

    /// Fires each element of a list or array, all to those who listen now.
    template <class List>
    static void FireMulti(const List& payloads) {
        SignalChannel<std::ranges::range_value_t<List>>::Instance().FireMulti(payloads);
    }

    /// Delivers in the next pass of the `DelayedSignalDispatcher`, or before the level unloads if that comes first.
    template <class T>
    static void FireDelayed(T payload) {
        Immortal<SignalQueue<T>>().Add(std::move(payload));
    }

    template <class List>
    static void FireMultiDelayed(const List& payloads) {
        for (const auto& payload : payloads) {
            FireDelayed(payload);
        }
    }

    /// Has every channel deliver its delayed payloads and drop the listeners without `DontUnregisterOnLoad`, and calls
    /// the registered handlers; all in the order of first use.
    static void LevelWillUnload();

    static void RegisterLevelWillUnload(Callback<void()> handler);
    static void UnregisterLevelWillUnload(const Callback<void()>& handler);
    static void RegisterApplicationRestart(Callback<void()> handler);

private:
    static void ApplicationRestart();
};

/// Marks a listener as one that stays through level changes, though not through an application restart. It is
/// unsubscribed like any other.
///
///     Signal<ZombieKillsEvent>::Event += DontUnregisterOnLoad(this, &ZombieKillsTracker::OnKill);
template <class... Parts>
class DontUnregisterOnLoad {
public:
    explicit DontUnregisterOnLoad(Parts... parts) : _Parts(std::move(parts)...) {}

    template <class Signature>
    operator Callback<Signature>() const {
        auto listener = std::make_from_tuple<Callback<Signature>>(_Parts);
        listener.Marks |= SignalChannelBase::SurvivesLevelUnload;
        return listener;
    }

private:
    std::tuple<Parts...> _Parts;
};

/// Fired just before `Signal<>::LevelWillUnload`, on a level change and on a restart.
struct LevelWillUnloadSignal {};

} // namespace Vantreel
