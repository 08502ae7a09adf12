/*
 * Checks how the server finds players and islands in its database: friend lists, companions,
 * search by name, sign-in by a platform's identity, and the matching of players to islands. The
 * fixture runs a server on a database in a scratch folder and signs in six accounts in a fixed
 * order, on which the expected order of the results rests. Tests arrange the world through the
 * routes, or through direct edits of the state where the routes would take too long or could not
 * make it, and then compare the ids that the routes answer. The tests that work on the database
 * from outside, with SQL or the script that checks its keys, stop the server first; after that,
 * requests need a Restart, which keeps the accounts.
 */
#include "engine/http/HttpRequest.h"
#include "engine/storage/DataFolders.h"
#include "engine/storage/File.h"
#include "server/LocalServer.h"
#include "server/Store.h"
#include "support/AccountRequests.h"
#include "support/EngineTest.h"

#include <spawn.h>
#include <sqlite3.h>
#include <sys/wait.h>
#include <unistd.h>

// POSIX leaves this declaration to the program; it hands the test's own environment to the script.
extern char** environ;

namespace Server {
namespace {

struct Outcome {
    // The exit code, or -1 when the process did not end by exiting, such as when a signal ended
    // it.
    int Status = -1;
    // What was written to standard output only; the error stream stays that of the test.
    std::string Output;
};

/// Runs `scripts/server-state --check-keys` on the books, as their keeper would.
Outcome CheckKeys(const std::filesystem::path& books) {
    // Strings of their own rather than literals, because posix_spawn takes pointers to characters
    // that are not const, in an array that a null pointer ends.
    std::string script = SAMPLE_CONTENT "/../scripts/server-state";
    std::string option = "--check-keys";
    std::string database = books.string();
    std::array<char*, 4> arguments{script.data(), option.data(), database.data(), nullptr};
    int output[2];
    EXPECT_EQ(::pipe(output), 0);
    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    // The child carries these actions out in order before the script runs: its standard output
    // becomes the pipe's writing end, and then it drops the reading end, which only the parent
    // uses.
    posix_spawn_file_actions_adddup2(&actions, output[1], STDOUT_FILENO);
    posix_spawn_file_actions_addclose(&actions, output[0]);
    pid_t process = 0;
    EXPECT_EQ(posix_spawn(&process, script.c_str(), &actions, nullptr, arguments.data(), environ), 0);
    // The parent closes its own writing end right after this. While it held a copy open, the loop
    // below would never see the end of the output and would wait forever.
    posix_spawn_file_actions_destroy(&actions);
    ::close(output[1]);
    Outcome outcome;
    std::array<char, 4096> buffer{};
    // Reads until the end of the output, or an error, before waiting for the process: a script
    // that filled the pipe would otherwise block on its writing while the test blocked on its end.
    for (ssize_t read = 0; (read = ::read(output[0], buffer.data(), buffer.size())) > 0;) {
        outcome.Output.append(buffer.data(), static_cast<std::size_t>(read));
    }
    ::close(output[0]);
    int status = 0;
    ::waitpid(process, &status, 0);
    // An exit code of 2 gives 2, while an end by a signal has no exit code and gives -1.
    outcome.Status = WIFEXITED(status) ? WEXITSTATUS(status) : -1;
    return outcome;
}

/// Several accounts of a server of the sample design on a database, each on a small island of its own, which has camp
/// places for five players beside the residents' so that others can join it.
class PlayerSearchTest : public EngineTest, public AccountRequests {
protected:
    // The server has to run before anyone can sign in. The order of the sign-ins makes Ann the
    // oldest player and Fay the youngest, with their islands in the same order, and the tests
    // expect their results in it.
    PlayerSearchTest() {
        Restart();
        for (Account* const account : {&Ann, &Bob, &Cid, &Dee, &Eve, &Fay}) {
            *account = LogIn();
        }
    }

    // Replaces the server by a new one on the same database, so players, islands and tokens live
    // on. The changes to the design are not among what is kept, so they are made anew for each
    // server, before it starts.
    void Restart() {
        Game.reset();
        Game.emplace(ServerOptions{.StateFile = Books(), .Content = DataFolders::StreamingAssets()});
        Game->EditDesign([&](Json& design) {
            design["toggles"].Set("featureToggleSkipTutorial", true);
            for (auto& [configId, island] : design["islands"].Members()) {
                if (island.Get("index") == Json(0)) {
                    SmallIslandId = configId;
                    Json& locations = island["locations"];
                    // A copy, not a reference, since the loop adds to the very list that the camp
                    // was found in. The design has to have such a location on the island, as the
                    // result of the search is used directly.
                    const Json camp = *std::ranges::find_if(locations.Items(), [](const Json& location) {
                        return location.Get("type") == Json("PlayerCamp");
                    });
                    // Each copy gets a location id of its own, from ExtraCamp1 to ExtraCamp4, so
                    // that they count as separate places.
                    for (int extra = 1; extra <= 4; ++extra) {
                        locations.Add(Json(camp).Set("locationId", "ExtraCamp" + std::to_string(extra)));
                    }
                }
            }
        });
        Game->Start();
    }

    // Asked of the present server at each call, since a restart puts another in its place. No
    // request may be made while `Game` is empty.
    std::string ServerUrl() const override { return Game->Url(); }

    void Name(const Account& account, const std::string& name) const {
        Ask(account, EHttpMethod::Put, "/playerProfiles/changeMyName", Json::Object({{"name", name}}));
    }

    void BeFriends(const Account& asker, const Account& asked) const {
        Ask(asker, EHttpMethod::Post, "/playerProfiles/sendFriendRequest/" + asked.Id);
        // The acceptance has to state how many friends the accepting player has so far, 0 for the
        // first one, so the number is read just before it is sent.
        const auto friends = Ask(asked, EHttpMethod::Get, "/playerProfiles/my").At("friends").Size();
        Ask(asked, EHttpMethod::Post, "/playerProfiles/acceptFriendRequest/v2/" + asker.Id,
            Json::Object({{"currentNumberOfFriends", friends}}));
    }

    /// The ids of the players in a list of the friend routes, of the players among the companions, or of the islands.
    std::vector<std::string> Listed(const Account& account, const std::string& path) const {
        // Keeps the order of the answer, which the tests compare along with the ids.
        std::vector<std::string> ids;
        const Json answer = Ask(account, EHttpMethod::Get, path);
        // The companions come as an object with the list inside, the other lists as a bare array.
        for (const Json& entry : (answer.IsObject() ? answer.Get("heroCompanions") : answer).Items()) {
            // An entry with a player's id counts as a player, otherwise its island's id is taken.
            // Entries with neither as a string, as companions who are no players may be, are left
            // out.
            if (const Json& id = entry.Has("playerProfileId") ? entry.Get("playerProfileId") : entry.Get("islandId");
                id.IsString()) {
                // The type is added where an entry has one, so a befriended companion reads as the
                // id followed by " Friend".
                ids.push_back(id.AsString() + (entry.Has("type") ? " " + entry.At("type").AsString() : ""));
            }
        }
        return ids;
    }

    /// The user whom a sign-in with that identity of the platform reaches, which makes the user the first time.
    std::string UserOfPlatformIdentity(const std::string& id) const {
        // Sent without an account, because this sign-in is what gives the caller a user.
        const auto login = Send({}, EHttpMethod::Post, "/auth/googlePlay?token=" + id + "&clientId=c");
        const std::string token = BearerTokenOf(*login);
        // The user's id is the token's part before the first dot: "abc.def" gives "abc".
        return token.substr(0, token.find('.'));
    }

    std::string IslandOf(const Account& account) const {
        return Ask(account, EHttpMethod::Get, "/islands/my").At("islandId").AsString();
    }

    /// What each list of each account shows.
    std::map<std::string, std::vector<std::string>> Lists() const {
        std::map<std::string, std::vector<std::string>> lists;
        // Fay is left out; the test that calls this makes her document unreadable.
        const std::map<std::string, const Account*> accounts{
            {"Ann", &Ann}, {"Bob", &Bob}, {"Cid", &Cid}, {"Dee", &Dee}, {"Eve", &Eve}};
        for (const auto& [name, account] : accounts) {
            for (const char* const path :
                 {"/playerProfiles/retrieveFriends", "/playerProfiles/retrieveFriendRequests",
                  "/playerProfiles/retrieveFriendInvites", "/playerProfiles/getMyCompanions",
                  "/playerProfiles/findByName/ann+LEE", "/playerProfiles/friendInvitesToIsland"}) {
                // The key joins account and path, such as "Ann /playerProfiles/retrieveFriends".
                // An empty list gets its entry too, so a list that wrongly fills up shows in a
                // comparison.
                lists[name + " " + path] = Listed(*account, path);
            }
        }
        return lists;
    }

    /// Runs SQL on the books while the server is stopped.
    void RunSql(const std::string& sql) {
        // The server stays stopped afterwards: the caller has to call Restart before the next
        // request.
        Game.reset();
        sqlite3* database = nullptr;
        ASSERT_EQ(sqlite3_open(Books().string().c_str(), &database), SQLITE_OK);
        char* message = nullptr;
        // One call runs all statements of the text in turn and stops at the first that fails. The
        // message is allocated by SQLite only on an error, and sqlite3_free takes a null pointer
        // as well.
        const int result = sqlite3_exec(database, sql.c_str(), nullptr, nullptr, &message);
        EXPECT_EQ(result, SQLITE_OK) << (message ? message : "");
        sqlite3_free(message);
        sqlite3_close(database);
    }

    /// Gives back the database's form before it had its keys.
    void MakeBooksOfTheFirstVersion() {
        // The documents stay untouched, since only the keys derived from them go. Version 1 is
        // what makes the next server on these books build the keys from the documents again.
        RunSql("DROP INDEX IF EXISTS lookups_of_document; DROP TABLE IF EXISTS lookups; PRAGMA user_version = 1");
    }

    std::filesystem::path Books() const { return Folder / "books.db"; }

    // Declared before the server, so that it is made first and destroyed last: the server has
    // ended by the time its folder goes.
    const ScratchFolder Folder;
    // Empty while the books are worked on from outside.
    std::optional<LocalServer> Game;
    // The design's id of the island with index 0, found anew at each restart; the matcher's route
    // takes it as the kind of island wanted.
    std::string SmallIslandId;
    Account Ann, Bob, Cid, Dee, Eve, Fay;
};

// Builds one web of friends, requests, invitations and names, and notes every list. The same lists
// must come back after the keys were dropped and built again, and later changes must find their
// way into the new keys.
TEST_F(PlayerSearchTest, ListsFindTheirPlayersInOrderOfCreationThroughAnUpgradeAndBesideAnUnreadablePlayer) {
    Name(Ann, "Ann Lee");
    Name(Dee, "ANN LEE");
    // The search for "ann+LEE" is expected to match this name with its plus as well as the names
    // with a space, but not the longer "Ann Leeds".
    Name(Bob, "ann+lee");
    Name(Cid, "Ann Leeds");
    // Ann befriends Dee before Bob, yet her list is expected to show Bob first: the order is that
    // of the players' creation, not of the friendships.
    BeFriends(Ann, Dee);
    BeFriends(Bob, Ann);
    Ask(Cid, EHttpMethod::Post, "/playerProfiles/sendFriendRequest/" + Ann.Id);
    Ask(Ann, EHttpMethod::Post, "/playerProfiles/sendFriendRequest/" + Eve.Id);

    // The oldest island of the design with a free camp takes Eve, once she has left her own.
    const std::string annsIsland = IslandOf(Ann);
    const std::string bobsIsland = IslandOf(Bob);
    Ask(Eve, EHttpMethod::Post, "/islands/leave");
    ASSERT_EQ(Ask(Eve, EHttpMethod::Post, "/islands/findAndReserve/" + SmallIslandId).Get("islandId"),
              Json(annsIsland));
    // Living on Ann's island makes Eve a companion of the type "Other", since the two are not
    // friends; a request alone does not change that.
    Ask(Eve, EHttpMethod::Post, "/islands/" + annsIsland + "/join/v2");
    Ask(Bob, EHttpMethod::Post, "/playerProfiles/inviteFriendsToIsland",
        Json::Object({{"friendIds", Json::Array({Ann.Id})}}));

    const std::string platformUser = UserOfPlatformIdentity("ann-on-the-platform");
    EXPECT_EQ(UserOfPlatformIdentity("ann-on-the-platform"), platformUser);
    EXPECT_NE(UserOfPlatformIdentity("bob-on-the-platform"), platformUser);

    // A document that this server cannot read is found by nothing, and hides nobody else.
    Game->EditState([&](Json& state) { state["world"]["players"][Fay.Id].Set("friends", 5); });

    const auto lists = Lists();
    // A search by name leaves out the caller, their friends and those they have asked. So Ann
    // finds nobody, and Cid, who has asked her, misses her, while Eve, who was only asked by Ann,
    // still finds her. Lists missing from this table are expected to be empty.
    const std::map<std::string, std::vector<std::string>> expected{
        {"Ann /playerProfiles/retrieveFriends", {Bob.Id, Dee.Id}},
        {"Ann /playerProfiles/retrieveFriendRequests", {Eve.Id}},
        {"Ann /playerProfiles/retrieveFriendInvites", {Cid.Id}},
        {"Ann /playerProfiles/getMyCompanions", {Bob.Id + " Friend", Dee.Id + " Friend", Eve.Id + " Other"}},
        {"Ann /playerProfiles/friendInvitesToIsland", {bobsIsland}},
        {"Bob /playerProfiles/retrieveFriends", {Ann.Id}},
        {"Bob /playerProfiles/getMyCompanions", {Ann.Id + " Friend"}},
        {"Bob /playerProfiles/findByName/ann+LEE", {Dee.Id}},
        {"Cid /playerProfiles/retrieveFriendRequests", {Ann.Id}},
        {"Cid /playerProfiles/findByName/ann+LEE", {Bob.Id, Dee.Id}},
        {"Dee /playerProfiles/retrieveFriends", {Ann.Id}},
        {"Dee /playerProfiles/getMyCompanions", {Ann.Id + " Friend"}},
        {"Dee /playerProfiles/findByName/ann+LEE", {Bob.Id}},
        {"Eve /playerProfiles/retrieveFriendInvites", {Ann.Id}},
        {"Eve /playerProfiles/getMyCompanions", {Ann.Id + " Other"}},
        {"Eve /playerProfiles/findByName/ann+LEE", {Ann.Id, Bob.Id, Dee.Id}},
    };
    for (const auto& [list, ids] : lists) {
        const auto known = expected.find(list);
        EXPECT_EQ(ids, known == expected.end() ? std::vector<std::string>{} : known->second) << list;
    }
    // This route, too, has to answer while Fay's unreadable document is in the state.
    for (const Account* const account : {&Ann, &Bob, &Eve}) {
        EXPECT_EQ(Send(*account, EHttpMethod::Post, "/playerProfiles/checkEmergencyCalls")->Response()->StatusCode,
                  200);
    }

    MakeBooksOfTheFirstVersion();
    Restart();
    EXPECT_EQ(Lists(), lists) << "the books of the first version are upgraded";
    EXPECT_EQ(UserOfPlatformIdentity("ann-on-the-platform"), platformUser);
    // What is written after the upgrade has to be keyed as well: a new request, and a new name in
    // place of "Ann Leeds". Bob's search then finds Cid and Dee but not Ann, who is his friend.
    Ask(Ann, EHttpMethod::Post, "/playerProfiles/sendFriendRequest/" + Cid.Id);
    EXPECT_EQ(Listed(Cid, "/playerProfiles/retrieveFriendInvites"), std::vector<std::string>{Ann.Id});
    Name(Cid, "ann lee");
    EXPECT_EQ(Listed(Bob, "/playerProfiles/findByName/ann+LEE"), (std::vector<std::string>{Cid.Id, Dee.Id}));

    // Letters beyond ASCII match in either case too, and only whole names do.
    Name(Dee, "Élise Ärger");
    // %C3%A9 is a small é in UTF-8 and %C3%A4 a small ä, which have to match the capitals of the
    // name.
    EXPECT_EQ(Listed(Bob, "/playerProfiles/findByName/%C3%A9LISE+%C3%A4rger"), std::vector<std::string>{Dee.Id});
    EXPECT_EQ(Listed(Bob, "/playerProfiles/findByName/%C3%A9LISE"), std::vector<std::string>{});
}

// Walks through the choice by age. Ann's island comes first, then Bob's, and Cid's own is passed
// over for Dee's and at last for the one that Eve has left.
TEST_F(PlayerSearchTest, TheMatcherTakesTheOldestReadableIslandWithRoomForTheCallerThatIsNotExcluded) {
    const std::string annsIsland = IslandOf(Ann);
    const std::string bobsIsland = IslandOf(Bob);
    const std::string deesIsland = IslandOf(Dee);
    const std::string evesIsland = IslandOf(Eve);
    // Gives "none" when the answer holds no island's id, so that a failed match compares as a
    // plain string.
    const auto match = [&](const Account& account, const std::string& query = "") {
        const Json answer = Ask(account, EHttpMethod::Post, "/islands/findAndReserve/" + SmallIslandId + query);
        return answer.Get("islandId").IsString() ? answer.At("islandId").AsString() : std::string("none");
    };
    // The ids of Eve's and Fay's islands are read before the two leave, as they are needed
    // afterwards.
    const std::string faysIsland = IslandOf(Fay);
    Ask(Eve, EHttpMethod::Post, "/islands/leave");
    Ask(Fay, EHttpMethod::Post, "/islands/leave");
    // An island that this server cannot read is matched to nobody, and keeps nobody from being matched.
    Game->EditState([&](Json& state) { state["world"]["islands"][faysIsland].Set("playerCamps", 5); });
    EXPECT_EQ(match(Eve), annsIsland);
    EXPECT_EQ(match(Fay), bobsIsland) << "Ann's last camp is kept for Eve";
    Ask(Eve, EHttpMethod::Post, "/islands/" + annsIsland + "/join/v2");
    // Asking again brings Fay to the same island, although her own reservation is on it by now.
    EXPECT_EQ(match(Fay), bobsIsland);
    Ask(Fay, EHttpMethod::Post, "/islands/" + bobsIsland + "/join/v2");
    EXPECT_EQ(Ask(Ann, EHttpMethod::Get, "/islands/my").At("playerCamps").Size(), 6u);
    EXPECT_EQ(match(Cid), deesIsland) << "full islands and the caller's own are passed over";
    // With Dee's island excluded as well, the next oldest is Eve's. Fay's would come after it but
    // is unreadable.
    EXPECT_EQ(match(Cid, "?excludedIds=" + deesIsland), evesIsland);
}

// Compares the keys in the database with those that the script works out from the documents, in
// three states: as the server left them, after they were tampered with by SQL, and after the
// server built them again.
TEST_F(PlayerSearchTest, TheCheckOfTheKeysNamesThoseThatTheBooksLackOrHoldInExcessUntilTheyAreMadeAnew) {
    // Every kind of key: names (one whose letters have capitals of their own kind), friends, a request, a reservation,
    // an invitation, unfinished islands, a platform's identity, and a player whom the server cannot read.
    Name(Ann, "Ann Lee");
    // Server and script have to change the case of these letters alike, or the check would report
    // a key that is missing and another in excess.
    Name(Cid, "\u01C5emal \u00DF\u1FB3\u10D0");
    BeFriends(Ann, Bob);
    Ask(Cid, EHttpMethod::Post, "/playerProfiles/sendFriendRequest/" + Ann.Id);
    Ask(Eve, EHttpMethod::Post, "/islands/leave");
    // Eve has to leave her island first; what counts here is the reservation that the match
    // stores, and she never joins.
    Ask(Eve, EHttpMethod::Post, "/islands/findAndReserve/" + SmallIslandId);
    Ask(Bob, EHttpMethod::Post, "/playerProfiles/inviteFriendsToIsland",
        Json::Object({{"friendIds", Json::Array({Ann.Id})}}));
    const std::string platformUser = UserOfPlatformIdentity("ann-on-the-platform");
    Game->EditState([&](Json& state) { state["world"]["players"][Fay.Id].Set("friends", 5); });
    // The script reads the database itself, so the server is stopped before it looks.
    Game.reset();

    const Outcome agreed = CheckKeys(Books());
    EXPECT_EQ(agreed.Status, 0) << agreed.Output;
    EXPECT_THAT(agreed.Output, testing::HasSubstr("keys agree"));

    // Takes away two kinds of keys and adds one whose row belongs to no document, so that the
    // check has to find faults in both directions.
    RunSql("DELETE FROM lookups WHERE kind IN ('identity.googlePlay', 'name'); "
           "INSERT INTO lookups VALUES ('friend', 'nobody', 0, 99999)");
    const Outcome faults = CheckKeys(Books());
    EXPECT_EQ(faults.Status, 1);
    // Each fault names the key and the document it belongs to. The key of "Ann Lee" is "ANN LEE",
    // as names are keyed in capitals.
    for (const std::string& fault : {"missing: identity.googlePlay \"ann-on-the-platform\" 0 of users " + platformUser,
                                     "missing: name \"ANN LEE\" 0 of world.players " + Ann.Id,
                                     std::string("extra: friend \"nobody\" 0 of no document (row 99999)")}) {
        EXPECT_THAT(faults.Output, testing::HasSubstr(fault));
    }

    // The keys are made anew when the books are set back to the first version.
    RunSql("PRAGMA user_version = 1");
    // Unlike in the books of the first version, the table of keys is still there, with the added
    // row in it. Building the keys therefore has to replace the old ones and not just add what is
    // missing, or the last check would still find the extra key.
    Restart();
    EXPECT_EQ(UserOfPlatformIdentity("ann-on-the-platform"), platformUser);
    EXPECT_EQ(Listed(Dee, "/playerProfiles/findByName/ann+lee"), std::vector<std::string>{Ann.Id});
    Game.reset();
    const Outcome mended = CheckKeys(Books());
    EXPECT_EQ(mended.Status, 0) << mended.Output;

    // Books that are not there are refused apart from books whose keys disagree, and no empty file is left for them.
    EXPECT_EQ(CheckKeys(Folder / "mistyped.db").Status, 2);
    EXPECT_FALSE(std::filesystem::exists(Folder / "mistyped.db"));
}

// Sixty namesakes are more than the fifty that an answer holds, so the accounts who bear the name
// as well push the last of them out.
TEST_F(PlayerSearchTest, TheSearchByNameAnswersTheFiftyOldestPlayersOfThatNameButTheCaller) {
    Name(Ann, "Ann Lee");
    Name(Bob, "ann lee");
    std::vector<std::string> namesakes;
    Game->EditState([&](Json& state) {
        Json& players = state["world"]["players"];
        // Copied before anything is added to the object that it comes from. Each namesake is Cid's
        // document with another id and name, which saves sixty sign-ins.
        const Json model = players[Cid.Id];
        for (int number = 1; number <= 60; ++number) {
            const std::string id = "namesake-" + std::to_string(number);
            players.Set(id, Json(model).Set("id", id).Set("name", number % 2 == 0 ? "ANN LEE" : "Ann Lee"));
            namesakes.push_back(id);
        }
    });
    // Dee was made before the namesakes, so she comes before them however late she takes the name.
    Name(Dee, "Ann lee");

    // Bob and Dee take two of the fifty places, which leaves 48 for the namesakes. Ann has the
    // name too but is the caller.
    std::vector<std::string> expected{Bob.Id, Dee.Id};
    expected.insert(expected.end(), namesakes.begin(), namesakes.begin() + 48);
    EXPECT_EQ(Listed(Ann, "/playerProfiles/findByName/ann+LEE"), expected);
    // Cid has another name, so nobody is left out for being the caller: three accounts and 47
    // namesakes make fifty. This search writes the space as %20 where the other had a plus.
    expected = {Ann.Id, Bob.Id, Dee.Id};
    expected.insert(expected.end(), namesakes.begin(), namesakes.begin() + 47);
    EXPECT_EQ(Listed(Cid, "/playerProfiles/findByName/Ann%20Lee"), expected);
}

// The players to leave out must be passed over before the page is cut. Cutting the oldest fifty
// first and then dropping the forty would leave only ten.
TEST_F(PlayerSearchTest, TheFriendsOfTheCallerAndThoseTheyHaveAskedTakeNoPlaceOnThePageOfASearchByName) {
    Name(Ann, "Ann Lee");
    std::vector<std::string> namesakes;
    Game->EditState([&](Json& state) {
        Json& players = state["world"]["players"];
        const Json model = players[Cid.Id];
        for (int number = 1; number <= 120; ++number) {
            const std::string id = "namesake-" + std::to_string(number);
            players.Set(id, Json(model).Set("id", id).Set("name", "Ann Lee"));
            namesakes.push_back(id);
        }
        // Takes the indexes from `first` up to but not including `end`, so ids(0, 30) gives
        // namesake-1 to namesake-30.
        const auto ids = [&](int first, int end) {
            Json list = Json::Array();
            for (int index = first; index < end; ++index) {
                list.Add(namesakes[index]);
            }
            return list;
        };
        // Only Ann's own document is changed, so the search has to go by the caller's lists. Her
        // friends are the first thirty, those she has asked the next ten.
        players[Ann.Id].Set("friends", ids(0, 30)).Set("friendRequests", ids(30, 40));
    });
    // The indexes 40 to 89 are namesake-41 to namesake-90, a page of fifty.
    EXPECT_EQ(Listed(Ann, "/playerProfiles/findByName/Ann+Lee"),
              std::vector<std::string>(namesakes.begin() + 40, namesakes.begin() + 90));
}

// Puts dozens of islands without room before the first one that has some, so the search can't stop
// after a first few candidates.
TEST_F(PlayerSearchTest, TheMatcherTakesTheSameIslandBehindManyLeftIslandsThatTakeNobody) {
    const std::string faysIsland = IslandOf(Fay);
    Ask(Eve, EHttpMethod::Post, "/islands/leave");
    Ask(Fay, EHttpMethod::Post, "/islands/leave");
    // Reservations of others, which take the free camps of an island: five take them all, and on one that its player
    // has left, which has two, one takes all but one.
    const std::string until = Game->Now().AddHours(1).ToString("R");
    // Maps invented guests to the end of their reservation, an hour ahead by the server's clock,
    // so that none runs out during the test.
    const auto reservedFor = [&](int guests) {
        Json reservations = Json::Object();
        for (int guest = 1; guest <= guests; ++guest) {
            reservations.Set("guest-" + std::to_string(guest), until);
        }
        return reservations;
    };
    const auto copyId = [](int number) { return "left-island-" + std::to_string(number); };
    // Of the forty copies only number 33, with one camp left, and number 37, with two, can take
    // anyone. The 32 before them are full, apart from number 2, which is made unreadable.
    constexpr int lastFull = 40;
    constexpr int nearlyFull = 33;
    constexpr int empty = 37;
    Game->EditState([&](Json& state) {
        Json& islands = state["world"]["islands"];
        // Blocks the islands of the accounts too, which are older than the copies and would be
        // matched first.
        for (auto& [id, island] : islands.Members()) {
            island.Set("reservations", reservedFor(5));
        }
        const Json left = islands[faysIsland];
        for (int number = 1; number <= lastFull; ++number) {
            const int guests = number == nearlyFull ? 1 : number == empty ? 0 : 5;
            islands.Set(copyId(number),
                        Json(left).Set("islandId", copyId(number)).Set("reservations", reservedFor(guests)));
        }
        // Unreadable, and so found by no search.
        islands[copyId(2)].Set("playerCamps", 5);
    });
    const auto match = [&](const Account& account, const std::string& query = "") {
        const Json answer = Ask(account, EHttpMethod::Post, "/islands/findAndReserve/" + SmallIslandId + query);
        return answer.Get("islandId").IsString() ? answer.At("islandId").AsString() : std::string("none");
    };
    // Two camps less one reservation leave one, which Eve now reserves, so that the island is full
    // for the next caller.
    EXPECT_EQ(match(Eve), copyId(nearlyFull));
    EXPECT_EQ(match(Fay), copyId(empty)) << "the last camp of the first is kept for Eve";
    // Eve goes over to number 37, where she and Fay now hold the two camps. A player has one
    // reservation at a time, so her old one is given up and Cid can have the camp on number 33.
    EXPECT_EQ(match(Eve, "?excludedIds=" + copyId(nearlyFull) + "," + faysIsland), copyId(empty));
    EXPECT_EQ(match(Cid), copyId(nearlyFull)) << "Eve's reservation has moved on";
}

// Makes every one of forty islands the first match in turn, so that an island lost at the edge of
// a page would show wherever the edge lies, without the test knowing the size of a page.
TEST_F(PlayerSearchTest, TheMatcherPassesOverNoIslandWhereOnePageOfTheBooksEndsAndTheNextBegins) {
    const std::string faysIsland = IslandOf(Fay);
    Ask(Eve, EHttpMethod::Post, "/islands/leave");
    Ask(Fay, EHttpMethod::Post, "/islands/leave");
    const std::string until = Game->Now().AddHours(1).ToString("R");
    const auto copyId = [](int number) { return "left-island-" + std::to_string(number); };
    constexpr int copies = 40;
    Game->EditState([&](Json& state) {
        Json& islands = state["world"]["islands"];
        // Five reservations fill an island, which takes those of the accounts out of the search.
        // The copies get an empty set instead.
        Json taken = Json::Object();
        for (int guest = 1; guest <= 5; ++guest) {
            taken.Set("guest-" + std::to_string(guest), until);
        }
        for (auto& [id, island] : islands.Members()) {
            island.Set("reservations", taken);
        }
        const Json left = islands[faysIsland];
        for (int number = 1; number <= copies; ++number) {
            islands.Set(copyId(number), Json(left).Set("islandId", copyId(number)).Set("reservations", Json::Object()));
        }
    });
    // Each of the islands that Fay's leaving left free is the oldest one once those before it are excluded.
    std::vector<std::string> matched;
    std::vector<std::string> expected;
    std::string excluded;
    // The first round expects left-island-1, the second excludes it and expects left-island-2, and
    // so on. Round 41 excludes all forty and expects no match.
    for (int number = 1; number <= copies + 1; ++number) {
        const Json answer = Ask(Eve, EHttpMethod::Post,
                                "/islands/findAndReserve/" + SmallIslandId + "?excludedIds=" + faysIsland + excluded);
        matched.push_back(answer.Get("islandId").IsString() ? answer.At("islandId").AsString() : "none");
        expected.push_back(number <= copies ? copyId(number) : "none");
        // Starts with a comma because the list in the query already begins with the id of Fay's
        // island.
        excluded += "," + copyId(number);
    }
    EXPECT_EQ(matched, expected);
}

// Runs the same search twice for each bound, with and without sixty older islands beyond it, and
// expects the same match and the same number of documents read.
TEST_F(PlayerSearchTest, TheMatcherReadsNoIslandBeyondABoundOfTheDesignOnTheDayOrTheProgress) {
    const std::string faysIsland = IslandOf(Fay);
    Ask(Eve, EHttpMethod::Post, "/islands/leave");
    Ask(Fay, EHttpMethod::Post, "/islands/leave");
    // The counter runs on across searches, so the reading before the request is subtracted from
    // the one after it.
    const auto matched = [&] {
        const std::int64_t before = Store::DocumentsRead();
        const Json answer = Ask(Eve, EHttpMethod::Post, "/islands/findAndReserve/" + SmallIslandId);
        return std::pair{answer.Get("islandId").IsString() ? answer.At("islandId").AsString() : "none",
                         Store::DocumentsRead() - before};
    };
    const auto madeHoursAgo = [&](double hours) { return Json(Game->Now().AddHours(-hours).ToString("R")); };
    // One way of bounding the matching: how to switch it in the design, which member of an island
    // it is judged by, and a value of that member on either side of it.
    struct Bound {
        std::string_view Name;
        /// Sets the bound in the design, or takes it away.
        std::function<void(Json& design, bool isSet)> Set;
        std::string Member;
        /// An island that has come so far is beyond the bound, one at its end within it.
        Json Beyond;
        // The bounds are inclusive, so an island with exactly this value still has to be matched.
        Json AtTheBound;
    };
    const std::vector<Bound> bounds{
        {"the island's own bound on the progress",
         [&](Json& design, bool isSet) {
             // A bound of 0 is no bound, which is how it is taken away again.
             design["islands"][SmallIslandId].Set("maxIslandProgressForMatchmaking", isSet ? 0.5 : 0);
         },
         "progress", Json(0.75), Json(0.5)},
        // The islands were stored on their first day, and nobody has looked at them since: those made ten days ago
        // are on their eleventh by now, and one made a day and a half ago on its second.
        {"the global bound on the day, where the island's own is 0",
         [&](Json& design, bool isSet) {
             design["metaGame"].Set("islandDayInRealtimeHours", 24).Set("maxIslandDayForMatchMaking", isSet ? 2 : 0);
         },
         "createdAt", madeHoursAgo(240), madeHoursAgo(36)},
    };
    constexpr int beyondTheBound = 60;
    for (const Bound& bound : bounds) {
        SCOPED_TRACE(bound.Name);
        // Only the bound under test is set; the end of the round takes it away, so that the next
        // is judged alone.
        Game->EditDesign([&](Json& design) { bound.Set(design, true); });
        const std::string within = "within-" + bound.Member;
        const auto copyId = [&](int number) { return "beyond-" + bound.Member + "-" + std::to_string(number); };
        // The islands that have passed the bound are older than the one that has not.
        Game->EditState([&](Json& state) {
            Json& islands = state["world"]["islands"];
            // The accounts' islands are put beyond the bound first, and the copy is taken from one
            // of them afterwards. So the sixty copies are beyond it already, and only the island
            // within the bound needs a value of its own.
            for (auto& [id, island] : islands.Members()) {
                island.Set(bound.Member, bound.Beyond);
            }
            const Json left = islands[faysIsland];
            for (int number = 1; number <= beyondTheBound; ++number) {
                islands.Set(copyId(number),
                            Json(left).Set("islandId", copyId(number)).Set("reservations", Json::Object()));
            }
            islands.Set(within, Json(left)
                                    .Set("islandId", within)
                                    .Set("reservations", Json::Object())
                                    .Set(bound.Member, bound.AtTheBound));
        });
        const auto [behindThem, read] = matched();
        EXPECT_EQ(behindThem, within);
        // Gives Eve's reservation back, so that the second search starts from the same state as
        // the first and the two counts can be compared.
        Ask(Eve, EHttpMethod::Post, "/islands/" + within + "/clearReservation");

        Game->EditState([&](Json& state) {
            for (int number = 1; number <= beyondTheBound; ++number) {
                // A null in the place of an island takes it out of the world.
                state["world"]["islands"].Set(copyId(number), Json());
            }
        });
        const auto [alone, readAlone] = matched();
        EXPECT_EQ(alone, within);
        EXPECT_EQ(read, readAlone) << "the islands beyond the bound are not read";

        Ask(Eve, EHttpMethod::Post, "/islands/" + within + "/clearReservation");
        // The island is taken out before the next round, which has one of its own to find. The
        // accounts' islands keep the progress of 0.75, which counts for nothing once that bound is
        // 0.
        Game->EditState([&](Json& state) { state["world"]["islands"].Set(within, Json()); });
        Game->EditDesign([&](Json& design) { bound.Set(design, false); });
    }
}

TEST_F(PlayerSearchTest, TheMatcherJudgesAnIslandByTheDayThatItHasReachedSinceItWasLastStored) {
    const std::string faysIsland = IslandOf(Fay);
    Ask(Eve, EHttpMethod::Post, "/islands/leave");
    Ask(Fay, EHttpMethod::Post, "/islands/leave");
    Game->EditDesign([&](Json& design) {
        design["metaGame"].Set("islandDayInRealtimeHours", 24).Set("maxIslandDayForMatchMaking", 2);
    });
    // Every island was stored on its first day, which nobody has looked at since: those made ten days ago are on their
    // eleventh, beyond the bound, and the one made a day and a half ago is on its second, at the bound; so is one made
    // ten days ago whose days were set back by nine, however old it is.
    const auto madeHoursAgo = [&](double hours) { return Json(Game->Now().AddHours(-hours).ToString("R")); };
    // Taken before the rounds, since each of them changes the creation date of this very island.
    const Json firstIsland = Game->State()["world"]["islands"][faysIsland];
    // Both cases come to the second day: 36 hours are one whole day passed, and 1 + 1 = 2; 240
    // hours are ten, and 10 - 9 + 1 = 2.
    for (const auto& [made, skipped] : {std::pair{36.0, 0}, std::pair{240.0, -9}}) {
        SCOPED_TRACE(made);
        Game->EditState([&](Json& state) {
            Json& islands = state["world"]["islands"];
            for (auto& [id, island] : islands.Members()) {
                // These islands are older than the one expected and have a first day stored. A
                // matcher that went by the stored day would find them within the bound.
                island.Set("createdAt", madeHoursAgo(240)).Set("currentLevel", 1);
            }
            Json within = Json(firstIsland)
                              .Set("islandId", "on-its-second-day")
                              .Set("reservations", Json::Object())
                              .Set("createdAt", madeHoursAgo(made));
            within["books"].Set("skippedDays", skipped);
            // The same id in both rounds, so the second island replaces the first, and Eve's
            // reservation on it goes as well.
            islands.Set("on-its-second-day", within);
        });
        const Json answer = Ask(Eve, EHttpMethod::Post, "/islands/findAndReserve/" + SmallIslandId);
        EXPECT_EQ(answer.Get("islandId").IsString() ? answer.At("islandId").AsString() : "none", "on-its-second-day");
    }
}

} // namespace
} // namespace Server
