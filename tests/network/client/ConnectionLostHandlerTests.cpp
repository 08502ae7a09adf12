/*
 * Tests what becomes of requests when the server stops, stalls or refuses: held, offered for
 * retry, resent or failed. Requests go through the shared HalClient with callbacks that record
 * their outcomes, while two signal handlers collect the losses and count the restorations. A
 * typical test loses requests, brings the server back, triggers a retry or a new request, and
 * compares the recorded outcomes in order. Taking the outcomes empties the record, so each check
 * sees only what happened since the last.
 */
#include "framework/signals/Signal.h"
#include "network/RecordingServerTest.h"
#include "network/client/ConnectionLostHandler.h"
#include "network/client/HalClient.h"

namespace Vantreel {
namespace {

using Server::EFault;
using testing::ElementsAre;

class ConnectionLostHandlerTest : public RecordingServerTest, public Trackable {
protected:
    using LostSignal = ConnectionLostHandler::ConnectionLostSignal;
    using RestoredSignal = ConnectionLostHandler::ConnectionRestoredSignal;

    /// Long enough for a request to use up its retries.
    static constexpr float LossSeconds = 35;

    ConnectionLostHandlerTest() {
        SignIn();
        // Both handlers capture this fixture and are registered under it, so they must not be
        // called after it is gone.
        Signal<LostSignal>::Event += {this, [this](const LostSignal& signal) { Losses.push_back(signal); }};
        Signal<RestoredSignal>::Event += {this, [this](const RestoredSignal&) { ++Restorations; }};
    }

    // An outcome reads "a ok" on success, or name, status and error code on failure, as in "b
    // 502/4".
    Shared<RestResponse<>> Get(const std::string& name) {
        return HalClient::Instance().Send(EHttpMethod::Get, "/test/" + name, Succeeds(name), Fails(name));
    }

    /// Loses the requests to a server that has stopped, so that the first is the one offered to the player.
    void Lose(std::initializer_list<std::string> names) {
        GameServer.Stop();
        for (const std::string& name : names) {
            Get(name);
            // The gap lets the requests run out of retries one after another, in the order given.
            StepSeconds(2);
        }
        StepSeconds(LossSeconds);
    }

    std::vector<LostSignal> Losses;
    int Restorations = 0;
};

TEST_F(ConnectionLostHandlerTest, TheFirstLostRequestIsOfferedAndItsSuccessResendsTheOthers) {
    Lose({"a", "b", "c", "b"});
    ASSERT_EQ(Losses.size(), 1u);
    EXPECT_EQ(Losses[0].ErrorResponse->ErrorCode, 5);
    EXPECT_EQ(Losses[0].ErrorResponse->Path, "/test/a");
    EXPECT_THAT(TakeOutcomes(), ElementsAre("b 502/4")) << "only the second request for a kept path is given up";

    Losses[0].Retry(nullptr);
    StepSeconds(LossSeconds);
    EXPECT_THAT(TakeOutcomes(), ElementsAre()) << "a failed retry stays held";
    EXPECT_TRUE(ConnectionLostHandler::Instance().IsRetryAllowed());

    GameServer.Start();
    // The second call comes while the first retry is still under way and must not send the request
    // again, hence the single send of a below.
    Losses[0].Retry([this] { Record("finished"); });
    Losses[0].Retry(nullptr);
    StepSeconds(4);
    // The retried request reports first, then the retry's own callback runs, and only then do the
    // held requests follow in their old order.
    EXPECT_THAT(TakeOutcomes(), ElementsAre("a ok", "finished", "b ok", "c ok"));
    EXPECT_EQ(SendCount("a"), 1);
    EXPECT_EQ(Restorations, 1);
    EXPECT_FALSE(ConnectionLostHandler::Instance().IsConnectionLost());
}

TEST_F(ConnectionLostHandlerTest, ARequestThatTimesOutBlocksTheQueueUntilItsRetryHasAnOutcome) {
    // Three stalls use up the attempts, so the 400 scripted next answers the player's retry.
    GameServer.AddScript({.Path = "/test/a", .Times = 3, .Fault = EFault::Stall});
    GameServer.AddScript({.Path = "/test/a", .Status = 400, .ErrorCode = 505});
    Get("a");
    const auto waiting = Get("b");
    StepSeconds(LossSeconds);
    ASSERT_EQ(Losses.size(), 1u);
    EXPECT_EQ(SendCount("a"), 3);
    // b has not even been sent: a keeps its place at the head of the queue while it is held.
    EXPECT_EQ(SendCount("b"), 0);

    Losses[0].Retry([this] { Record("finished"); });
    Await(waiting);
    // A failure is an outcome too: it finishes the retry and lets b go.
    EXPECT_THAT(TakeOutcomes(), ElementsAre("a 400/505", "finished", "b ok"));
}

TEST_F(ConnectionLostHandlerTest, AnotherRequestsSuccessFailsTheFirstAndResendsTheRest) {
    Lose({"a", "b"});
    GameServer.Start();
    Get("c");
    StepSeconds(1);
    // c shows that the server is back. The request offered to the player is failed, not resent,
    // and reports even before c does; b is resent after it.
    EXPECT_THAT(TakeOutcomes(), ElementsAre("a 502/4", "c ok", "b ok"));
}

TEST_F(ConnectionLostHandlerTest, AnOrdinaryFailureEndsTheLossAndFailsWhatWasHeld) {
    Lose({"a", "b"});
    GameServer.Start();
    GameServer.AddScript({.Path = "/test/c", .Status = 400});
    Await(Get("c"));
    // The loss is over and a has already failed, so this retry sends nothing, but its callback
    // must still run or the caller would wait for ever.
    Losses.at(0).Retry([this] { Record("finished"); });
    StepSeconds(3);
    EXPECT_THAT(TakeOutcomes(), ElementsAre("a 502/4", "b 502/4", "c 400/0", "finished"));
    // Only c reached the server, so a and b were failed without being resent, and no restoration
    // is signalled.
    EXPECT_THAT(ReceivedPaths("/test"), ElementsAre("/test/c"));
    EXPECT_EQ(Restorations, 0);
}

TEST_F(ConnectionLostHandlerTest, AnUnavailableServiceFailsItsRequestOnceAndMovesTheQueueByOne) {
    for (const int status : {502, 503, 102}) {
        GameServer.AddScript({.Path = "/test/a", .Status = status});
        // The stall keeps b in flight, so that the state between a's refusal and the next success
        // can be checked.
        GameServer.AddScript({.Path = "/test/b", .Fault = EFault::Stall});
        const auto refused = Get("a");
        Get("b");
        const auto last = Get("c");
        StepSeconds(1);
        EXPECT_EQ(refused->StatusCode(), status);
        EXPECT_TRUE(refused->ErrorData->WasShown);
        EXPECT_TRUE(ConnectionLostHandler::Instance().IsConnectionLost());
        // Neither b nor c has an outcome yet: the refusal let just one request move up.
        EXPECT_THAT(TakeOutcomes(), ElementsAre(Format("a {0}/0", status)));

        ResumeStalled();
        Await(last);
        EXPECT_THAT(TakeOutcomes(), ElementsAre("b ok", "c ok"));
    }
    // Each of the three rounds ends its loss with b's success. No loss signal was raised, so the
    // player was offered no retry.
    EXPECT_EQ(Restorations, 3);
    EXPECT_TRUE(Losses.empty());
}

TEST_F(ConnectionLostHandlerTest, AConflictDuringALossIsRetriedAsUsual) {
    // The 503 starts the loss; b's 409 must then still be retried by itself, without failing b or
    // waiting for the player.
    GameServer.AddScript({.Path = "/test/a", .Status = 503});
    GameServer.AddScript({.Path = "/test/b", .Status = 409});
    Get("a");
    EXPECT_TRUE(Await(Get("b"))->IsOk());
}

} // namespace
} // namespace Vantreel
