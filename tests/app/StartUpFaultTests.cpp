#include "app/ApplicationMain.h"
#include "app/GameDesignPackage.h"
#include "engine/storage/File.h"
#include "engine/storage/Preferences.h"
#include "framework/util/KeyChainWrapper.h"
#include "metagame/profile/PlayerProfile.h"
#include "network/session/Session.h"
#include "support/GameTest.h"
#include "support/MenuParts.h"
#include "ui/system/AgreementMenu.h"
#include "ui/system/GeneralPopup.h"

namespace Vantreel {
namespace {

using Server::EFault;
using Server::Script;

/// Where a start comes to rest.
ENUM(EOutcome, MetaGame, ConnectionLostRestartOnly, ConnectionLostWithRetry, UpdateFailed, SessionFailed);

/// Each fault lasts until the test lifts it, so that the client's own retries cannot hide it.
const std::array<std::pair<const char*, Script>, 4> Faults = {{
    {"dropped", {.Times = Script::Always, .Fault = EFault::Drop}},
    {"stalled", {.Times = Script::Always, .Fault = EFault::Stall}},
    {"500", {.Times = Script::Always, .Status = 500}},
    {"broken JSON", {.Times = Script::Always, .Body = R"({"playerProfileId": [)"}},
}};

struct StartUpRequest {
    const char* Name;
    Script Where;
    /// Sent only by a device that has never started.
    bool IsFirstStartOnly = false;
    /// By fault, in the order of `Faults`.
    std::array<EOutcome, 4> Outcomes;
    /// How many answers in a row are broken. A download takes any bytes, so one that were always broken would never
    /// end.
    int BrokenAnswers = Script::Always;
    /// The server makes the account of a request that the client has given up on, whose login the client never learns.
    int AccountsMadeByAStall = 0;
};

void PrintTo(const StartUpRequest& request, std::ostream* out) {
    *out << request.Name;
}

constexpr auto Lost = EOutcome::ConnectionLostWithRetry;
constexpr auto LostForGood = EOutcome::ConnectionLostRestartOnly;
constexpr auto UpdateFailed = EOutcome::UpdateFailed;
constexpr auto SessionFailed = EOutcome::SessionFailed;
constexpr auto MetaGame = EOutcome::MetaGame;

const StartUpRequest Requests[] = {
    // Before the sign-in has succeeded a lost connection can only be restarted.
    {.Name = "EntryDocument",
     .Where = {.Path = "/", .IsWholePath = true},
     .Outcomes = {LostForGood, LostForGood, UpdateFailed, UpdateFailed}},
    // A sign-in is answered by a redirect, whose head says all: a body cut short or damaged does no harm.
    {.Name = "SignIn", .Where = {.Path = "/auth"}, .Outcomes = {MetaGame, LostForGood, UpdateFailed, MetaGame}},
    {.Name = "NewAccount",
     .Where = {.Path = "/auth/anonymous"},
     .IsFirstStartOnly = true,
     .Outcomes = {MetaGame, LostForGood, UpdateFailed, MetaGame},
     .AccountsMadeByAStall = 1},
    {.Name = "SignedIn",
     .Where = {.Path = "/signedIn"},
     .Outcomes = {LostForGood, LostForGood, UpdateFailed, UpdateFailed}},
    {.Name = "User", .Where = {.Path = "/users/"}, .Outcomes = {LostForGood, LostForGood, UpdateFailed, UpdateFailed}},
    {.Name = "MinimalVersion",
     .Where = {.Path = "/gamedata/version/v2"},
     .Outcomes = {Lost, Lost, UpdateFailed, UpdateFailed}},
    {.Name = "PackageVersion",
     .Where = {.Path = "/gamedata/asset/client_android/gamedesign.zip/version/v2"},
     .Outcomes = {Lost, Lost, UpdateFailed, UpdateFailed}},
    // The download tries a chunk again a few times and then gives up; a damaged chunk fails the check of the archive.
    {.Name = "PackageChunk",
     .Where = {.Path = "/gamedata/asset/client_android/gamedesign.zip/load/v4"},
     .IsFirstStartOnly = true,
     .Outcomes = {UpdateFailed, UpdateFailed, UpdateFailed, UpdateFailed},
     .BrokenAnswers = 1},
    {.Name = "GameParameters",
     .Where = {.Path = "/gamedata/params"},
     .Outcomes = {Lost, Lost, SessionFailed, SessionFailed}},
    {.Name = "ServerVersion", .Where = {.Path = "/version"}, .Outcomes = {Lost, Lost, SessionFailed, SessionFailed}},
    {.Name = "Savegame", .Where = {.Path = "/clientSavegame/"}, .Outcomes = {Lost, Lost, SessionFailed, SessionFailed}},
    {.Name = "Profile",
     .Where = {.Path = "/playerProfiles/my"},
     .Outcomes = {Lost, Lost, SessionFailed, SessionFailed}},
    // Its outcome is not looked at, but a lost request waits for the player.
    {.Name = "NameChange",
     .Where = {.Path = "/playerProfiles/changeMyName"},
     .IsFirstStartOnly = true,
     .Outcomes = {Lost, Lost, MetaGame, MetaGame}},
    {.Name = "Achievements",
     .Where = {.Path = "/achievements/my"},
     .Outcomes = {Lost, Lost, SessionFailed, SessionFailed}},
    {.Name = "HasJoined",
     .Where = {.Path = "/islands/hasJoined"},
     .Outcomes = {Lost, Lost, SessionFailed, SessionFailed}},
    {.Name = "Island", .Where = {.Path = "/islands/my"}, .Outcomes = {Lost, Lost, SessionFailed, SessionFailed}},
    {.Name = "IslandEvents",
     .Where = {.Path = "/islands/island-1/events/"},
     .Outcomes = {Lost, Lost, MetaGame, MetaGame}},
    // The event stream comes back by itself, and the start does not wait for it.
    {.Name = "EventStream",
     .Where = {.Path = "/playerProfiles/registerForServerSentEvents/"},
     .Outcomes = {MetaGame, MetaGame, MetaGame, MetaGame}},
};

class StartUpFaultTest : public GameTest, public testing::WithParamInterface<StartUpRequest> {
protected:
    /// How long a start may take to come to rest, however its requests fail.
    static constexpr float MaxSettleSeconds = 120;

    static bool IsInMetaGame() {
        return Scene::Active().Name() == "MainMenu" && !ApplicationMain::IsLoadingLevel() &&
               Session::IsInstantiated() && Session::Instance().IsInitialized();
    }

    int Accounts() const { return static_cast<int>(GameServer.State().Get("users").Size()); }

    /// As a fresh install: no login, no settings and no package.
    static void ForgetDevice() {
        KeyChainWrapper::DeleteAll();
        Preferences::DeleteAll();
        Preferences::Save();
        Directory::Delete(GameDesignPackage::GetClientPath());
        AgreementMenu::ConfirmAgreement();
    }

    static void RestartGame() {
        ApplicationMain::Restart();
        ASSERT_TRUE(StepUntil([] { return !FindObjectByName("zzz_ApplicationRestart"); }));
    }

    /// Steps until the start has reached the meta-game or waits for the player, and tells which.
    static std::optional<EOutcome> Settle() {
        if (!StepUntil([] { return GeneralPopup::IsShown() || IsInMetaGame(); }, MaxSettleSeconds)) {
            return std::nullopt;
        }
        // A later request may still fail.
        StepSeconds(2);
        if (!GeneralPopup::IsShown()) {
            return EOutcome::MetaGame;
        }
        const GeneralPopup::Model& popup = ShownPopup();
        if (popup.Tag == GeneralPopup::Model::Marker(BackendErrorCode::ConnectionLost)) {
            return popup.ButtonAText.empty() ? EOutcome::ConnectionLostRestartOnly : EOutcome::ConnectionLostWithRetry;
        }
        // A failed update keeps its updater; a failed session start has left it behind.
        return FindObjectByName("AssetUpdater") ? EOutcome::UpdateFailed : EOutcome::SessionFailed;
    }

    static const GeneralPopup::Model& ShownPopup() { return MenuParts::ModelOf(*GeneralPopup::Instance()); }

    /// What the player does about the pop-up: another try where one is offered, else a restart.
    static void TakeTheWayOut() {
        const GeneralPopup::Model& popup = ShownPopup();
        if (!popup.ButtonAText.empty()) {
            popup.OnButtonA();
        } else if (popup.OnButtonB) {
            popup.OnButtonB();
        } else {
            GeneralPopup::Instance()->RestartClicked();
        }
    }
};

TEST_P(StartUpFaultTest, EachFaultEndsInItsOutcomeAndTheWayOutReachesTheMetaGameWithTheSameAccount) {
    const StartUpRequest& request = GetParam();
    StartGame();
    const std::string player = PlayerProfile::Client().Id();
    int accounts = Accounts();
    for (std::size_t fault = 0; fault < Faults.size(); ++fault) {
        SCOPED_TRACE(Faults[fault].first);
        if (request.IsFirstStartOnly) {
            ForgetDevice();
            ++accounts;
        }
        Script script = Faults[fault].second;
        script.Path = request.Where.Path;
        script.IsWholePath = request.Where.IsWholePath;
        if (script.Body) {
            script.Times = request.BrokenAnswers;
        }
        if (script.Fault == EFault::Stall) {
            accounts += request.AccountsMadeByAStall;
        }
        GameServer.AddScript(script);

        RestartGame();
        EXPECT_EQ(Settle(), request.Outcomes[fault]);

        GameServer.ClearScripts();
        GameServer.ResumeStalled();
        if (GeneralPopup::IsShown()) {
            TakeTheWayOut();
        }
        ASSERT_TRUE(StepUntil(IsInMetaGame, MaxSettleSeconds));
        EXPECT_EQ(Accounts(), accounts) << "an account was made twice";
        if (!request.IsFirstStartOnly) {
            EXPECT_EQ(PlayerProfile::Client().Id(), player);
        }
        TakeErrors();
    }
}

INSTANTIATE_TEST_SUITE_P(StartUp, StartUpFaultTest, testing::ValuesIn(Requests),
                         [](const auto& info) { return std::string(info.param.Name); });

} // namespace
} // namespace Vantreel
