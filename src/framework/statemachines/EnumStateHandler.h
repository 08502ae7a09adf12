#pragma once

#include "framework/Vantreel.h"

namespace Vantreel {

/// When a state handler carries out a requested switch.
enum class ESwitchMode {
    /// Inside the request.
    Immediate,
    /// In the next `Update`; the last request before it wins.
    Deferred,
};

/// The machine behind `EnumStateHandler`, with states as numbers.
class EnumStateHandlerBase {
public:
    using StateCallback = Callback<void()>;

    /// Seconds of game time in the current state.
    float ElapsedTime = 0.0f;

private:
    struct StateSwitch {
        int State;
        bool OnlyDifferentState;
    };

    // What a frame's update reads comes first, in one line of the cache: a handler lies in each skill and agent, and a
    // horde's handlers do not all stay in the cache from one frame to the next.
    ESwitchMode _Mode;
    bool _Switching = false;
    /// One more than the highest state registered.
    int _StateCount = 0;
    /// A bit for each of the first `MaskedStates` states whose update has listeners, so that the update of a state
    /// without any reads nothing of its callbacks.
    std::uint32_t _StatesWithUpdates = 0;

protected:
    std::optional<int> _CurrentState;
    std::optional<int> _NextState;

private:
    std::vector<StateSwitch> _SwitchQueue;

public:
    /// After each switch, with the numbers of the state left and the state entered.
    Delegate<void(int, int)> OnStateChanged;
    /// For each accepted request, with the numbers of the current state and the target.
    Delegate<void(int, int)> DebugOnSwitch;

    /// Carries out a deferred switch, which is the result, and runs the current state's update callbacks.
    bool Update();
    /// True while `Update` would only add to `ElapsedTime`: no switch waits for it, and the current state, if there is
    /// one, has no update listeners.
    bool UpdatesOnlyTime() const;

    /// Empty before the first switch.
    std::string StateName() const;

protected:
    EnumStateHandlerBase(const EnumTable& names, ESwitchMode mode) : _Mode(mode), _Names(&names) {}

    struct StateDesc {
        Delegate<void()> ActivateCB;
        Delegate<void()> DeactivateCB;
        Delegate<void()> UpdateCB;
    };

    void Add(int state, StateDesc callbacks);
    bool AddCallback(int state, StateCallback activate, StateCallback deactivate, StateCallback update);
    bool RemoveCallback(int state, const StateCallback& activate, const StateCallback& deactivate,
                        const StateCallback& update);
    bool Switch(int state, bool onlyDifferentState);

private:
    StateDesc* FindState(int state);
    /// Out of line, so that finding one of the first states reads nothing of the others.
    [[gnu::noinline]] StateDesc* FindMoreState(int state);
    void NoteUpdates(int state);
    bool HasUpdates(int state) const;
    bool Accept(StateSwitch request);
    bool DoSwitch();
    void EnterNextState();

    /// The states of most machines, kept in the handler itself, so that a frame's update finds its callbacks where
    /// the handler is and not in a block of its own elsewhere.
    static constexpr int InlineStates = 8;
    static constexpr int MaskedStates = 32;

    const EnumTable* _Names;
    std::array<std::optional<StateDesc>, InlineStates> _States;
    /// From `InlineStates` on.
    std::vector<std::optional<StateDesc>> _MoreStates;
};

/// A state machine over an enum, with callbacks for entering, leaving and updating each state. Its owner calls `Update`
/// once a frame. A request made during a switch is queued and served right after that switch.
template <NamedEnum T>
class EnumStateHandler : public EnumStateHandlerBase {
public:
    explicit EnumStateHandler(ESwitchMode mode = ESwitchMode::Immediate)
        : EnumStateHandlerBase(EnumTableOf<T>(), mode) {}

    /// Registers a state, or replaces its callbacks.
    void Add(T state, StateCallback activate = nullptr, StateCallback deactivate = nullptr,
             StateCallback update = nullptr) {
        EnumStateHandlerBase::Add(ToInt(state), {std::move(activate), std::move(deactivate), std::move(update)});
    }

    /// Both are false for a state that is not registered.
    bool AddCallback(T state, StateCallback activate, StateCallback deactivate = nullptr,
                     StateCallback update = nullptr) {
        return EnumStateHandlerBase::AddCallback(ToInt(state), std::move(activate), std::move(deactivate),
                                                 std::move(update));
    }

    bool RemoveCallback(T state, const StateCallback& activate, const StateCallback& deactivate = nullptr,
                        const StateCallback& update = nullptr) {
        return EnumStateHandlerBase::RemoveCallback(ToInt(state), activate, deactivate, update);
    }

    /// True when the last request that this call served was carried out; so never for a deferred or queued one.
    /// A state that is not registered cancels a pending target.
    bool Switch(T state, bool onlyDifferentState) {
        return EnumStateHandlerBase::Switch(ToInt(state), onlyDifferentState);
    }

    /// The same as `Switch`: a deferred handler still waits for `Update`.
    void SwitchImmediate(T state, bool onlyDifferentState) { Switch(state, onlyDifferentState); }

    bool IsStateActive(T state) const { return _CurrentState == ToInt(state); }

    /// Both are the enum's zero when there is none.
    T CurrentState() const { return static_cast<T>(_CurrentState.value_or(0)); }
    T NextState() const { return static_cast<T>(_NextState.value_or(0)); }
};

} // namespace Vantreel
