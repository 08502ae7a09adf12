#include "engine/http/HttpRequest.h"
#include "engine/storage/File.h"
#include "server/AccountTest.h"
#include "server/LocalServer.h"
#include "server/RawConnection.h"
#include "support/EngineTest.h"

#include <charconv>
#include <poll.h>
#include <sqlite3.h>
#include <sys/socket.h>

namespace Server {
namespace {

/// Runs SQL on the database as another program would, while no server has it open.
void RunSql(const std::filesystem::path& database, const std::string& sql) {
    sqlite3* opened = nullptr;
    ASSERT_EQ(sqlite3_open(database.string().c_str(), &opened), SQLITE_OK);
    char* message = nullptr;
    EXPECT_EQ(sqlite3_exec(opened, sql.c_str(), nullptr, nullptr, &message), SQLITE_OK) << (message ? message : "");
    sqlite3_free(message);
    sqlite3_close(opened);
}

class LocalServerTest : public EngineTest {
protected:
    LocalServerTest() { Restart(); }

    void Restart() {
        Game.emplace(ServerOptions{.StateFile = Books()});
        Game->Start();
    }

    std::filesystem::path Books() const { return Folder / "state.db"; }

    /// Every file of the folder, by name, with its bytes.
    std::map<std::string, std::string> Files() const {
        std::map<std::string, std::string> files;
        for (const auto& file : Directory::GetFiles(Folder.Path())) {
            files[file.filename().string()] = File::ReadAll(file);
        }
        return files;
    }

    /// Whether the password of the user's document signs in.
    bool SignsIn(const Json& user) const {
        const std::string login = "/auth?username=" + user["name"].AsString() + "&password=";
        return StatusOf(EHttpMethod::Post, login + user["password"].AsString()) == 200;
    }

    Shared<HttpRequest> Ask(EHttpMethod method, const std::string& path, std::string body = "",
                            const std::string& requestId = "") const {
        const auto request = MakeShared<HttpRequest>(Uri(Game->Url() + path), method);
        request->Headers.Set("Authorization", "Bearer " + Token);
        if (!requestId.empty()) {
            request->Headers.Set("X-Request-Id", requestId);
        }
        if (method != EHttpMethod::Get) {
            request->Body = std::move(body);
        }
        request->Send();
        EXPECT_TRUE(StepUntil([&] { return !request->IsRunning(); }));
        return request;
    }

    int StatusOf(EHttpMethod method, const std::string& path, std::string body = "") const {
        return Ask(method, path, std::move(body))->Response()->StatusCode;
    }

    /// Gives the new user's document.
    Json LogIn(const std::string& requestId = "") {
        const auto login = Ask(EHttpMethod::Post, "/auth/anonymous", "", requestId);
        Token = BearerTokenOf(*login);
        const Uri user(Json::Parse(login->Response()->Body)["_links"]["user"]["href"].AsString());
        return Json::Parse(Ask(EHttpMethod::Get, user.AbsolutePath())->Response()->Body);
    }

    const ScratchFolder Folder;
    std::optional<LocalServer> Game;
    std::string Token;
};

TEST_F(LocalServerTest, KeepsPortAndLoginsAcrossRunsButNoSecretInTheClear) {
    // The answers of requests with an id are booked, a sign-in's with its token and cookie, a user document with its
    // password.
    const Json user = LogIn("sign-in");
    const auto connected =
        Ask(EHttpMethod::Post, "/users/" + user["name"].AsString() + "/connect/googlePlay?token=t&clientId=c", "",
            "connect");
    EXPECT_THAT(connected->Response()->Body, testing::HasSubstr(user["password"].AsString()));
    const std::string url = Game->Url();
    for (const auto& [name, bytes] : Files()) {
        EXPECT_THAT(bytes, testing::Not(testing::HasSubstr(user["password"].AsString()))) << name;
        EXPECT_THAT(bytes, testing::Not(testing::HasSubstr(Token.substr(Token.find('.') + 1)))) << name;
        EXPECT_THAT(bytes, testing::Not(testing::HasSubstr("SESSION="))) << name;
    }
    EXPECT_THROW(LocalServer({.StateFile = Books()}).Start(), IoError);

    Restart();
    EXPECT_EQ(Game->Url(), url);
    EXPECT_EQ(StatusOf(EHttpMethod::Get, "/gamedata/params"), 200);
    const std::string login = "/auth?username=" + user["name"].AsString() + "&password=";
    EXPECT_EQ(StatusOf(EHttpMethod::Post, login + "wrong"), 401);
    EXPECT_EQ(StatusOf(EHttpMethod::Post, login + user["password"].AsString()), 200);
}

TEST_F(LocalServerTest, TakesInTheJsonStateOfAnEarlierServerOnceAndLeavesItAsItIs) {
    const Json user = LogIn();
    const Json state = Game->State();
    Game.reset();
    std::filesystem::remove(Books());
    File::WriteAll(Folder / "state.json", state.ToIndentedString());
    const std::string before = File::ReadAll(Folder / "state.json");

    Restart();
    EXPECT_EQ(Game->State(), state);
    EXPECT_TRUE(SignsIn(user));
    const Json later = LogIn();
    Restart();
    EXPECT_TRUE(SignsIn(user));
    EXPECT_TRUE(SignsIn(later)) << "the JSON state is taken in only once";
    EXPECT_EQ(File::ReadAll(Folder / "state.json"), before);
}

TEST_F(LocalServerTest, AStateThatCannotBeReadRefusesEveryStartAndLeavesItsFilesUntilOneIsMended) {
    const Json first = LogIn();
    const Json second = LogIn();
    const Json state = Game->State();
    // What lies beside the database while it is open.
    const std::filesystem::path log = Books().string() + "-wal";
    const std::filesystem::path index = Books().string() + "-shm";
    const std::string openLog = File::ReadAll(log);
    const std::string openIndex = File::ReadAll(index);
    Game.reset();
    const std::string books = File::ReadAll(Books());
    const auto json = Folder / "state.json";
    const auto previous = Folder / "state.json.previous";
    const std::string unreadableUser = "the document \"" + first["name"].AsString() + "\" of \"users\"";

    struct Damage {
        std::string_view Name;
        std::function<void()> Make;
        std::function<void()> Mend;
        std::vector<std::filesystem::path> Named;
        /// Also in the refusal.
        std::string_view Cause{};
    };
    const auto putBack = [&] { File::WriteAll(Books(), books); };
    const std::vector<Damage> damages{
        {"a database whose head is overwritten",
         [&] { File::WriteAll(Books(), "not a database..." + books.substr(17)); },
         putBack,
         {Books()}},
        {"a database cut short",
         [&] { File::WriteAll(Books(), books.substr(0, books.size() / 2)); },
         putBack,
         {Books()}},
        {"an empty database", [&] { File::WriteAll(Books(), ""); }, putBack, {Books()}},
        {"a deleted database whose log and index are left",
         [&] {
             std::filesystem::remove(Books());
             File::WriteAll(log, openLog);
             File::WriteAll(index, openIndex);
         },
         [&] {
             std::filesystem::remove(log);
             std::filesystem::remove(index);
             File::WriteAll(Books(), books);
         },
         {Books(), log, index},
         "deleted"},
        {"a folder in the place of the database",
         [&] {
             std::filesystem::remove(Books());
             Directory::Create(Books());
         },
         [&] {
             std::filesystem::remove(Books());
             File::WriteAll(Books(), books);
         },
         {Books()},
         "folder"},
        {"a keys table of another shape",
         [&] { RunSql(Books(), "DROP TABLE lookups; CREATE TABLE lookups (kind TEXT, value TEXT)"); },
         putBack,
         {Books()},
         "lookups"},
        {"a table of documents without its unique key",
         [&] {
             RunSql(Books(), "CREATE TABLE copy (seq INTEGER PRIMARY KEY, collection TEXT NOT NULL, id TEXT NOT NULL, "
                             "body TEXT NOT NULL); INSERT INTO copy SELECT * FROM documents; DROP TABLE documents; "
                             "ALTER TABLE copy RENAME TO documents");
         },
         putBack,
         {Books()},
         "documents"},
        // Tables that act otherwise than this server's, which would refuse its writes, and entries that it does not
        // make.
        {"a table of documents with a check",
         [&] {
             RunSql(Books(),
                    "CREATE TABLE copy (seq INTEGER PRIMARY KEY, collection TEXT NOT NULL, id TEXT NOT NULL, "
                    "body TEXT NOT NULL, UNIQUE (collection, id), CHECK (length(id) < 64)); INSERT INTO "
                    "copy SELECT * FROM documents; DROP TABLE documents; ALTER TABLE copy RENAME TO documents");
         },
         putBack,
         {Books()},
         "table documents"},
        {"a table of documents with a generated column",
         [&] {
             RunSql(Books(), "ALTER TABLE documents ADD COLUMN name TEXT GENERATED ALWAYS AS "
                             "(json(body) ->> '$.name') VIRTUAL");
         },
         putBack,
         {Books()},
         "table documents"},
        {"a trigger on the keys",
         [&] {
             RunSql(Books(), "CREATE TRIGGER no_keys BEFORE INSERT ON lookups BEGIN SELECT RAISE(ABORT, 'no'); END");
         },
         putBack,
         {Books()},
         "trigger no_keys on lookups"},
        {"a view",
         [&] { RunSql(Books(), "CREATE VIEW players AS SELECT id FROM documents WHERE collection = 'world.players'"); },
         putBack,
         {Books()},
         "view players"},
        {"an index of its own",
         [&] { RunSql(Books(), "CREATE UNIQUE INDEX documents_by_body ON documents (body)"); },
         putBack,
         {Books()},
         "index documents_by_body on documents"},
        {"an index of the server's made another way",
         [&] { RunSql(Books(), "DROP INDEX bookings_by_age; CREATE INDEX bookings_by_age ON bookings (booked_at)"); },
         putBack,
         {Books()},
         "index bookings_by_age on bookings"},
        {"books of the first version with a trigger, which the upgrade leaves as they were",
         [&] {
             RunSql(Books(), "DROP TABLE lookups; PRAGMA user_version = 1; CREATE TRIGGER no_renames BEFORE UPDATE "
                             "ON documents BEGIN SELECT RAISE(ABORT, 'no'); END");
         },
         putBack,
         {Books()},
         "trigger no_renames on documents"},
        {"a document that holds no JSON",
         [&] {
             RunSql(Books(), "UPDATE documents SET body = '{\"name\":' WHERE id = '" + first["name"].AsString() + "'");
         },
         putBack,
         {Books()},
         unreadableUser},
        {"a value that holds no JSON",
         [&] { RunSql(Books(), "UPDATE topics SET value = '[' WHERE name = 'port'"); },
         putBack,
         {Books()},
         "the value \"port\""},
        {"a folder in the place of the log",
         [&] {
             std::filesystem::remove(log);
             Directory::Create(log);
         },
         [&] { std::filesystem::remove(log); },
         {Books(), log},
         "folder"},
        {"a folder in the place of the index",
         [&] {
             std::filesystem::remove(index);
             Directory::Create(index);
         },
         [&] { std::filesystem::remove(index); },
         {Books(), index},
         "folder"},
        {"a JSON state and its previous copy, without a database",
         [&] {
             std::filesystem::remove(Books());
             File::WriteAll(json, state.ToIndentedString().substr(0, 100));
             File::WriteAll(previous, "{");
         },
         [&] { File::WriteAll(previous, state.ToIndentedString()); },
         {json, previous}},
    };
    for (const Damage& damage : damages) {
        SCOPED_TRACE(damage.Name);
        damage.Make();
        const auto damaged = Files();
        for (int start = 0; start < 2; ++start) {
            try {
                Restart();
                ADD_FAILURE() << "a state that cannot be read is no empty one";
            } catch (const IoError& error) {
                for (const auto& file : damage.Named) {
                    EXPECT_THAT(error.what(), testing::HasSubstr(file.string()));
                }
                EXPECT_THAT(error.what(), testing::HasSubstr(damage.Cause));
            }
            EXPECT_EQ(Files(), damaged);
        }
        damage.Mend();
        Restart();
        EXPECT_TRUE(SignsIn(first));
        EXPECT_TRUE(SignsIn(second));
        Game.reset();
    }
}

TEST_F(LocalServerTest, BooksOfTheFirstVersionHaveTheirKeysMadeAnewWhateverTheShapeOfTheirKeysTable) {
    const auto platformUser = [&] {
        const std::string token =
            BearerTokenOf(*Ask(EHttpMethod::Post, "/auth/googlePlay?token=on-the-platform&clientId=c"));
        return token.substr(0, token.find('.'));
    };
    const std::string user = platformUser();
    Game.reset();
    RunSql(Books(), "DROP TABLE lookups; CREATE TABLE lookups (kind TEXT, value TEXT); PRAGMA user_version = 1");
    Restart();
    EXPECT_EQ(platformUser(), user);
}

TEST_F(LocalServerTest, BooksOfTheSecondAndThirdVersionsLoseTheirBookingsWhichHeldAnswersInTheClear) {
    const std::string accountId = LogIn()["accounts"].At(0)["accountId"].AsString();
    // Those versions kept a booking under its path and id, and its answer as it was. These are made just now, so that
    // no later booking drops them for their age.
    const std::string now = std::to_string(Game->Now().Ticks());
    for (const int version : {2, 3}) {
        SCOPED_TRACE(version);
        Game.reset();
        const std::string clear = "an answer in the clear of version " + std::to_string(version);
        const std::string id = "one-" + std::to_string(version);
        RunSql(Books(),
               "INSERT INTO bookings (account, request, booked_at, status, content_type, headers, body) VALUES ('" +
                   accountId + "', '/pay " + id + "', " + now + ", 200, 'application/json', '[]', '\"" + clear +
                   "\"'), ('', '/auth/anonymous " + id + "', " + now + ", 200, 'application/json', '[]', '\"" + clear +
                   "\"'); PRAGMA user_version = " + std::to_string(version));
        Restart();
        Game->AddRoutes([](Routes& routes) { routes.Post("/pay", [](Call&) -> Reply { return Json("paid"); }); });
        EXPECT_EQ(Ask(EHttpMethod::Post, "/pay", "", id)->Response()->Body, R"("paid")");
        const auto signIn = Ask(EHttpMethod::Post, "/auth/anonymous", "", id);
        EXPECT_EQ(signIn->Response()->StatusCode, 200);
        EXPECT_THAT(signIn->CurrentUri().Fragment(), testing::HasSubstr("access_token=")) << "a new sign-in";
        Game.reset();
        for (const auto& [name, bytes] : Files()) {
            EXPECT_THAT(bytes, testing::Not(testing::HasSubstr(clear))) << name;
        }
    }
}

TEST_F(LocalServerTest, AJsonStateOfTheWrongShapeIsRefusedNamingTheFileAndTheFaultAndNothingIsWritten) {
    Game.reset();
    std::filesystem::remove(Books());
    const auto json = Folder / "state.json";
    for (const auto& [state, fault] : {std::pair{R"({"world":{"players":[1,2,3]},"users":"x"})", "world.players"},
                                       {R"({"world":{"players":{"abc":5}}})", "abc"},
                                       {R"({"world":{"islands":{}},"savegames":[]})", "savegames"}}) {
        SCOPED_TRACE(state);
        File::WriteAll(json, state);
        const auto before = Files();
        try {
            Restart();
            ADD_FAILURE() << "a state of the wrong shape is no empty world";
        } catch (const IoError& error) {
            EXPECT_THAT(error.what(), testing::HasSubstr(json.string()));
            EXPECT_THAT(error.what(), testing::HasSubstr(fault));
        }
        EXPECT_EQ(Files(), before);
        Game.reset();
        std::filesystem::remove(Books());
    }
}

TEST_F(LocalServerTest, RefusesStrangersAndMalformedInputWithAnErrorBodyAndADate) {
    const std::string otherUser = LogIn()["name"].AsString();
    LogIn();
    EXPECT_EQ(StatusOf(EHttpMethod::Get, "/users/" + otherUser), 403);
    EXPECT_EQ(StatusOf(EHttpMethod::Post, "/users/" + otherUser + "/connect/googlePlay?token=t&clientId=c"), 403);
    EXPECT_EQ(StatusOf(EHttpMethod::Get, "/nothing"), 404);
    EXPECT_EQ(StatusOf(EHttpMethod::Post, "/auth/googlePlay"), 400);
    for (const char* body : {"{", "[]", R"({"token":5})", "\xff"}) {
        EXPECT_EQ(StatusOf(EHttpMethod::Put, "/playerProfiles/pnTokenRegistration", body), 400) << body;
    }

    Token += "0";
    const auto refusal = Ask(EHttpMethod::Get, "/gamedata/params")->Response();
    const Json error = Json::Parse(refusal->Body);
    EXPECT_EQ(error["status"], Json(401));
    EXPECT_EQ(error["errorCode"], Json(1));
    EXPECT_EQ(error["path"], Json("/gamedata/params"));
    EXPECT_THAT(refusal->Headers.First("Date").value_or(""), testing::StartsWith("Tue, 05 Mar 2024 12:00:"));
}

TEST_F(LocalServerTest, BooksARepeatedRequestOnceAndUndoesARefusedOne) {
    Game->AddRoutes([](Routes& routes) {
        routes.Post("/pay/{amount}", [](Call& call) -> Reply {
            call.State["paid"].Add(call.Segment("amount"));
            if (call.Segment("amount") == "much") {
                throw Refusal(400, 2000, "Not affordable.");
            }
            return call.State["paid"].Size() == 1 ? Json("first") : Json("later");
        });
    });
    LogIn();

    EXPECT_EQ(Ask(EHttpMethod::Post, "/pay/a%2fb", "", "one")->Response()->Body, R"("first")");
    EXPECT_EQ(Ask(EHttpMethod::Post, "/pay/a%2fb", "", "one")->Response()->Body, R"("first")");
    EXPECT_EQ(StatusOf(EHttpMethod::Post, "/pay/much"), 400);
    Ask(EHttpMethod::Post, "/pay/c", "", "two");
    EXPECT_EQ(Game->State()["paid"], Json::Array({"a/b", "c"}));
}

TEST_F(LocalServerTest, TakesTelemetryBatchesApartAndStoresPushTokens) {
    const Json event = Json::Object({{"eventName", "Funnel"}});
    const Json batch = Json::Object(
        {{"eventName", "MultiClientEvent"}, {"stringEvents", Json::Array({event.ToString(), event.ToString()})}});
    EXPECT_EQ(StatusOf(EHttpMethod::Put, "/sendClientEvent", batch.ToString()), 200);
    EXPECT_EQ(Game->Memory()["clientEvents"], Json::Array({event, event}));

    const std::string accountId = LogIn()["accounts"].At(0).At("accountId").AsString();
    Ask(EHttpMethod::Put, "/playerProfiles/pnTokenRegistration",
        R"({"token":"t","languageCode":"en-US","deviceType":1})");
    EXPECT_EQ(Game->State()["pushTokens"][accountId]["token"], Json("t"));

    const Json huge =
        Json::Object({{"token", std::string(64 << 10, 't')}, {"languageCode", "en-US"}, {"deviceType", 1}});
    EXPECT_EQ(StatusOf(EHttpMethod::Put, "/playerProfiles/pnTokenRegistration", huge.ToString()), 413);
    EXPECT_EQ(Game->State()["pushTokens"][accountId]["token"], Json("t"));
}

/// The most that the server keeps of the latest telemetry, in bytes of the events' JSON text.
constexpr std::size_t MaxKeptTelemetryBytes = 2 << 20;

TEST_F(LocalServerTest, RefusesTelemetryBeyondItsBoundsWholeAndKeepsABoundedNumberOfBytes) {
    const std::string tiny = Json::Object({{"eventName", "Funnel"}}).ToString();
    const Json manyEvents = Json::Object(
        {{"eventName", "MultiClientEvent"}, {"stringEvents", Json::ArrayOf(std::vector<std::string>(1001, tiny))}});
    EXPECT_EQ(StatusOf(EHttpMethod::Put, "/sendClientEvent", manyEvents.ToString()), 400);
    const Json hugeEvent = Json::Object({{"eventName", "Log"}, {"Message", std::string(300 << 10, 'x')}});
    EXPECT_EQ(StatusOf(EHttpMethod::Put, "/sendClientEvent", hugeEvent.ToString()), 413);
    EXPECT_EQ(Game->Memory().Get("clientEvents"), Json()) << "nothing of a refused request is kept";

    const auto large = [](int index) {
        return Json::Object({{"eventName", "Log"}, {"index", index}, {"Message", std::string(200 << 10, 'x')}});
    };
    const std::size_t largeBytes = large(0).ToString().size();
    constexpr int Sent = 20;
    for (int index = 0; index < Sent; ++index) {
        EXPECT_EQ(StatusOf(EHttpMethod::Put, "/sendClientEvent", large(index).ToString()), 200);
    }
    const Json kept = Game->Memory().Get("clientEvents");
    ASSERT_TRUE(kept.IsArray());
    std::size_t keptBytes = 0;
    for (const Json& event : kept.Items()) {
        keptBytes += event.ToString().size();
    }
    EXPECT_LE(keptBytes, MaxKeptTelemetryBytes);
    EXPECT_GT(keptBytes + largeBytes, MaxKeptTelemetryBytes) << "as many of the latest as fit";
    EXPECT_EQ(kept.Items().back(), large(Sent - 1)) << "the newest stays";
}

/// The body in chunks of 64 KiB, without the last chunk that ends it.
std::string Chunked(const std::string& body) {
    std::string chunks;
    for (std::size_t start = 0; start < body.size(); start += 64 << 10) {
        const std::string chunk = body.substr(start, 64 << 10);
        std::array<char, 16> size{};
        const auto end = std::to_chars(size.data(), size.data() + size.size(), chunk.size(), 16).ptr;
        chunks += std::string(size.data(), end) + "\r\n" + chunk + "\r\n";
    }
    return chunks;
}

/// The gzip stream of `size` spaces, without its end: one space and then copies of 258 bytes each, in the fixed codes
/// of deflate.
std::string GzipOfSpacesCutShort(std::size_t size) {
    std::string stream{'\x1f', '\x8b', 8, 0, 0, 0, 0, 0, 0, '\xff'};
    std::uint32_t pending = 0;
    int pendingBits = 0;
    const auto put = [&](std::uint32_t bits, int count) {
        pending |= bits << pendingBits;
        for (pendingBits += count; pendingBits >= 8; pendingBits -= 8, pending >>= 8) {
            stream.push_back(static_cast<char>(pending & 0xFF));
        }
    };
    // Codes go out from their highest bit.
    const auto putCode = [&](std::uint32_t code, int count) {
        for (int bit = count - 1; bit >= 0; --bit) {
            put((code >> bit) & 1, 1);
        }
    };
    put(1, 1); // the last block,
    put(1, 2); // of fixed codes
    putCode(0x30 + ' ', 8);
    for (std::size_t made = 1; made < size; made += 258) {
        putCode(0xC5, 8); // length 258
        putCode(0, 5);    // distance 1
    }
    return stream;
}

TEST_F(LocalServerTest, StopsReadingABodyAtItsBoundHoweverItIsSent) {
    const int port = Uri(Game->Url()).Port();
    const std::string head = "PUT /sendClientEvent HTTP/1.1\r\nHost: 127.0.0.1\r\nContent-Type: application/json\r\n";
    const std::string beyond(MaxBodyBytes + (1 << 20), ' ');
    const std::string compressed = GzipOfSpacesCutShort(beyond.size());
    ASSERT_LT(compressed.size(), MaxBodyBytes / 64);

    // The end of each body is held back, so that only a server that stops reading at the bound answers.
    EXPECT_EQ(StatusOfRawRequest(port, head + "Transfer-Encoding: chunked\r\n\r\n" + Chunked(beyond)), 413)
        << "a body in chunks";
    EXPECT_EQ(StatusOfRawRequest(port, head + "Content-Encoding: gzip\r\nContent-Length: " +
                                           std::to_string(compressed.size() + 1) + "\r\n\r\n" + compressed),
              413)
        << "a small body that grows beyond the bound as it is decoded";
    EXPECT_EQ(StatusOfRawRequest(port, head + "Content-Length: " + std::to_string(beyond.size()) + "\r\n\r\n" + beyond),
              413)
        << "a body whose length is beyond the bound";
    EXPECT_EQ(Game->Memory().Get("clientEvents"), Json());

    const Json event = Json::Object({{"eventName", "Funnel"}, {"step", std::string(100 << 10, 's')}});
    EXPECT_EQ(
        StatusOfRawRequest(port, head + "Transfer-Encoding: chunked\r\n\r\n" + Chunked(event.ToString()) + "0\r\n\r\n"),
        200)
        << "a whole body in chunks within the bound";
    EXPECT_EQ(Game->Memory().Get("clientEvents"), Json::Array({event}));
}

TEST_F(LocalServerTest, RefusesAMethodThatNoRouteServesBeforeReadingItsBody) {
    const int port = Uri(Game->Url()).Port();
    for (const std::string method : {"PRI", "DELETE", "PATCH"}) {
        // The body never ends, so that a server which reads it answers only once it gives up waiting.
        const RawConnection connection(port);
        connection.Send(method + " /sendClientEvent HTTP/1.1\r\nHost: 127.0.0.1\r\nTransfer-Encoding: chunked\r\n\r\n" +
                        "10000\r\n" + std::string(1 << 10, ' '));
        const std::string answer = connection.Answer();
        EXPECT_EQ(StatusOfAnswer(answer), 405) << method;
        EXPECT_EQ(BodyOfAnswer(answer)["status"], Json(405)) << method;
        EXPECT_NE(answer.find("Allow: GET, PUT, POST\r\n"), std::string::npos) << method;
    }
}

TEST_F(LocalServerTest, RefusesAtOnceABodyWhoseEndItsTransferCodingsDoNotTell) {
    const std::string event = Json::Object({{"eventName", "Log"}}).ToString();
    const std::string chunks = Chunked(event) + "0\r\n\r\n";
    const struct {
        std::string Framing;
        std::string Body;
        int Status;
    } cases[] = {
        {"Transfer-Encoding: gzip\r\n", event, 400},
        {"Transfer-Encoding: gzip\r\nContent-Length: " + std::to_string(event.size()) + "\r\n", event, 400},
        {"Transfer-Encoding: chunked\r\nTransfer-Encoding: gzip\r\n", chunks, 400},
        {"Transfer-Encoding: chunked\r\nTransfer-Encoding: chunked\r\n", chunks, 400},
        {"Transfer-Encoding: gzip, chunked\r\n", chunks, 501},
    };
    for (const auto& [framing, body, status] : cases) {
        // The connection stays open, so that a server which reads the body until the client leaves answers only once
        // it gives up waiting, and with another message.
        const RawConnection connection(Uri(Game->Url()).Port());
        connection.Send("PUT /sendClientEvent HTTP/1.1\r\nHost: 127.0.0.1\r\nContent-Type: application/json\r\n" +
                        framing + "\r\n" + body);
        const Json answer = BodyOfAnswer(connection.Answer());
        EXPECT_EQ(answer["status"], Json(status)) << framing;
        EXPECT_NE(answer.ToString().find("transfer coding"), std::string::npos) << framing << answer.ToString();
    }
    EXPECT_EQ(Game->Memory().Get("clientEvents"), Json()) << "no body was read";
}

TEST_F(LocalServerTest, RefusesABodyWhoseLengthsDisagreeInsteadOfReadingItByOneOfThem) {
    const std::string event = Json::Object({{"eventName", "Log"}}).ToString();
    const std::string length = "Content-Length: " + std::to_string(event.size()) + "\r\n";
    for (const std::string& lengths : {length + "Content-Length: 2\r\n", "Content-Length: 2\r\n" + length}) {
        const RawConnection connection(Uri(Game->Url()).Port());
        connection.Send("PUT /sendClientEvent HTTP/1.1\r\nHost: 127.0.0.1\r\nContent-Type: application/json\r\n" +
                        lengths + "\r\n" + event);
        const std::string answer = connection.Answer();
        EXPECT_EQ(StatusOfAnswer(answer), 400) << lengths;
        EXPECT_EQ(BodyOfAnswer(answer)["status"], Json(400)) << answer;
    }
    // The same length given twice tells where the body ends.
    EXPECT_EQ(
        StatusOfRawRequest(Uri(Game->Url()).Port(),
                           "PUT /sendClientEvent HTTP/1.1\r\nHost: 127.0.0.1\r\nContent-Type: application/json\r\n" +
                               length + length + "\r\n" + event),
        200);
    EXPECT_EQ(Game->Memory().Get("clientEvents"), Json::Array({Json::Parse(event)}));
}

TEST_F(LocalServerTest, RefusesABodyFromItsHeadBeforeTellingTheClientToSendIt) {
    const std::string expect = "Host: 127.0.0.1\r\nExpect: 100-continue\r\n";
    const struct {
        std::string Head;
        int Status;
    } cases[] = {
        {"PUT /sendClientEvent HTTP/1.1\r\n" + expect + "Content-Length: " + std::to_string(MaxBodyBytes + 1), 413},
        {"DELETE /sendClientEvent HTTP/1.1\r\n" + expect + "Content-Length: 2", 405},
        {"POST /sendClientEvent HTTP/1.1\r\n" + expect +
             "Content-Type: multipart/form-data; boundary=cut\r\n"
             "Content-Length: 2",
         415},
        {"PUT /sendClientEvent HTTP/1.1\r\n" + expect + "Transfer-Encoding: gzip", 400},
        {"PUT /nowhere HTTP/1.1\r\n" + expect + "Content-Length: 2", 100},
    };
    for (const auto& [head, status] : cases) {
        const RawConnection connection(Uri(Game->Url()).Port());
        connection.Send(head + "\r\n\r\n");
        std::array<char, 4096> buffer{};
        const ssize_t read = recv(connection.Socket(), buffer.data(), buffer.size(), 0);
        const std::string answer(buffer.data(), static_cast<std::size_t>(std::max<ssize_t>(read, 0)));
        EXPECT_EQ(StatusOfAnswer(answer), status) << head;
        if (status == 100) {
            EXPECT_EQ(answer, "HTTP/1.1 100 Continue\r\n\r\n");
            connection.Send("{}");
            EXPECT_EQ(StatusOfAnswer(connection.Answer()), 404) << "the body was read once it came";
            continue;
        }
        const std::string whole = answer + connection.Answer();
        const std::string body = whole.substr(std::min(whole.size(), whole.find("\r\n\r\n") + 4));
        EXPECT_EQ(BodyOfAnswer(whole)["status"], Json(status)) << head;
        EXPECT_NE(whole.find("Content-Length: " + std::to_string(body.size()) + "\r\n"), std::string::npos) << whole;
    }
}

TEST_F(LocalServerTest, AnswersARequestWithNeitherALengthNorChunksAtOnceAsOneWithoutABody) {
    const RawConnection connection(Uri(Game->Url()).Port());
    // The connection stays open, so that a server which waits for a body answers only once it gives up waiting.
    connection.Send("POST /auth/anonymous HTTP/1.1\r\nHost: 127.0.0.1\r\n\r\n");
    const std::string answer = connection.Answer();
    EXPECT_EQ(StatusOfAnswer(answer), 302) << "signed in";
    EXPECT_NE(answer.find("access_token="), std::string::npos) << answer;
}

TEST_F(LocalServerTest, RefusesABodyOfSeveralPartsAsTheClientsFault) {
    const std::string body = "--cut\r\nContent-Disposition: form-data; name=\"eventName\"\r\n\r\nLog\r\n--cut--\r\n";
    const RawConnection connection(Uri(Game->Url()).Port());
    connection.Send(
        "PUT /sendClientEvent HTTP/1.1\r\nHost: 127.0.0.1\r\nContent-Type: multipart/form-data; boundary=cut\r\n"
        "Content-Length: " +
        std::to_string(body.size()) + "\r\n\r\n" + body);
    const std::string answer = connection.Answer();
    EXPECT_EQ(StatusOfAnswer(answer), 415);
    EXPECT_EQ(BodyOfAnswer(answer)["status"], Json(415));
    EXPECT_EQ(Game->Memory().Get("clientEvents"), Json());
}

TEST_F(LocalServerTest, RefusesABodyAsItGrowsWhileTheBodiesBeingReadHoldAllThatTheyMay) {
    constexpr std::size_t Fitting = MaxBodiesInFlightBytes / MaxBodyBytes;
    // No route of the game takes a body of the largest length.
    Game->AddRoutes(
        [](Routes& routes) { routes.Put("/large", [](Call&) { return Reply(); }, EAccess::Public, MaxBodyBytes); });
    const int port = Uri(Game->Url()).Port();
    const std::string head =
        "PUT /large HTTP/1.1\r\nHost: 127.0.0.1\r\nContent-Length: " + std::to_string(MaxBodyBytes) + "\r\n\r\n";
    std::vector<std::unique_ptr<RawConnection>> connections;
    for (std::size_t index = 0; index <= Fitting; ++index) {
        connections.push_back(std::make_unique<RawConnection>(port));
        connections.back()->Send(head);
    }
    // In turns, so that none waits long for the next piece of its body; the last byte of each is held back.
    const std::string piece(1 << 20, ' ');
    for (std::size_t sent = 0; sent < MaxBodyBytes - 1; sent += piece.size()) {
        for (const auto& connection : connections) {
            connection->Send(std::string_view(piece).substr(0, MaxBodyBytes - 1 - sent));
        }
    }

    // A body holds room for what has come of it, so that one of them finds none only once they have nearly all come.
    std::vector<pollfd> answers;
    for (const auto& connection : connections) {
        answers.push_back({.fd = connection->Socket(), .events = POLLIN, .revents = 0});
    }
    constexpr int PatienceMilliseconds = 60'000;
    ASSERT_GT(poll(answers.data(), answers.size(), PatienceMilliseconds), 0);
    const auto first = std::ranges::find_if(answers, [](const pollfd& answer) { return answer.revents != 0; });
    const auto refused = connections.begin() + (first - answers.begin());
    const std::string answer = (*refused)->Answer();
    EXPECT_EQ(StatusOfAnswer(answer), 503);
    EXPECT_EQ(BodyOfAnswer(answer)["status"], Json(503));
    connections.erase(refused);
    const RawConnection small(port);
    small.Send("PUT /large HTTP/1.1\r\nHost: 127.0.0.1\r\nExpect: 100-continue\r\nContent-Length: 1024\r\n\r\n");
    std::array<char, 4096> buffer{};
    const ssize_t read = recv(small.Socket(), buffer.data(), buffer.size(), 0);
    EXPECT_EQ(std::string(buffer.data(), static_cast<std::size_t>(std::max<ssize_t>(read, 0))),
              "HTTP/1.1 100 Continue\r\n\r\n")
        << "a small body needs none of that room";

    // Two bodies that find the room full at the same moment are both refused.
    std::size_t readWhole = 0;
    for (const auto& connection : connections) {
        connection->Send(" ");
        const int status = StatusOfAnswer(connection->Answer());
        EXPECT_THAT(status, testing::AnyOf(200, 503));
        readWhole += status == 200 ? 1 : 0;
    }
    EXPECT_GE(readWhole, Fitting - 1) << "read whole and answered by the routes";
    EXPECT_EQ(StatusOfRawRequest(port, head + std::string(MaxBodyBytes, ' ')), 200)
        << "the room of the bodies that were read is free again";
}

} // namespace
} // namespace Server
