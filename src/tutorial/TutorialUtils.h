#pragma once

#include "framework/core/SafeDelegate.h"
#include "framework/signals/Signal.h"
#include "tutorial/TutorialTracker.h"

#include <limits>
#include <memory>

namespace Vantreel {

/// How a listener is ended from outside.
ENUM(ETutorialListenerCancel, Silently, Succeed, Fail);

/// What a tutorial listener waits for, with payloads of signal `T`.
template <class T>
struct ListenerArgs {
    /// Set on success; a listener for a flag that is set already is never made. `None` for no flag.
    ETutorialFlags Flag = ETutorialFlags::None;
    /// Seconds of unscaled time; 0.0001 or less waits for ever.
    float Timeout = 0.0f;
    /// Without one every payload is accepted.
    SafeDelegateRet<bool, const T&> Filter;
    SafeDelegate<> Fail;
    SafeDelegate<> Success;
};

/// Lets tutorial code wait for one game event with a time-out. It hands out listener ids, times listeners out and
/// cancels them; it lives as long as the scene.
class TutorialUtils final : public SceneBehaviour {
    REFLECTED(TutorialUtils, SceneBehaviour);

public:
    /// Unscaled seconds at or below which a time-out means none.
    static constexpr float NoTimeout = 0.0001f;

    /// One listener's state and its way out; the typed listener adds the signal.
    class TutorialEventListenerBase : public Trackable {
    public:
        ENUM_OF(EState, std::uint8_t, None, WaitingForEvent, Expired);

        int Id = 0;

        virtual ~TutorialEventListenerBase() = default;

    protected:
        TutorialEventListenerBase(ETutorialFlags flag, float timeout, SafeDelegate<> success, SafeDelegate<> fail);

        virtual void TimedOut() = 0;

    public:
        /// Ends the listener as `method` says.
        virtual void Cancel(ETutorialListenerCancel method) = 0;

        float TimeoutAtUnscaledTime() const { return _TimeoutAtUnscTime; }
        EState State() const { return _State; }

    protected:
        friend class TutorialUtils;

        /// Sets the flag, expires and calls the success callback.
        void Succeed();
        /// Expires and calls the failure callback.
        void Fail();
        /// Drops both callbacks and stops listening; at most once.
        void Expire();
        void EndAs(ETutorialListenerCancel method);
        virtual void Subscribe() = 0;
        virtual void Unsubscribe() = 0;

        float _TimeoutAtUnscTime = std::numeric_limits<float>::infinity();
        EState _State = EState::None;
        ETutorialFlags _TutorialFlag = ETutorialFlags::None;
        SafeDelegate<> _Success;
        SafeDelegate<> _Fail;
    };

    /// A listener to the signal of payload `T`.
    template <class T>
    class TutorialEventListener final : public TutorialEventListenerBase {
    public:
        explicit TutorialEventListener(ListenerArgs<T> args)
            : TutorialEventListenerBase(args.Flag, args.Timeout, std::move(args.Success), std::move(args.Fail)),
              _Filter(std::move(args.Filter)) {}
        ~TutorialEventListener() override { Unsubscribe(); }

        void Cancel(ETutorialListenerCancel method) override { EndAs(method); }

    protected:
        void TimedOut() override { Fail(); }

    private:
        void Subscribe() override { Signal<T>::Event += {this, &TutorialEventListener::OnEvent}; }
        void Unsubscribe() override { Signal<T>::Event -= {this, &TutorialEventListener::OnEvent}; }

        void OnEvent(const T& payload) {
            if (_State != EState::WaitingForEvent) {
                return;
            }
            if (_Filter && !SafeCallOr(false, _Filter, payload)) {
                return;
            }
            Succeed();
        }

        SafeDelegateRet<bool, const T&> _Filter;
    };

    /// The scene's owner, made on first use; none once the application has quit.
    static Ref<TutorialUtils> Instance();

    /// The new listener's id; -1 without an owner, or when the listener's flag is set already.
    template <class T>
    static int NewListener(ListenerArgs<T> args) {
        const Ref<TutorialUtils> owner = Instance();
        if (!owner || IsFlagDone(args.Flag)) {
            return -1;
        }
        return owner->Add(std::make_unique<TutorialEventListener<T>>(std::move(args)));
    }

    template <class T>
    static int NewListener(ETutorialFlags flag, float timeout, SafeDelegate<> fail,
                           SafeDelegateRet<bool, const T&> filter) {
        return NewListener(
            ListenerArgs<T>{.Flag = flag, .Timeout = timeout, .Filter = std::move(filter), .Fail = std::move(fail)});
    }

    /// False without an owner or a listener of that id.
    static bool CancelListener(int id, ETutorialListenerCancel method);
    bool CancelListenerInt(int id, ETutorialListenerCancel method);

    /// Listeners that are waiting or expired and not yet removed.
    std::size_t ListenerCount() const { return _Listeners.size(); }

private:
    static bool IsFlagDone(ETutorialFlags flag);
    int Add(std::unique_ptr<TutorialEventListenerBase> listener);
    void WhenUpdated() override;

    int _NextListenerId = 1;
    std::vector<std::unique_ptr<TutorialEventListenerBase>> _Listeners;
};

} // namespace Vantreel
