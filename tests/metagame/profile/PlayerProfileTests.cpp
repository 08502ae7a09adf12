/*
 * Checks how the client's profile is kept up to date with the server and how other players'
 * profiles and camps are fetched. The fixture answers or refuses requests by path and records
 * them, so the tests compare both what was sent, with TakeSent, and which callbacks ran, with
 * TakeOutcomes. Merge puts server data into the local state, and Settle lets pending requests
 * finish before the result is read. Both Take calls empty their record, so each check covers what
 * happened since the last one.
 */
#include "app/config/GlobalFeatureToggleConfig.h"
#include "engine/time/Clock.h"
#include "framework/signals/Signal.h"
#include "game/level/LevelInstance.h"
#include "game/session/GameMainParameters.h"
#include "metagame/api/PublicPlayerProfiles.h"
#include "metagame/api/Responses.h"
#include "metagame/api/ServerSavegame.h"
#include "metagame/api/ShallowPlayerProfile.h"
#include "metagame/island/IslandMissionConfig.h"
#include "network/session/Session.h"
#include "support/ProfileTest.h"

namespace Vantreel {
namespace {

using testing::ElementsAre;
using testing::EndsWith;
using testing::IsEmpty;

// Requests are recorded as method and path, followed by the JSON body if there is one.
const std::string OwnProfile = "GET /playerProfiles/my";

class PlayerProfileTest : public ProfileTest {
protected:
    static void AskEveryFrameFor(float seconds) {
        // The condition is false in each frame, so the wait runs for its full time and the request
        // is asked for over and over. The result is dropped because running out of time is
        // intended.
        static_cast<void>(StepUntil(
            [] {
                Profile().RequestCurrentProfileIfNeeded();
                return false;
            },
            seconds));
    }
};

TEST_F(PlayerProfileTest, AnEndedJobCausesOneRequestEvenAfterOneWasDroppedOffline) {
    Merge(Json::Object({{"campItems", Json::Array({WithJob(Trap("a"))})}}));
    const DateTime finish = Placed("a")->UpgradeFinishTime();
    // The next finish time is taken from the items when the state is merged; the refresh depends
    // on it.
    EXPECT_EQ(Profile().ClientState.NextJobFinishedTime, finish);
    AskEveryFrameFor(3);
    EXPECT_THAT(TakeSent(), IsEmpty());

    // The clock is moved to the end of the job. Asking in all the frames of three seconds must
    // then lead to one request, not one per frame.
    Clock::Advance(finish - Session::ServerTime());
    AskEveryFrameFor(3);
    EXPECT_THAT(TakeSent(), ElementsAre(OwnProfile));

    Session::Instance().Disconnect();
    // This request is lost while offline. If it left the profile marked as busy, the forced
    // requests further down would be swallowed.
    Profile().RequestCurrentProfileForce();
    StartSession();
    Settle();
    // Starting a session sends requests of its own, which must not be counted below.
    TakeSent();
    Profile().RequestCurrentProfileForce();
    // A second forced call during a running request joins it instead of sending another.
    Profile().RequestCurrentProfileForce();
    Settle();
    EXPECT_THAT(TakeSent(), ElementsAre(OwnProfile));
}

TEST_F(PlayerProfileTest, PollingFetchesOnlyALaterStateAndASecondPollHidesNoChange) {
    const std::string path = "/playerProfiles/" + Profile().Id() + "/lastUpdate";
    const std::string minuteAgo = Date(TimeSpan(0, -1, 0));
    const auto poll = [&](const std::string& lastUpdate) {
        Answer(path, Json::Object({{"lastUpdatedAt", lastUpdate}}));
        Profile().Poll([this](bool changed) { Outcomes.push_back(changed ? "changed" : "same"); });
        // The first poll is still running, so this one neither sends a request nor calls back;
        // "second" never shows up among the outcomes.
        Profile().Poll(Notes("second"), Notes("second failed"));
        Settle();
    };
    Merge(Json::Object({{"updatedAt", minuteAgo}}));
    poll(minuteAgo);
    poll(Date(TimeSpan(0, 0, -30)));
    // The server reports the old time again in the next poll, so the dirty mark alone has to cause
    // the fetch.
    Profile().SetDirty();
    poll(minuteAgo);
    EXPECT_THAT(TakeOutcomes(), ElementsAre("same", "changed", "changed"));
    // The first poll sends one request, because its time equals the local one. The other two are
    // each followed by a fetch of the profile.
    EXPECT_THAT(TakeSent(), ElementsAre("GET " + path, "GET " + path, OwnProfile, "GET " + path, OwnProfile));
}

TEST_F(PlayerProfileTest, APushedUpdateFetchesAHigherOwnVersionOrTheOtherPlayer) {
    const auto push = [this](const std::string& player, int version) {
        Signal<>::Fire(ServerPlayerUpdateEvent{version, player});
        Settle();
        return TakeSent();
    };
    ChangeLevel("Empty", {"gamedesign"});
    Signal<PlayerProfile::PlayerOnIslandChangedSignal>::Event +=
        {this, [this](const auto& signal) {
             Outcomes.push_back(signal.PlayerProfileId + " " + signal.ShallowPlayerProfile->Name());
         }};
    Merge(Json::Object({{"entityVersion", 1}}));
    // Version 1 is already held locally, so the push brings nothing new; version 2 does.
    EXPECT_THAT(push(Profile().Id(), 1), IsEmpty());
    EXPECT_THAT(push(Profile().Id(), 2), ElementsAre(OwnProfile));

    Answer("/playerProfiles/ann",
           Json::Object({{"name", "Ann"}, {"inventoryItems", Json::Array({Item("Survivors", 6)})}}));
    // For another player the version is not compared: even 0 leads to a request for the shallow
    // profile.
    EXPECT_THAT(push("ann", 0),
                ElementsAre(R"(POST /playerProfiles/ann/shallow {"campItems":true,"inventoryItemTypes":[1]})"));
    // The count is read from the Survivors item in the answer.
    EXPECT_EQ(PublicPlayerProfilesCollection::GetCached("ann")->SurvivorsCount, 6);

    Refuse("/playerProfiles/bob", 503);
    push("bob", 0);
    ExpectError("Error requesting player profile #bob#");
    // Bob's failed request logs an error but fires no signal, so Ann's is the only one noted.
    EXPECT_THAT(TakeOutcomes(), ElementsAre("ann Ann"));

    RestartApplication();
    // Neither the own profile nor the cache of other players may outlive a restart.
    EXPECT_FALSE(Profile().IsValid() || PublicPlayerProfilesCollection::GetCached("ann"));
    StartSession();
    Settle();
    TakeSent();
    // Pushes must still arrive after the restart, and they must lead to one request, not one for
    // each time the profile was started.
    EXPECT_THAT(push(Profile().Id(), 1000), ElementsAre(OwnProfile));
}

TEST_F(PlayerProfileTest, NamesComeFromTheStateTheCacheOrOneRequest) {
    const auto note = [this](const std::string& name) { Outcomes.push_back(name); };
    Merge(Json::Object({{"name", "Me"}}));
    Answer("/playerProfiles/ann", Json::Object({{"name", "Ann"}}));

    EXPECT_EQ(Profile().RequestPlayerNameById("", note).Result, RequestProfileError::InvalidProfileId);
    // The own name is known from the state, so the callback gets it without a request.
    EXPECT_TRUE(Profile().RequestPlayerNameById(Profile().Id(), note).IsAllowed());
    EXPECT_TRUE(Profile().RequestPlayerNameById("ann", note).IsAllowed());
    // Refused because the first request for Ann is still running. Its callback is not queued,
    // which is why "Ann" is noted twice and not three times.
    EXPECT_TRUE(Profile().RequestPlayerNameById("ann", note).Busy);
    // The own id is no valid target here: this path is for other players.
    EXPECT_EQ(Profile().CheckIfCanRequestPlayerProfile(Profile().Id()).Result, RequestProfileError::InvalidProfileId);
    EXPECT_FALSE(Profile().RequestPlayerProfile(Profile().Id(), Notes("own"), Notes("own failed")));
    Settle();
    Profile().RequestPlayerNameById("ann", note);
    EXPECT_THAT(TakeOutcomes(), ElementsAre("Me", "Ann", "Ann"));
    EXPECT_EQ(TakeSent().size(), 1u);
    // The answer had no items, and an unknown count must not be mistaken for zero.
    EXPECT_EQ(PublicPlayerProfilesCollection::GetCached("ann")->SurvivorsCount, PublicPlayerProfile::Unknown);

    Refuse("/playerProfiles/ann", 503);
    // The last argument asks for a new request although Ann is cached. When it fails, the caller
    // gets the code and the cached name stays.
    PublicPlayerProfilesCollection::GetCachedOrRequestProfile("ann", Notes("fetched"), NotesCode(), true);
    Settle();
    ExpectError("Error requesting player profile #ann#");
    EXPECT_THAT(TakeOutcomes(), ElementsAre("503"));
    EXPECT_EQ(PlayerProfile::TryGetPlayerNameIfAlreadyRequested("ann"), "Ann");
}

TEST_F(PlayerProfileTest, APlayedCampIsACopyWithItsOwnItemsAndPower) {
    const std::string campId = LevelInstance::GetCurrentLevelGUID();
    // Two items stand in the current camp, one of them a barricade, and the third belongs to
    // another layout. That gives 2 items here, 1 without barricades and 3 in the whole profile.
    Merge(Json::Object({{"campItems", Json::Array({Trap("a"), Trap("wall", 0, "Barricade"),
                                                   Trap("away").Set("campLayoutId", "other")})}}));
    EXPECT_EQ(PlayerProfile::Camp().GetCampItems(campId).size(), 2u);
    EXPECT_EQ(PlayerProfile::Camp().GetCampItemCount_FindWithoutBarricades(campId), 1);
    EXPECT_EQ(PlayerProfile::GetCampPowerRating(), 10);

    const auto copy = MakeShared<ShallowPlayerProfileResponse>(Profile().ClientState);
    PlayerProfile::SetCampProfile(copy);
    // Same id but a different object: changes to the played camp must not reach the player's own
    // items.
    EXPECT_NE(PlayerProfile::Camp().FindCampItem(GameItemIdentifier("a")), Placed("a"));
    copy->PatchWith(GameJson::Deserialize<CombinedCampLayoutPlayerPowerResponse>(
        Json::Object({{"playerPower", 2.5}, {"campItems", Json::Array({Trap("x", 1), Trap("y")})}}).ToString()));
    // Items that come in with the patch have no config yet, and the power rating is worked out
    // from the configs.
    copy->LinkToConfig();
    EXPECT_EQ(PlayerProfile::Camp().GetPlayerPower(), 2.5f);
    EXPECT_EQ(PlayerProfile::GetCampPowerRating(), 21);
    // The patch replaced the items of the copy, while the profile still has its three.
    EXPECT_EQ(Profile().CampItemCount(), 3);
}

TEST_F(PlayerProfileTest, ALevelGetsItsOwnersProfileAndThenTheLayout) {
    GameMainParameters level;
    level.Mission = DataAsset::Create<IslandMissionConfig>();
    // The scene's GUID becomes the camp id in the layout path.
    level.Mission->Scene = WeakAssetReference::CreateFromGUID("beach");
    const auto prepare = [&](const std::string& owner) {
        return Profile().RequestProfileForSession(level, owner, Notes("ready"), Notes("failed"));
    };
    const std::string ownLayout = "/playerProfiles/" + Profile().Id() + "/camp/beach/getLayout/v2";
    const std::string annsLayout = "/playerProfiles/ann/camp/beach/getLayout/v2";

    Answer(ownLayout, Json::Object({{"campItems", Json::Array({Trap("own")})}}));
    EXPECT_TRUE(prepare(Profile().Id()).IsAllowed());
    Settle();
    // For the own camp the profile is already there, so the layout is all that is requested.
    EXPECT_THAT(TakeSent(), ElementsAre("GET " + ownLayout));
    EXPECT_TRUE(PlayerProfile::Camp().CampItems().at(0)->Config());

    Answer("/playerProfiles/ann/shallow", Json::Object());
    Profile().RequestPlayerProfile("ann");
    // Ann's profile is already being fetched, so the session request is turned down and sends
    // nothing; neither of its callbacks runs.
    EXPECT_TRUE(prepare("ann").Busy);
    Settle();
    EXPECT_EQ(TakeSent().size(), 1u);

    Answer("/playerProfiles/ann/shallow", Json::Object({{"name", "Ann"}}));
    Refuse(annsLayout, 503);
    EXPECT_TRUE(prepare("ann").IsAllowed());
    Settle();
    // The layout is requested after the profile has arrived. The item types here are 4 and 1,
    // while a pushed update asks for 1 alone.
    EXPECT_THAT(TakeSent(), ElementsAre(EndsWith(R"("inventoryItemTypes":[4,1]})"), "GET " + annsLayout));
    // The camp already belongs to Ann although her layout failed; callers learn of the failure
    // through the callback and the pop-up.
    EXPECT_EQ(PlayerProfile::Camp().Name(), "Ann");
    EXPECT_THAT(TakeOutcomes(), ElementsAre("ready", "failed", "pop-up"));
    ExpectError("Error requesting player profile #ann#");
}

TEST_F(PlayerProfileTest, InactivityBeginsStrictlyAfterItsHours) {
    const DateTime twoDaysAgo = Session::ServerTime().AddHours(-48);
    // Exactly 48 hours do not count as inactive yet, one second more does.
    EXPECT_FALSE(PlayerProfile::IsPlayerInactive(twoDaysAgo));
    EXPECT_TRUE(PlayerProfile::IsPlayerInactive(twoDaysAgo.AddSeconds(-1)));
    // Six more days make eight in all: enough for paused, not for churned.
    EXPECT_TRUE(PlayerProfile::IsPlayerPaused(twoDaysAgo.AddDays(-6)));
    EXPECT_FALSE(PlayerProfile::IsPlayerChurned(twoDaysAgo.AddDays(-6)));
}

TEST_F(PlayerProfileTest, ANameIsCleanedCutAndEscaped) {
    using enum ChangePlayernameError;
    const std::string twenty(20, 'a');
    // Each case gives the name typed, the verdict and the text sent. Five quotes are removed
    // before the length is measured, so 25 characters pass as 20. A backslash is removed too,
    // while a line break stays and is escaped in the JSON. In the last case the emoji does not fit
    // after 19 letters and is dropped whole, not cut in half.
    const std::tuple<std::string, ChangePlayernameError, std::string> cases[] = {
        {"ab", InvalidName, "ab"},
        {twenty + "bcdef", TooLong, twenty},
        {R"(""""")" + twenty, NoError, twenty},
        {"a\nb\\c", NoError, R"(a\nbc)"},
        {twenty.substr(1) + "\U0001F600", TooLong, twenty.substr(1)},
    };
    for (const auto& [name, verdict, sent] : cases) {
        EXPECT_EQ(Profile().CheckIfCanChangePlayername(name).Result, verdict) << name;
        Answer("/playerProfiles/changeMyName", State());
        // The request goes out even for names with a bad verdict, cut to length where needed, so a
        // caller who wants to stop them has to ask for the verdict first.
        Profile().RequestChangePlayerName(name);
        const TryChangePlayernameResult whileBusy = Profile().CheckIfCanChangePlayername(name);
        EXPECT_TRUE(whileBusy.Busy);
        // A running request replaces the verdict of a good name, but a name that is too short or
        // too long keeps its own.
        EXPECT_EQ(whileBusy.Result, verdict == NoError ? RequestBusy : verdict) << "the length rules still speak";
        Settle();
        EXPECT_THAT(TakeSent(), ElementsAre(R"(PUT /playerProfiles/changeMyName {"name":")" + sent + R"("})"));
    }

    // Three backslashes are all removed, which leaves an empty name. This is refused locally, and
    // the error callback is the one that runs.
    EXPECT_FALSE(Profile().RequestChangePlayerName(R"(\\\)", nullptr,
                                                   [this](const auto& error) { Outcomes.push_back(error->Message); }));
    EXPECT_THAT(TakeOutcomes(), ElementsAre(EndsWith("Name was null or empty")));

    Await(Profile().RequestChangePlayerName("Marta"));
    EXPECT_EQ(Profile().Name(), "Marta");
    // The lookup by id must give the new name too, not one remembered from before the change.
    EXPECT_EQ(PlayerProfile::TryGetPlayerNameIfAlreadyRequested(Profile().Id()), "Marta");
}

TEST_F(PlayerProfileTest, FirstOwnedItemsCountAsSeenAndAConfirmedUpgradeStaysConfirmedAfterARestart) {
    // With automatic sync off, the confirmation reaches the server through the explicit Save below
    // and not by chance.
    GlobalFeatureToggleConfig::Instance()->UseAutomaticSavegameSync = false;
    const Shared<InventoryItem> hero = Owned("Tarvo");
    // Items that arrive with the first state are not news to the player and need no confirmation.
    EXPECT_FALSE(hero->HasUnconfirmedUpgrade() || hero->IsUnconfirmedItem());

    Profile().CheatInceraseItemLevel(IdOf("Tarvo"), {}, 1);
    Settle();
    EXPECT_TRUE(Owned("Tarvo")->HasUnconfirmedUpgrade());
    Owned("Tarvo")->ConfirmUpgrade(true);
    // The confirmation has to be saved and sent before the restart, which drops the local state.
    ServerSavegame::Save();
    Settle();

    RestartApplication();
    StartSession();
    Settle();
    // Shows that the upgrade itself survived; at level 1 there would be nothing to confirm and the
    // next check would pass without meaning.
    EXPECT_GT(Owned("Tarvo")->Level, 1);
    EXPECT_FALSE(Owned("Tarvo")->HasUnconfirmedUpgrade());
}

} // namespace
} // namespace Vantreel
