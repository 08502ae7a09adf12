/*
 * Covers the delivery of typed signals to listeners, whose trace of what they heard is compared as
 * one string. A payload type has its own channel: an immediate fire runs the listeners within the
 * call, and a delayed one waits for the next frame or a level change. Unmarked listeners are
 * dropped with the level, and a restart drops the marked ones too. The last tests cover mergers,
 * which hold back until their inputs have arrived.
 */
#include "framework/signals/Signal.h"

#include "engine/scene/Frame.h"
#include "framework/signals/DelayedSignalDispatcher.h"
#include "framework/signals/SignalMerger.h"
#include "network/auth/AbstractAuthenticator.h"
#include "network/auth/AuthenticationHandler.h"
#include "support/Allocations.h"
#include "support/FrameworkTest.h"

#include <gmock/gmock.h>

namespace Vantreel {
namespace {

struct Bell {
    // Nested so that the logged name can be checked: the message shows RungSignal without Bell.
    struct RungSignal {
        int Count = 0;
    };
};

using Ring = Bell::RungSignal;
struct Knock {};

/// Writes its name and what it hears into a trace.
class Ear : public Trackable {
public:
    Ear(std::string& trace, char name) : _Trace(trace), _Name(name) {}

    // Virtual, so that a listener registered through &Ear::OnRing has to reach an override.
    virtual void OnRing(const Ring& ring) { _Trace += Format("{0}{1} ", _Name, ring.Count); }
    void OnKnock(Knock) { _Trace += Format("{0}k ", _Name); }

private:
    std::string& _Trace;
    char _Name;
};

class DoubleEar final : public Ear {
public:
    using Ear::Ear;

    void OnRing(const Ring& ring) override { Ear::OnRing({2 * ring.Count}); }
};

class Signals : public FrameworkTest {
protected:
    // Declared before the ears, which hold a reference to it.
    std::string Trace;
    Ear A{Trace, 'a'};
    Ear B{Trace, 'b'};

    std::string Heard() { return std::exchange(Trace, {}); }
};

TEST_F(Signals, ListenersRunInOrderOnASnapshot) {
    // Removal takes the last match and leaves the running delivery alone. Ring 1 still reaches
    // both entries of A, ring 2 finds A and B, and ring 3 finds B.
    Signal<Ring>::Event += [&](Ring) { Signal<Ring>::Event -= {&A, &Ear::OnRing}; };
    Signal<Ring>::Event += {&A, &Ear::OnRing};
    Signal<Ring>::Event += {&B, &Ear::OnRing};
    Signal<Ring>::Event += {&A, &Ear::OnRing};
    for (const int count : {1, 2, 3}) {
        Signal<>::Fire(Ring{count});
    }
    EXPECT_EQ(Heard(), "a1 b1 a1 a2 b2 b3 ");
}

TEST_F(Signals, ListenersThatJoinDuringADeliveryHearFromTheNextOn) {
    constexpr int Joining = 20;
    Signal<Ring>::Event += [&](Ring ring) {
        for (int join = 0; ring.Count == 1 && join < Joining; ++join) {
            Signal<Ring>::Event += {&B, &Ear::OnRing};
        }
    };
    Signal<Ring>::Event += {&A, &Ear::OnRing};
    Signal<>::Fire(Ring{1});
    EXPECT_EQ(Heard(), "a1 ");
    Signal<>::Fire(Ring{2});
    std::string expected = "a2 ";
    for (int join = 0; join < Joining; ++join) {
        expected += "b2 ";
    }
    EXPECT_EQ(Heard(), expected);
}

TEST_F(Signals, AThrowerEndsOnlyThatDelivery) {
    Signal<Ring>::Event += {&A, &Ear::OnRing};
    Signal<Ring>::Event += [](Ring ring) { return ring.Count == 1 ? throw Error("deaf") : void(); };
    Signal<Ring>::Event += {&B, &Ear::OnRing};
    // Ring 1 stops at the thrower, so B misses it, but ring 2 of the same batch still reaches
    // both. Ring 1 goes out twice in this test, hence two errors.
    Signal<>::FireMulti(std::array{Ring{1}, Ring{2}});
    Signal<>::Fire(Ring{1});
    Signal<>::Fire(Ring{3});
    EXPECT_EQ(Heard(), "a1 a2 b2 a1 a3 b3 ");
    ExpectError("Caught exception while safe-calling event", 2);
}

TEST_F(Signals, AnotherTypeNestsAndTheSameTypeIsLost) {
    Signal<Knock>::Event += {&A, &Ear::OnKnock};
    Signal<Ring>::Event += [](Ring) {
        Signal<>::Fire(Knock{});
        // A ring fired from within a ring delivery is refused, and the batch of two yields one
        // message. Knock is another channel and goes through at once.
        Signal<>::FireMulti(std::vector{Ring{8}, Ring{9}});
    };
    Signal<Ring>::Event += {&B, &Ear::OnRing};
    Signal<>::Fire(Ring{1});
    EXPECT_EQ(Heard(), "ak b1 ");
    ExpectError("Signal Ignored: Immediate #RungSignal# signal");
}

TEST_F(Signals, PayloadsOfTheSameNameAreSeparateChannelsAndLogTheSameName) {
    using AuthenticatorFailed = AbstractAuthenticator::AuthenticationFailedSignal;
    using HandlerFailed = AuthenticationHandler::AuthenticationFailedSignal;
    Signal<AuthenticatorFailed>::Event += [&](const AuthenticatorFailed&) {
        Trace += "authenticator ";
        // Would recurse without end if a channel accepted a fire during its own delivery.
        Signal<>::Fire(AuthenticatorFailed{});
    };
    Signal<HandlerFailed>::Event += [&](const HandlerFailed&) {
        Trace += "handler ";
        Signal<>::Fire(HandlerFailed{});
    };
    Signal<>::Fire(AuthenticatorFailed{});
    EXPECT_EQ(Heard(), "authenticator ");
    Signal<>::Fire(HandlerFailed{});
    EXPECT_EQ(Heard(), "handler ");
    // Channels are separated by type, but the message has the unqualified name, so both refusals
    // read the same.
    ExpectError("Signal Ignored: Immediate #AuthenticationFailedSignal# signal", 2);
}

TEST_F(Signals, ADelayedFireFromItsOwnListenerArrivesOncePerFrame) {
    Signal<Ring>::Event += {&A, &Ear::OnRing};
    Signal<Ring>::Event += [](Ring ring) { Signal<>::FireDelayed(Ring{ring.Count + 1}); };
    Signal<>::FireMultiDelayed(std::array{Ring{1}, Ring{5}});
    for (const char* expected : {"", "a1 a5 ", "a2 a6 ", "a3 a7 "}) {
        // Checked before the step, so the first round shows that nothing arrives at the moment of
        // the fire.
        EXPECT_EQ(Heard(), expected);
        Step();
    }
}

TEST_F(Signals, ALevelChangeDeliversWhatIsPendingAndKeepsOnlyMarkedListeners) {
    DoubleEar marked(Trace, 'm');
    Signal<Ring>::Event += {&A, &Ear::OnRing};
    Signal<Ring>::Event += DontUnregisterOnLoad(&marked, &Ear::OnRing);
    // The level change delivers ring 1, but this answer to it is discarded: nothing of ring 99
    // turns up after the two steps below.
    Signal<Ring>::Event += [](Ring) { Signal<>::FireDelayed(Ring{99}); };
    Signal<>::FireDelayed(Ring{1});
    ChangeLevel();
    EXPECT_EQ(Heard(), "a1 m2 ");

    Signal<>::FireDelayed(Ring{2});
    Step(2);
    // A listener given without the mark still matches the marked one.
    Signal<Ring>::Event -= {&marked, &Ear::OnRing};
    Signal<>::Fire(Ring{3});
    EXPECT_EQ(Heard(), "m4 ");
}

TEST_F(Signals, AMarkedListenerThatHasEndedIsNotCalled) {
    auto ear = std::make_unique<Ear>(Trace, 'x');
    Signal<Ring>::Event += DontUnregisterOnLoad(ear.get(), &Ear::OnRing);
    // The mark would carry the listener over the level change; the end of its Trackable owner has
    // to silence it.
    ear.reset();
    ChangeLevel();
    Signal<>::Fire(Ring{1});
    EXPECT_EQ(Heard(), "");
}

TEST_F(Signals, AnUnloadInTheMiddleOfAPassDisturbsNoLaterChannel) {
    // The unload strikes while a ring is still pending. That ring must come exactly once, neither
    // lost nor repeated in the second step.
    Signal<Knock>::Event += [](Knock) { Signal<>::LevelWillUnload(); };
    Signal<Ring>::Event += DontUnregisterOnLoad(&A, &Ear::OnRing);
    Signal<>::FireDelayed(Knock{});
    Signal<>::FireDelayed(Ring{1});
    Step(2);
    EXPECT_EQ(Heard(), "a1 ");
}

TEST_F(Signals, ARestartDropsEveryListenerAndLeavesOneDispatcher) {
    for (int restart = 0; restart < 2; ++restart) {
        Signal<Ring>::Event += DontUnregisterOnLoad(&A, &Ear::OnRing);
        RestartApplication();
        Signal<Ring>::Event += {&B, &Ear::OnRing};
        Signal<>::FireDelayed(Ring{1});
        Step();
        EXPECT_EQ(Heard(), "b1 ");
        EXPECT_EQ(FindObjectsOfType<DelayedSignalDispatcher>().size(), 1U);
    }
}

TEST_F(Signals, FiringAllocatesNothing) {
    int total = 0;
    Signal<Ring>::Event += [&](Ring ring) { total += ring.Count; };
    const auto fire = [] {
        Signal<>::Fire(Ring{1});
        Signal<>::FireMulti(std::array{Ring{1}, Ring{1}});
        // A run sends four rings, this one delivered by the frame step, so three runs make 12.
        Signal<>::FireDelayed(Ring{1});
        Frame::Step(FrameSeconds);
    };
    // Each of the two delayed buffers grows once.
    fire();
    fire();
    const std::size_t before = AllocationCount();
    fire();
    EXPECT_EQ(AllocationCount(), before);
    EXPECT_EQ(total, 12);
}

TEST_F(Signals, AMergerFiresInsideTheCompletingDeliveryUntilTheLevelGoes) {
    using Merger = SignalMerger<Ring, Knock>;
    // Held weakly: the test does not keep the merger alive, and it has to go with the level.
    const std::weak_ptr<Merger> merger = Merger::Create();
    // Marked, so that the silence after the level change comes from the merger and not from a lost
    // listener.
    Signal<Shared<Merger>>::Event += DontUnregisterOnLoad(
        [&](const Shared<Merger>& merged) { Trace += merged == merger.lock() ? "merged " : "? "; });
    Signal<Knock>::Event += {&A, &Ear::OnKnock};

    Signal<>::Fire(Ring{});
    Signal<>::Fire(Ring{});
    Signal<>::FireDelayed(Knock{});
    EXPECT_EQ(Heard(), "");
    Step();
    Signal<>::Fire(Ring{});
    // The merger was listening for Knock before A, so merged comes ahead of ak. Once both inputs
    // have arrived, a further Ring alone fires it again.
    EXPECT_EQ(Heard(), "merged ak merged ");

    ChangeLevel();
    Signal<>::Fire(Ring{});
    EXPECT_EQ(Heard(), "");
    EXPECT_TRUE(merger.expired());
}

TEST_F(Signals, ADelegateMergerRunsEachOutputOnceEvenWhenItFeedsItself) {
    DelegateMerger merger;
    merger.Output = [&] {
        Trace += "out ";
        // Feeds an input while the output runs, which must not start the output a second time.
        merger.Input1();
    };
    merger.Input2();
    merger.Input2();
    EXPECT_EQ(Heard(), "");
    merger.Input1();
    merger.Input1();
    EXPECT_EQ(Heard(), "out ");
}

} // namespace
} // namespace Vantreel
