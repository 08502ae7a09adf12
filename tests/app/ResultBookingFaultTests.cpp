#include "framework/core/CoroutineManager.h"
#include "game/building/GS_TrapPlacing.h"
#include "game/session/GS_Action.h"
#include "game/session/GS_Result.h"
#include "game/session/GameMain.h"
#include "metagame/island/Island.h"
#include "metagame/island/IslandHorde.h"
#include "metagame/map/MetaGameMain.h"
#include "support/GameTest.h"
#include "support/MenuParts.h"
#include "ui/hud/ResultScreenMenu.h"
#include "ui/system/GeneralPopup.h"
#include "ui/system/NetworkErrorPopup.h"

namespace Vantreel {
namespace {

using MenuParts::ModelOf;
using Server::EFault;
using Server::Script;

/// Where the booking of a fight comes to rest.
ENUM(EBookingOutcome, ConnectionLost, RetryOrCancel, ErrorPopup, IslandMap, ResultScreen);

struct BookingFault {
    const char* Name;
    bool IsWin;
    /// Lasts until the test lifts it.
    Script Fault;
    EBookingOutcome Outcome;
    /// How often the server has booked the fight by then.
    int BookedBefore;
    /// After the player has taken the way out that the outcome offers, with the fault gone.
    EBookingOutcome Final;
};

void PrintTo(const BookingFault& fault, std::ostream* out) {
    *out << fault.Name;
}

const Script Dropped = {.Times = Script::Always, .Fault = EFault::Drop};
const Script Stalled = {.Times = Script::Always, .Fault = EFault::Stall};
const Script Refused = {.Times = Script::Always, .Status = 500};
/// The server books the fight, and its answer cannot be read.
const Script Broken = {.Times = Script::Always, .Body = R"({"playerProfileResponse": [)"};

using enum EBookingOutcome;

const BookingFault Faults[] = {
    // The client sends again under the same request id, which the server answers from its books.
    {"DroppedWin", true, Dropped, ConnectionLost, 1, ResultScreen},
    {"StalledWin", true, Stalled, ConnectionLost, 0, ResultScreen},
    {"RefusedWin", true, Refused, RetryOrCancel, 0, ResultScreen},
    {"UnreadableWin", true, Broken, ErrorPopup, 1, IslandMap},
    {"DroppedLoss", false, Dropped, ConnectionLost, 1, ResultScreen},
    {"StalledLoss", false, Stalled, ConnectionLost, 0, ResultScreen},
    // A loss is sent once more and then given up without a word.
    {"RefusedLoss", false, Refused, IslandMap, 0, IslandMap},
    // Its second send has a new request id, and the server refuses it: the fight is over.
    {"UnreadableLoss", false, Broken, IslandMap, 1, IslandMap},
};

/// The player's wins or losses in the server's state.
int Counted(const Json& state, std::string_view counter) {
    int count = 0;
    if (state.IsObject()) {
        for (const auto& [name, value] : state.Members()) {
            count += name == counter && value.IsNumber() ? static_cast<int>(value.AsInt()) : Counted(value, counter);
        }
    } else if (state.IsArray()) {
        for (const Json& item : state.Items()) {
            count += Counted(item, counter);
        }
    }
    return count;
}

class ResultBookingFaultTest : public GameTest, public testing::WithParamInterface<BookingFault> {
protected:
    /// How long a booking may take to come to rest, however its request fails.
    static constexpr float MaxSettleSeconds = 120;
    static constexpr int FramesToShow = 5;

    /// Lures the island's first horde and starts the fight against it.
    void StartFight() {
        StartGame();
        const Shared<IslandHorde> horde = Island::Client().Hordes().front();
        HordeId = horde->ObjectID;
        const GameMainParameters level = horde->GetGameMainParameters(Island::Client());
        bool prepared = false;
        CoroutineManager::StartSafeCoroutine(GameMain::PrepareSession(level, [&] { prepared = true; }, {}));
        ASSERT_TRUE(StepUntil([&] { return prepared; }));
        ASSERT_TRUE(Island::Client().RequestHordeLure(HordeId, 1000).IsAllowed());
        AwaitLevel(level.GetLevelName());
        ASSERT_TRUE(StepUntil([] { return GameMain::ActiveStateId() == GameMain::EState::TrapPlacing; }));
        GS_TrapPlacing::Instance()->StartAction();
        ASSERT_TRUE(StepUntil(
            [] { return GameMain::IsActive<GS_Action>() && GS_Action::Instance()->SessionHasStarted(); }, 30));
    }

    std::string BookingPath(bool isWin) const {
        return "/islands/" + Island::Client().IslandId() + "/attackHorde/" + HordeId + (isWin ? "/win" : "/lose");
    }

    int Booked(bool isWin) const { return Counted(GameServer.State(), isWin ? "HORDE_WINS" : "HORDE_LOSES"); }

    static Ref<NetworkErrorPopup> ShownErrorPopup() {
        const Ref<NetworkErrorPopup> popup = NetworkErrorPopup::Instance();
        return popup && popup->ShowingOrShown() ? popup : nullptr;
    }

    std::optional<EBookingOutcome> Outcome() const {
        if (GeneralPopup::IsShown() &&
            ModelOf(*GeneralPopup::Instance()).Tag == GeneralPopup::Model::Marker(BackendErrorCode::ConnectionLost)) {
            return ConnectionLost;
        }
        if (const Ref<NetworkErrorPopup> popup = ShownErrorPopup()) {
            return ModelOf(*popup).DialogType == ENetworkDialogType::Custom ? RetryOrCancel : ErrorPopup;
        }
        if (const Ref<ResultScreenMenu> screen = ResultScreenMenu::Instance(); screen && screen->ShowingOrShown()) {
            return ResultScreen;
        }
        // The first start shows the title screen; the way back from a fight skips it.
        if (MetaGameMain::SkipToState == MetaGameMain::EState::IslandView) {
            return IslandMap;
        }
        return std::nullopt;
    }

    /// The first outcome that still holds a few frames after it came. A pop-up is there a frame before what it shows,
    /// and the connection-lost pop-up stays, its buttons busy, while the retry it sent waits out the client's back-off.
    std::optional<EBookingOutcome> Settle() const {
        std::optional<EBookingOutcome> lasting;
        const bool hasSettled = StepUntil(
            [&] {
                const std::optional<EBookingOutcome> seen = Outcome();
                if (!seen) {
                    return false;
                }
                Step(FramesToShow);
                lasting = Outcome();
                return lasting == seen;
            },
            MaxSettleSeconds);
        return hasSettled ? lasting : std::nullopt;
    }

    static void TakeTheWayOut() {
        if (GeneralPopup::IsShown()) {
            ModelOf(*GeneralPopup::Instance()).OnButtonA();
        } else if (const Ref<NetworkErrorPopup> popup = ShownErrorPopup()) {
            const NetworkErrorPopupModel& model = ModelOf(*popup);
            model.OnButtonA ? model.OnButtonA() : popup->Close();
        }
    }

    std::string HordeId;
};

TEST_P(ResultBookingFaultTest, TheBookingEndsInItsOutcomeAndIsBookedOnceEvenUnderANewRequestId) {
    const BookingFault& fault = GetParam();
    StartFight();
    Script script = fault.Fault;
    script.Path = BookingPath(fault.IsWin);
    GameServer.AddScript(script);
    GS_Result::Switch(fault.IsWin ? EFinishReason::KillAllZombies : EFinishReason::Killed, {});

    EXPECT_EQ(Settle(), fault.Outcome);
    EXPECT_EQ(Booked(fault.IsWin), fault.BookedBefore);

    GameServer.ClearScripts();
    GameServer.ResumeStalled();
    TakeTheWayOut();
    StepSeconds(2);
    EXPECT_EQ(Settle(), fault.Final);
    const int booked = Booked(fault.IsWin);
    EXPECT_EQ(booked, fault.Final == ResultScreen ? 1 : fault.BookedBefore);
    EXPECT_EQ(Booked(!fault.IsWin), 0);

    if (booked == 1) {
        // Sent anew, as by a player who tries again, the fight is refused and not booked a second time.
        bool isRefused = false;
        const auto onError = [&](const Shared<ErrorResponse>&) { isRefused = true; };
        if (fault.IsWin) {
            Island::Client().RequestHordeWin(HordeId, {}, nullptr, onError, false);
        } else {
            Island::Client().RequestHordeLose(HordeId, {}, nullptr, onError, false);
        }
        EXPECT_TRUE(StepUntil([&] { return isRefused; }));
        EXPECT_EQ(Booked(fault.IsWin), 1);
    }
    TakeErrors();
}

INSTANTIATE_TEST_SUITE_P(Booking, ResultBookingFaultTest, testing::ValuesIn(Faults),
                         [](const auto& info) { return std::string(info.param.Name); });

} // namespace
} // namespace Vantreel
