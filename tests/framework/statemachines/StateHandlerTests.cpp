/*
 * Checks two state handlers, one keyed by enum values and one by names, by noting their callbacks
 * in a trace. In immediate mode Switch changes state at once; in deferred mode the change waits
 * for Update, which also calls the update listeners of the current state. A name after + usually
 * marks entering, one after - leaving, and a dot an update, so one string shows the order. The
 * tests call Update by hand.
 */
#include "framework/statemachines/EnumStateHandler.h"
#include "framework/statemachines/StateHandler.h"
#include "support/EngineTest.h"

namespace Vantreel {
namespace {

// Unregistered sits between used values and is left out by Machine, so a request for it tests an
// unknown state inside the range.
ENUM(EMood, Unset, Calm, Unregistered, Alert, Angry);
ENUM(EStep, Unset, A, B, C, D, E, F, G, H, I, J, Far = 40);

class StateHandlers : public EngineTest {
protected:
    EnumStateHandler<EMood> Machine(ESwitchMode mode) {
        EnumStateHandler<EMood> machine(mode);
        for (const EMood mood : {EMood::Calm, EMood::Alert, EMood::Angry}) {
            machine.Add(mood, Noting("+" + EnumName(mood)), Noting("-" + EnumName(mood)), Noting("."));
        }
        return machine;
    }

    Callback<void()> Noting(std::string text) {
        // The text is copied because the callback outlives this call.
        return [this, text] { _Trace += text; };
    }

    std::string _Trace;
};

TEST_F(StateHandlers, ARequestDuringASwitchIsServedRightAfterIt) {
    auto machine = Machine(ESwitchMode::Immediate);
    machine.OnStateChanged += [&](int from, int to) { _Trace += Format("({0}{1})", from, to); };
    // Answers false, since a switch is under way, but the request is kept: Angry follows as soon
    // as the change to Alert has been announced.
    machine.AddCallback(EMood::Alert, [&] { EXPECT_FALSE(machine.Switch(EMood::Angry, true)); });

    EXPECT_TRUE(machine.Switch(EMood::Alert, true));
    EXPECT_FALSE(machine.Switch(EMood::Angry, true));
    EXPECT_FALSE(machine.Switch(EMood::Unregistered, true));
    // With true a request for the current state is turned down. With false the machine leaves
    // Angry and enters it again, noted as (44).
    EXPECT_TRUE(machine.Switch(EMood::Angry, false));
    EXPECT_EQ(_Trace, "+Alert(03)-Alert+Angry(34)-Angry+Angry(44)");
}

TEST_F(StateHandlers, DeferredOnlyTheLastRequestCountsAndAnUnknownOneCancels) {
    auto machine = Machine(ESwitchMode::Deferred);
    Step();
    EXPECT_FALSE(machine.Switch(EMood::Calm, true));
    // In deferred mode this too waits for Update, and it replaces the request for Calm, which is
    // not entered.
    machine.SwitchImmediate(EMood::Alert, true);
    EXPECT_EQ(machine.NextState(), EMood::Alert);
    EXPECT_EQ(machine.StateName(), "");
    EXPECT_TRUE(machine.Update());

    machine.Switch(EMood::Angry, true);
    // An unknown state discards the waiting Angry, so the update below stays in Alert.
    machine.Switch(EMood::Unregistered, true);
    EXPECT_FALSE(machine.Update());
    EXPECT_EQ(_Trace, "+Alert..");
    EXPECT_FLOAT_EQ(machine.ElapsedTime, 2 * FrameSeconds);
}

TEST_F(StateHandlers, HighStatesWorkAsTheLowOnes) {
    EnumStateHandler<EStep> machine(ESwitchMode::Immediate);
    for (const EStep step : {EStep::B, EStep::I, EStep::Far}) {
        machine.Add(step, Noting("+" + EnumName(step)), Noting("-" + EnumName(step)), Noting("."));
    }
    EXPECT_TRUE(machine.Switch(EStep::I, true));
    machine.Update();
    EXPECT_FALSE(machine.Switch(EStep::J, true));
    // J lies between registered states but was not added itself, so the listener is refused and no
    // ? appears in the trace.
    EXPECT_FALSE(machine.AddCallback(EStep::J, nullptr, nullptr, Noting("?")));
    EXPECT_TRUE(machine.Switch(EStep::Far, true));
    EXPECT_TRUE(machine.AddCallback(EStep::Far, nullptr, nullptr, Noting("!")));
    machine.Update();
    EXPECT_TRUE(machine.Switch(EStep::B, true));
    EXPECT_EQ(_Trace, "+I.-I+Far.!-Far+B");
}

TEST_F(StateHandlers, AnUpdateRunsTheListenersThatItHasNow) {
    for (const EStep step : {EStep::C, EStep::J, EStep::Far}) {
        SCOPED_TRACE(EnumName(step));
        _Trace.clear();
        EnumStateHandler<EStep> machine(ESwitchMode::Immediate);
        machine.Add(step);
        machine.Switch(step, true);
        machine.Update();
        const Callback<void()> tick = Noting(".");
        const Callback<void()> late = Noting("!");
        // Adds late on each run. Its first update notes +, the second +! and adds late once more.
        // Removing late then takes one of the two registrations, so the last two updates give !
        // each.
        const Callback<void()> growing = [&] {
            _Trace += "+";
            machine.AddCallback(step, nullptr, nullptr, late);
        };
        machine.AddCallback(step, nullptr, nullptr, tick);
        machine.Update();
        machine.RemoveCallback(step, nullptr, nullptr, tick);
        machine.Update();
        machine.Add(step, nullptr, nullptr, growing);
        machine.Update();
        machine.Update();
        machine.RemoveCallback(step, nullptr, nullptr, growing);
        machine.RemoveCallback(step, nullptr, nullptr, late);
        machine.Update();
        machine.Update();
        // A listener added during an update is first called in the next one.
        EXPECT_EQ(_Trace, ".++!!!");
    }
}

TEST_F(StateHandlers, OnlyTimePassesInAStateWithoutUpdateListenersWhenNoSwitchWaits) {
    EnumStateHandler<EStep> machine(ESwitchMode::Deferred);
    const Callback<void()> tick = Noting(".");
    for (const EStep step : {EStep::A, EStep::B, EStep::Far}) {
        machine.Add(step);
    }
    machine.AddCallback(EStep::B, nullptr, nullptr, tick);
    machine.AddCallback(EStep::Far, nullptr, nullptr, tick);
    EXPECT_TRUE(machine.UpdatesOnlyTime());

    const std::pair<EStep, bool> cases[] = {{EStep::A, true}, {EStep::Far, false}, {EStep::B, false}};
    for (const auto& [step, onlyTime] : cases) {
        machine.Switch(step, true);
        // A waiting switch counts as work even when its target has no update listeners.
        EXPECT_FALSE(machine.UpdatesOnlyTime()) << EnumName(step);
        machine.Update();
        EXPECT_EQ(machine.UpdatesOnlyTime(), onlyTime) << EnumName(step);
    }
    machine.RemoveCallback(EStep::B, nullptr, nullptr, tick);
    EXPECT_TRUE(machine.UpdatesOnlyTime());
    machine.Update();
    // One dot comes from Far and one from B; the last update finds the listener gone.
    EXPECT_EQ(_Trace, "..");
}

TEST_F(StateHandlers, FailingCallbacksDoNotStopASwitch) {
    auto machine = Machine(ESwitchMode::Immediate);
    const Callback<void()> fail = [] { throw Error("stuck"); };
    machine.AddCallback(EMood::Calm, fail, fail);
    machine.Switch(EMood::Calm, true);
    machine.Switch(EMood::Angry, true);
    ExpectError("while activating state: #Calm#");
    ExpectError("while deactivating state: #Calm#");
    EXPECT_TRUE(machine.IsStateActive(EMood::Angry));
}

TEST_F(StateHandlers, NamedStatesIgnoreCaseAndALeaveCallbackCanRedirect) {
    StateHandler machine;
    // Switching from the leave callback redirects the change: Idle is left for Wait, but Jump is
    // entered and +Wait does not appear.
    machine.Add("Idle", Noting("+Idle"), [&] { machine.Switch("jump"); }, Noting("."));
    machine.Add("Wait", Noting("+Wait"), nullptr, nullptr);
    machine.Add("Jump", Noting("+Jump"), nullptr, nullptr);
    machine.Switch("IDLE");
    EXPECT_TRUE(machine.Update());
    machine.Switch("Wait");
    // An unknown name cancels the waiting switch, so the update stays in Idle and adds the second
    // dot.
    machine.Switch("Nowhere");
    EXPECT_FALSE(machine.Update());
    machine.Switch("Wait");
    machine.Update();
    EXPECT_EQ(_Trace, "+Idle..+Jump");
    EXPECT_TRUE(machine.IsStateActive("JUMP"));
}

} // namespace
} // namespace Vantreel
