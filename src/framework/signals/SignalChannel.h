#pragma once

#include "engine/core/Immortal.h"
#include "framework/Vantreel.h"
#include "framework/core/SafeDelegate.h"

namespace Vantreel {

/// What the channels of all payload types share: the guard against re-entrance, and the ties to the dispatcher, to
/// level changes and to restarts. Game code reaches channels through `Signal`.
class SignalChannelBase : public Trackable {
public:
    /// The bit of `Callback::Marks` that `DontUnregisterOnLoad` sets.
    static constexpr std::uint32_t SurvivesLevelUnload = 1;

    /// A channel's delayed payloads.
    class Queue {
    public:
        virtual ~Queue() = default;
        /// Fires what it holds, oldest first. What is added meanwhile waits for the next call.
        virtual void Dispatch() = 0;
        virtual void Clear() = 0;
    };

    /// Has the queue dispatched once a frame, until the next level unload.
    void Schedule(Queue& queue);

protected:
    explicit SignalChannelBase(const std::type_info& payloadType);

    /// False, with a logged error, while a delivery on this channel is running.
    bool Lock() { return !std::exchange(_Locked, true) || RefuseReentry(); }
    void Unlock() { _Locked = false; }
    bool IsDelivering() const { return _Locked; }

private:
    /// Logs the error; false.
    bool RefuseReentry() const;
    /// Drops the listeners that have none of these marks.
    virtual void KeepOnlyListenersWith(std::uint32_t marks) = 0;

    void DispatchDelayedEvents();
    void OnLevelWillUnload();
    void ApplicationRestart();

    const std::type_info& _PayloadType;
    /// Set exactly while the channel is registered with the dispatcher.
    Queue* _DelayedEvents = nullptr;
    bool _Locked = false;
};

/// The listeners of one payload type.
template <class T>
class SignalChannel final : public SignalChannelBase {
public:
    using Listener = typename SafeDelegate<const T&>::Listener;

    /// Changed only through `Subscribe` and `Unsubscribe`.
    SafeDelegate<const T&> Listeners;

    SignalChannel() : SignalChannelBase(typeid(T)) {}

    static SignalChannel& Instance() { return Immortal<SignalChannel>(); }

    void Subscribe(Listener listener) { Editable() += std::move(listener); }
    void Unsubscribe(const Listener& listener) { Editable() -= listener; }

    /// Delivers to the listeners as they were when it began, passing over those that are gone.
    void Fire(const T& payload) {
        if (Lock()) {
            try {
                for (const Listener& listener : Listeners.Listeners()) {
                    listener(payload);
                }
            } catch (const std::exception& exception) {
                CaughtException(exception);
            }
            EndDelivery();
        }
    }

    template <class List>
    void FireMulti(const List& payloads) {
        if (Lock()) {
            SafeMultiCall(Listeners, payloads);
            EndDelivery();
        }
    }

private:
    /// A change during a delivery leaves the list that is being delivered to, which `_Delivered` keeps until the end;
    /// so a delivery needs no copy of its own.
    SafeDelegate<const T&>& Editable() {
        if (IsDelivering() && !std::exchange(_KeepsDelivered, true)) {
            _Delivered = Listeners;
        }
        return Listeners;
    }

    void EndDelivery() {
        _Delivered.Clear();
        _KeepsDelivered = false;
        Unlock();
    }

    void KeepOnlyListenersWith(std::uint32_t marks) override {
        Editable().RemoveIf([&](const CallbackBase& listener) { return (listener.Marks & marks) == 0; });
    }

    SafeDelegate<const T&> _Delivered;
    bool _KeepsDelivered = false;
};

/// The delayed payloads of one type. Its two buffers take turns, so that a steady flow allocates nothing.
template <class T>
class SignalQueue final : public SignalChannelBase::Queue {
public:
    void Add(T payload) {
        SignalChannel<T>::Instance().Schedule(*this);
        _Pending.push_back(std::move(payload));
    }

    void Dispatch() override {
        std::vector<T> batch = std::exchange(_Pending, std::exchange(_Spare, {}));
        for (const T& payload : batch) {
            SignalChannel<T>::Instance().Fire(payload);
        }
        batch.clear();
        _Spare = std::move(batch);
    }

    void Clear() override { _Pending.clear(); }

private:
    std::vector<T> _Pending;
    std::vector<T> _Spare;
};

} // namespace Vantreel
