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
    SafeDelegate<const T&> Listeners;

    SignalChannel() : SignalChannelBase(typeid(T)) {}

    static SignalChannel& Instance() { return Immortal<SignalChannel>(); }

    void Fire(const T& payload) {
        if (Lock()) {
            // The delegate passes over listeners that are gone, so nobody has to be found listening first.
            try {
                Listeners(payload);
            } catch (const std::exception& exception) {
                CaughtException(exception);
            }
            Unlock();
        }
    }

    template <class List>
    void FireMulti(const List& payloads) {
        if (Lock()) {
            SafeMultiCall(Listeners, payloads);
            Unlock();
        }
    }

private:
    void KeepOnlyListenersWith(std::uint32_t marks) override {
        Listeners.RemoveIf([&](const CallbackBase& listener) { return (listener.Marks & marks) == 0; });
    }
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
