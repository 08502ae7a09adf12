// Text from outside that is not UTF-8, which no document may hold, and the error answers that quote it.

#include "engine/http/HttpRequest.h"
#include "engine/storage/DataFolders.h"
#include "engine/storage/File.h"
#include "engine/text/Utf.h"
#include "server/AccountTest.h"

#include <arpa/inet.h>
#include <gmock/gmock.h>
#include <netinet/in.h>
#include <sqlite3.h>
#include <sys/socket.h>
#include <sys/wait.h>
#include <unistd.h>

namespace Server {
namespace {

using testing::HasSubstr;

// Status stays 0 when no readable answer came back. No case expects 0, so a failed connection
// fails its test.
struct Answer {
    int Status = 0;
    std::string Body;
};

/// Sends the bytes of a request to the server on `port` as they stand, and reads its answer to the end.
Answer AnswerToRawRequest(int port, const std::string& request) {
    // A bare socket is used because some of the requests are deliberately malformed, such as a
    // request line without a version, and must reach the server byte for byte.
    const int connection = socket(AF_INET, SOCK_STREAM, 0);
    sockaddr_in address{};
    address.sin_family = AF_INET;
    address.sin_port = htons(static_cast<std::uint16_t>(port));
    address.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
    std::string answer;
    // MSG_NOSIGNAL makes a send to a closed connection fail with -1 instead of raising SIGPIPE,
    // which would end the whole test program. A send that takes only part of the request counts as
    // a failure too, and leaves the answer empty.
    if (connect(connection, reinterpret_cast<const sockaddr*>(&address), sizeof(address)) == 0 &&
        send(connection, request.data(), request.size(), MSG_NOSIGNAL) == std::ssize(request)) {
        std::array<char, 4096> buffer{};
        // recv gives 0 once the server has closed its side and -1 on an error, and either ends the
        // loop. An answer longer than the buffer is gathered over several rounds.
        for (ssize_t read = 0; (read = recv(connection, buffer.data(), buffer.size(), 0)) > 0;) {
            answer.append(buffer.data(), static_cast<std::size_t>(read));
        }
    }
    close(connection);
    const std::string_view prefix = "HTTP/1.1 ";
    const std::size_t bodyStart = answer.find("\r\n\r\n");
    // Both parts must be there before the answer is cut up. The prefix is 9 characters long, so
    // "HTTP/1.1 404 Not Found" yields the three characters from position 9, "404", and the body
    // begins 4 characters after the start of the blank line's "\r\n\r\n".
    if (!answer.starts_with(prefix) || bodyStart == std::string::npos) {
        return {};
    }
    return {std::stoi(answer.substr(prefix.size(), 3)), answer.substr(bodyStart + 4)};
}

/// Whether the body is the server's error body with the code of an invalid request, in UTF-8.
void ExpectInvalidRequestInUtf8(const std::string& body) {
    // A failed ASSERT leaves only this helper, so the caller goes on with its next case. The
    // encoding is checked before the parsing, so that a stray byte is reported as such and not as
    // broken JSON.
    ASSERT_TRUE(Utf::IsValid(body)) << body;
    Json error;
    ASSERT_NO_THROW(error = Json::Parse(body)) << body;
    EXPECT_EQ(error.Get("errorCode"), Json(505)) << body;
    EXPECT_TRUE(error.Get("message").IsString()) << body;
}

/// A player of the sample design and whatever they send, as a client that has gone wrong would.
class TextInputTest : public AccountTest {
protected:
    TextInputTest() {
        // The route is added before StartAndLogIn, so it is in place by the time a test sends its
        // first request.
        Game.AddRoutes([](Routes& routes) {
            // Keeps whatever comes, as a route that trusts its input would.
            routes.Post(
                "/note/{text}",
                [](Call& call) -> Reply {
                    // The path segment is noted first and then each parameter as "name=value", so
                    // "/note/x?a=1" adds "x" and "a=1". A bad byte that got past the server in
                    // either place would therefore show up in the state.
                    Json& notes = call.State["notes"];
                    notes.Add(call.Segment("text"));
                    for (const auto& [name, value] : call.Received.Query) {
                        notes.Add(name + "=" + value);
                    }
                    return Json::Object();
                },
                EAccess::Public);
        });
        StartAndLogIn();
    }

    /// The name of the account's user, whose login the client's cookie holds.
    std::string UserName() const {
        // The answer links to the user, and the last segment of that link is the name that the
        // connect path needs.
        const Uri user(Ask(EHttpMethod::Get, "/signedIn").At("_links").At("user").At("href").AsString());
        return user.LastSegment();
    }
};

TEST_F(TextInputTest, TextThatIsNotUtf8IsRefusedAsAnInvalidRequestWhereverItComesAndChangesNothing) {
    // The path ends in an open "token=", so that each case appends its token and whatever
    // parameters follow it. The bad bytes in paths are percent-encoded: the address itself is
    // plain ASCII, and the text goes wrong only once it is decoded.
    const std::string connect = "/users/" + UserName() + "/connect/googlePlay?clientId=x&token=";
    // The profile and the state are taken before the first bad request, to be compared once all of
    // them have been refused.
    const Json profile = Ask(EHttpMethod::Get, "/playerProfiles/my");
    const Json state = Game.State();

    // Headers carry their bad bytes raw, unlike the paths. In "M\xFCller" the hex escape ends by
    // itself because "l" is no hex digit; before a letter from a to f the literal would have to be
    // split.
    const struct {
        std::string_view Name;
        std::string Path;
        HttpHeaders::Field Header{};
    } refused[] = {
        {"a platform id to connect", connect + "%FF%FE"},
        {"a player name in Latin-1 to connect", connect + "mueller&playerName=M%FCller"},
        {"a platform id to sign in with", "/auth/googlePlay?token=%FF&clientId=x"},
        {"a player name in Latin-1 to sign in with", "/auth/googlePlay?token=mueller&clientId=x&playerName=M%FCller"},
        {"a path segment", "/note/M%FCller"},
        {"the name of a parameter", "/note/x?M%FCller=1"},
        {"the id of a request, which its booked answer is kept under", "/note/x", {"X-Request-Id", "M\xFCller"}},
        {"a session's cookie", "/note/x", {"Cookie", "SESSION=\xFF"}},
        {"a sign-in", "/note/x", {"Authorization", "Bearer \xFF"}},
    };
    // The second round sends the same requests again, so that anything the first left behind, such
    // as an answer booked under the request's id, would show as a different reply.
    for (int round = 0; round < 2; ++round) {
        for (const auto& [name, path, header] : refused) {
            SCOPED_TRACE(name);
            const auto request = MakeShared<HttpRequest>(Uri(Game.Url() + path), EHttpMethod::Post);
            request->Headers.Set("Authorization", "Bearer " + Token);
            // The case's header is set after the player's token, so that the sign-in case puts its
            // own Authorization in the token's place. The other cases keep the valid token, and
            // are refused for their text alone.
            if (!header.Name.empty()) {
                request->Headers.Set(header.Name, header.Value);
            }
            request->Body = "";
            request->Send();
            ASSERT_TRUE(StepUntil([&] { return !request->IsRunning(); }));
            EXPECT_EQ(request->Response()->StatusCode, 400);
            ExpectInvalidRequestInUtf8(request->Response()->Body);
        }
    }
    EXPECT_EQ(Game.State(), state) << "nothing is kept";
    EXPECT_EQ(Ask(EHttpMethod::Get, "/playerProfiles/my"), profile) << "the player is not locked out";

    // The same in UTF-8.
    const Json user = Ask(EHttpMethod::Post, connect + "m%C3%BCller&playerName=M%C3%BCller");
    // The bytes %C3%BC are "ü" in UTF-8, where the refused requests had the Latin-1 %FC. That this
    // one is booked shows that the encoding caused the refusals, and not the route or its
    // parameters.
    EXPECT_EQ(user.At("googlePlayIdentity").At("googlePlayId"), Json("müller"));
    EXPECT_EQ(user.At("googlePlayIdentity").At("googlePlayName"), Json("Müller"));
    // A header that the server never reads, such as the name of a client's program, may be in another encoding.
    const auto noted = MakeShared<HttpRequest>(Uri(Game.Url() + "/note/M%C3%BCller"), EHttpMethod::Post);
    noted->Headers.Set("User-Agent", "M\xFCller's client");
    noted->Body = "";
    noted->Send();
    ASSERT_TRUE(StepUntil([&] { return !noted->IsRunning(); }));
    EXPECT_EQ(noted->Response()->StatusCode, 200) << noted->Response()->Body;
    // The note stands at index 0, which also shows that none of the 18 refused requests, nine
    // cases in two rounds, had added one before it.
    EXPECT_EQ(Game.State().At("notes").At(0), Json("Müller"));

    // Nor do the books keep such text when it comes from the server itself.
    const Json kept = Game.State();
    // The edits put the bad byte in three different places: in a value, in the key of an entry
    // under "users", and in a key at the top of the state.
    const std::function<void(Json&)> edits[] = {
        [](Json& edited) { edited["notes"].Add("M\xFCller"); },
        [](Json& edited) { edited["users"]["M\xFCller"] = Json::Object({{"name", "x"}}); },
        [](Json& edited) { edited["M\xFCller"] = 1; },
    };
    for (const auto& edit : edits) {
        EXPECT_THROW(Game.EditState(edit), IoError);
    }
    // The exception alone is not enough: a refused edit must leave no part of itself in the state
    // that is read afterwards.
    EXPECT_EQ(Game.State(), kept);
}

TEST_F(TextInputTest, AnErrorAnswerIsJsonInUtf8WhateverTheRequestHeld) {
    // Stray bytes, an overlong form of "/", a surrogate written in UTF-8 and a surrogate escaped alone.
    for (const char* const body : {"\xFF", "{\"token\":\"\xFF\xFE\"}", "{\"token\":\"\xC0\xAF\"}",
                                   "{\"token\":\"\xED\xA0\x80\"}", "{\"token\":\"\\ud800\"}"}) {
        SCOPED_TRACE(body);
        const auto request =
            MakeShared<HttpRequest>(Uri(Game.Url() + "/playerProfiles/pnTokenRegistration"), EHttpMethod::Put);
        request->Headers.Set("Authorization", "Bearer " + Token);
        request->Body = body;
        request->Send();
        ASSERT_TRUE(StepUntil([&] { return !request->IsRunning(); }));
        EXPECT_EQ(request->Response()->StatusCode, 400);
        ExpectInvalidRequestInUtf8(request->Response()->Body);
    }

    const int port = Uri(Game.Url()).Port();
    const struct {
        std::string_view Name;
        std::string Request;
        // A case that names no status expects 400. The range cases name 404, since their request
        // is well formed and merely asks for a path that is not there.
        int Status = 400;
    } raw[] = {
        {"bytes that are not UTF-8 in the path", "GET /nothing/\xFF\xFE HTTP/1.1\r\nHost: 127.0.0.1\r\n\r\n"},
        {"a request line that the library cannot parse", "GET /\r\nHost: 127.0.0.1\r\n\r\n"},
        {"a range of the answer", "GET /nothing HTTP/1.1\r\nHost: 127.0.0.1\r\nRange: bytes=0-1\r\n\r\n", 404},
        {"several ranges of the answer", "GET /nothing HTTP/1.1\r\nHost: 127.0.0.1\r\nRange: bytes=0-1,4-5\r\n\r\n",
         404},
    };
    for (const auto& [name, request, status] : raw) {
        SCOPED_TRACE(name);
        const Answer answer = AnswerToRawRequest(port, request);
        // The path with stray bytes must give 400 although "/nothing" gives 404, so the encoding
        // is judged ahead of the missing route. The range cases must still get the whole body: cut
        // down to its bytes 0 and 1, it would no longer parse as the error document.
        EXPECT_EQ(answer.Status, status);
        ExpectInvalidRequestInUtf8(answer.Body);
    }
}

/// A server on a database, which a test can stop and start again.
class StoredTextTest : public EngineTest {
protected:
    std::filesystem::path Books() const { return Folder / "books.db"; }

    void Start() {
        // emplace destroys a server that is still held before it makes the new one, so two servers
        // never share the books.
        Game.emplace(ServerOptions{.StateFile = Books(), .Content = DataFolders::StreamingAssets()});
        Game->Start();
    }

    /// Runs SQL on the stopped server's database.
    void Change(const std::string& sql) {
        // The server goes first, so that it neither holds the database open nor writes over the
        // change. Game stays empty until the next Start.
        Game.reset();
        sqlite3* database = nullptr;
        ASSERT_EQ(sqlite3_open(Books().string().c_str(), &database), SQLITE_OK);
        char* message = nullptr;
        // sqlite3_exec runs all statements of the text in turn, so one call can take several
        // separated by semicolons. It sets the message only on an error, and sqlite3_free accepts
        // null.
        EXPECT_EQ(sqlite3_exec(database, sql.c_str(), nullptr, nullptr, &message), SQLITE_OK)
            << (message ? message : "");
        sqlite3_free(message);
        sqlite3_close(database);
    }

    // Maps each file's name to its content. Two such maps are equal only if no file was changed,
    // added or removed, which covers any journal that SQLite leaves beside the database.
    std::map<std::string, std::string> Files() const {
        std::map<std::string, std::string> files;
        for (const auto& file : Directory::GetFiles(Folder.Path())) {
            files[file.filename().string()] = File::ReadAll(file);
        }
        return files;
    }

    const ScratchFolder Folder;
    // Declared after Folder and so destroyed before it: the server has let go of its books by the
    // time their folder goes.
    std::optional<LocalServer> Game;
};

TEST_F(StoredTextTest, ADocumentThatCannotBeReadIsNamedByItsCollectionAndIdAtEveryStartAndInEveryAnswer) {
    Start();
    const auto login = MakeShared<HttpRequest>(Uri(Game->Url() + "/auth/anonymous"), EHttpMethod::Post);
    login->Body = "";
    login->Send();
    ASSERT_TRUE(StepUntil([&] { return !login->IsRunning(); }));
    const std::string token = BearerTokenOf(*login);
    // The token begins with the user's id, up to the first dot: "ab.cd" gives "ab". The error
    // messages are expected to name this id.
    const std::string user = token.substr(0, token.find('.'));
    // Called before and after the restart. It captures by reference, so each call reads the
    // address of the server that runs at that time. The response is returned as a copy, because
    // the request ends with the call.
    const auto profile = [&] {
        const auto request = MakeShared<HttpRequest>(Uri(Game->Url() + "/playerProfiles/my"), EHttpMethod::Get);
        request->Headers.Set("Authorization", "Bearer " + token);
        request->Send();
        EXPECT_TRUE(StepUntil([&] { return !request->IsRunning(); }));
        return *request->Response();
    };
    // The player's id has to be read now, since the profile is refused once the user's document is
    // damaged.
    const std::string player = Json::Parse(profile().Body).At("id").AsString();

    // What an earlier server kept of a platform id that was not UTF-8.
    Change("UPDATE documents SET body = replace(body, '\"createdAt\"', '\"googlePlay\":{\"id\":\"' || "
           "CAST(X'FFFE' AS TEXT) || '\",\"name\":\"\"},\"createdAt\"') WHERE collection = 'users'");
    // The change placed a "googlePlay" member with the bytes FF FE in front of "createdAt" in the
    // users' documents; SQLite's CAST does not check the encoding. The server must still start on
    // such books, and report the document when a request needs it.
    Start();
    const HttpResponse refused = profile();
    EXPECT_EQ(refused.StatusCode, HttpStatus::InternalServerError) << "the books are at fault";
    ASSERT_TRUE(Utf::IsValid(refused.Body)) << refused.Body;
    EXPECT_THAT(Json::Parse(refused.Body).At("message").AsString(), HasSubstr("\"" + user + "\" of \"users\""));
    EXPECT_THAT(refused.Body, testing::Not(HasSubstr(Folder.Path().string()))) << "names no folder of the server's";
    // The server is stopped before the script opens the same books.
    Game.reset();

    // The script that prints the books shows the others and names the one.
    const std::string script = std::string(SAMPLE_CONTENT) + "/../scripts/server-state " + Books().string() + " 2>&1";
    FILE* const output = popen(script.c_str(), "r");
    ASSERT_NE(output, nullptr);
    std::string printed;
    std::array<char, 4096> buffer{};
    // The output is read to its end before pclose, since a script whose pipe is full would wait
    // for a reader. Its error messages are in here too, because the command joins them to the
    // output with 2>&1.
    for (std::size_t read = 0; (read = fread(buffer.data(), 1, buffer.size(), output)) > 0;) {
        printed.append(buffer.data(), read);
    }
    const int status = pclose(output);
    // pclose gives a wait status, which the macros take apart. Asking for exactly 1 tells the
    // script's own failure from the shell's 127 for a command that it cannot find.
    EXPECT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == 1) << printed;
    EXPECT_THAT(printed, HasSubstr("\"" + user + "\" of \"users\" cannot be read"));
    EXPECT_THAT(printed, HasSubstr("\"" + player + "\": {")) << "the player's document";

    // Books of the first version, which had no keys.
    Change("DROP INDEX lookups_of_document; DROP TABLE lookups; PRAGMA user_version = 1");
    // Taken after the change, so it holds the books as they are at version 1, which is how a
    // refused upgrade must leave them.
    const auto before = Files();
    // The second start shows that the first refusal altered nothing: it has to meet the same books
    // and fail with the same message.
    for (int start = 0; start < 2; ++start) {
        try {
            Start();
            ADD_FAILURE() << "the books were upgraded without the keys of a document";
        } catch (const IoError& error) {
            EXPECT_THAT(error.what(), HasSubstr(Books().string()));
            EXPECT_THAT(error.what(), HasSubstr("\"" + user + "\" of \"users\""));
            EXPECT_THAT(error.what(), HasSubstr("version 1"));
            EXPECT_TRUE(Utf::IsValid(error.what())) << error.what();
        }
        // Checked after each failed start, and over the whole folder, so that a half-done upgrade
        // or a file left beside the books would be noticed.
        EXPECT_EQ(Files(), before);
    }
}

} // namespace
} // namespace Server
