#include "server/Store.h"

#include "engine/archive/Crypto.h"
#include "engine/core/Log.h"
#include "engine/device/Device.h"
#include "engine/storage/File.h"
#include "engine/text/Strings.h"
#include "engine/text/Utf.h"
#include "server/SqlText.h"
#include "server/StateDraft.h"

#include <atomic>
#include <sqlite3.h>

namespace Server {
namespace {

/// Raised whenever the tables change shape or the form of what they hold, or the keys that `LookupsOf` gives; a
/// database of a later version is refused, one of an earlier version from `OldestVersion` on is upgraded.
constexpr int SchemaVersion = 5;
/// The first version, whose documents have no keys.
constexpr int OldestVersion = 1;
/// The first version whose bookings are sealed: those of version 3 were kept in the clear like those of version 2.
constexpr int SealedBookingsVersion = 4;
/// A writer waits this long for a reader of the same file, such as the sqlite3 shell, before it gives up.
constexpr int BusyTimeoutMilliseconds = 5000;

constexpr std::string_view Schema = R"(
CREATE TABLE documents (
    seq INTEGER PRIMARY KEY,
    collection TEXT NOT NULL,
    id TEXT NOT NULL,
    body TEXT NOT NULL,
    UNIQUE (collection, id));
CREATE TABLE topics (
    seq INTEGER PRIMARY KEY,
    name TEXT NOT NULL UNIQUE,
    value TEXT NOT NULL);
CREATE TABLE bookings (
    seq INTEGER PRIMARY KEY,
    account TEXT NOT NULL,
    request TEXT NOT NULL,
    booked_at INTEGER NOT NULL,
    status INTEGER NOT NULL,
    content_type TEXT NOT NULL,
    headers TEXT NOT NULL,
    body BLOB NOT NULL,
    UNIQUE (account, request));
CREATE INDEX bookings_by_age ON bookings (account, booked_at);
)";

/// The keys of the documents, which a version below 2 lacks; an upgrade makes the table and its keys anew.
constexpr std::string_view LookupTables = R"(
CREATE TABLE IF NOT EXISTS lookups (
    kind TEXT NOT NULL,
    value TEXT NOT NULL,
    number INTEGER NOT NULL,
    document INTEGER NOT NULL,
    PRIMARY KEY (kind, value, number, document)) WITHOUT ROWID;
CREATE INDEX IF NOT EXISTS lookups_of_document ON lookups (document);
)";

std::filesystem::path Beside(const std::filesystem::path& file, std::string_view suffix) {
    return file.string() + std::string(suffix);
}

/// Whether something that is no file stands at that path, which the books cannot use.
bool IsNoFile(const std::filesystem::path& path) {
    std::error_code ignored;
    return !File::Exists(path) && std::filesystem::exists(path, ignored);
}

std::string WhatIsThere(const std::filesystem::path& path) {
    return Directory::Exists(path) ? "a folder" : "no file";
}

std::atomic<std::int64_t> DocumentsReadSoFar = 0;

/// How an error names a document.
std::string DocumentName(std::string_view collection, std::string_view id) {
    return "the document \"" + std::string(id) + "\" of \"" + std::string(collection) + "\"";
}

} // namespace

struct Store::Connection {
    explicit Connection(const std::string& name, int flags) : Name(name) {
        sqlite3* opened = nullptr;
        const int result = sqlite3_open_v2(name.c_str(), &opened, flags, nullptr);
        Database = opened;
        if (result != SQLITE_OK) {
            const std::string reason = opened ? sqlite3_errmsg(opened) : sqlite3_errstr(result);
            sqlite3_close(opened);
            throw IoError("The server's books in " + name + " cannot be opened (" + reason + ").");
        }
        sqlite3_extended_result_codes(Database, 1);
        sqlite3_busy_timeout(Database, BusyTimeoutMilliseconds);
    }

    ~Connection() {
        for (const auto& [text, statement] : Statements) {
            sqlite3_finalize(statement);
        }
        sqlite3_close(Database);
    }

    Connection(const Connection&) = delete;
    Connection& operator=(const Connection&) = delete;

    [[noreturn]] void Fail(std::string_view doing) const {
        Throw("The server's books in " + Name + " failed to " + std::string(doing) + " (" + sqlite3_errmsg(Database) +
              ").");
    }

    void Run(std::string_view sql) {
        char* message = nullptr;
        if (sqlite3_exec(Database, std::string(sql).c_str(), nullptr, nullptr, &message) != SQLITE_OK) {
            const std::string reason = message ? message : sqlite3_errmsg(Database);
            sqlite3_free(message);
            Throw("The server's books in " + Name + " failed to run " + std::string(sql.substr(0, 40)) + " (" + reason +
                  ").");
        }
    }

    /// A `ResourceShortageError` when the last call could not open or write a file for want of descriptors or memory,
    /// which may pass.
    [[noreturn]] void Throw(const std::string& message) const {
        const int primary = sqlite3_extended_errcode(Database) & 0xff;
        const int cause = sqlite3_system_errno(Database);
        if ((primary == SQLITE_CANTOPEN || primary == SQLITE_IOERR) &&
            (cause == EMFILE || cause == ENFILE || cause == ENOMEM)) {
            throw ResourceShortageError(message);
        }
        throw IoError(message);
    }

    /// Kept prepared for the life of the connection.
    sqlite3_stmt* Prepare(std::string_view sql) {
        const auto known = Statements.find(sql);
        if (known != Statements.end()) {
            return known->second;
        }
        sqlite3_stmt* statement = nullptr;
        if (sqlite3_prepare_v3(Database, sql.data(), static_cast<int>(sql.size()), SQLITE_PREPARE_PERSISTENT,
                               &statement, nullptr) != SQLITE_OK) {
            Fail("prepare " + std::string(sql));
        }
        return Statements.emplace(std::string(sql), statement).first->second;
    }

    std::string Name;
    sqlite3* Database = nullptr;
    std::map<std::string, sqlite3_stmt*, std::less<>> Statements;
};

namespace {

/// One run of a prepared statement, which is reset when it ends.
class Query {
public:
    Query(Store::Connection& connection, std::string_view sql)
        : _Connection(connection), _Statement(connection.Prepare(sql)) {}
    ~Query() {
        sqlite3_reset(_Statement);
        sqlite3_clear_bindings(_Statement);
    }
    Query(const Query&) = delete;
    Query& operator=(const Query&) = delete;

    Query& Bind(std::string_view text) {
        Check(sqlite3_bind_text(_Statement, ++_Bound, text.data(), static_cast<int>(text.size()), SQLITE_TRANSIENT));
        return *this;
    }
    Query& BindBytes(std::string_view bytes) {
        Check(sqlite3_bind_blob(_Statement, ++_Bound, bytes.data(), static_cast<int>(bytes.size()), SQLITE_TRANSIENT));
        return *this;
    }
    Query& Bind(std::int64_t number) {
        Check(sqlite3_bind_int64(_Statement, ++_Bound, number));
        return *this;
    }

    /// Whether a row has come.
    bool Step() {
        const int result = sqlite3_step(_Statement);
        if (result == SQLITE_ROW) {
            return true;
        }
        if (result != SQLITE_DONE) {
            _Connection.Fail("read or write");
        }
        return false;
    }
    void Run() { Step(); }

    std::string Text(int column) const {
        const auto* text = reinterpret_cast<const char*>(sqlite3_column_text(_Statement, column));
        return text ? std::string(text, static_cast<std::size_t>(sqlite3_column_bytes(_Statement, column))) : "";
    }
    std::string Bytes(int column) const {
        const auto* bytes = static_cast<const char*>(sqlite3_column_blob(_Statement, column));
        return bytes ? std::string(bytes, static_cast<std::size_t>(sqlite3_column_bytes(_Statement, column))) : "";
    }
    std::int64_t Number(int column) const { return sqlite3_column_int64(_Statement, column); }
    bool IsNull(int column) const { return sqlite3_column_type(_Statement, column) == SQLITE_NULL; }
    /// The body of a stored document, counted in `Store::DocumentsRead`.
    Json DocumentBody(int column, std::string_view collection, std::string_view id) const {
        ++DocumentsReadSoFar;
        return Document(column, DocumentName(collection, id));
    }
    /// The body of a document or a value, which the database keeps as JSON text; `what` names it in the error when it
    /// cannot be read.
    Json Document(int column, const std::string& what) const {
        try {
            return Json::Parse(Text(column));
        } catch (const JsonError& error) {
            throw IoError(Legible("The server's books in " + _Connection.Name + " hold " + what +
                                  ", which cannot be read (" + error.what() + ")."));
        }
    }

private:
    void Check(int result) const {
        if (result != SQLITE_OK) {
            _Connection.Fail("bind a value");
        }
    }

    Store::Connection& _Connection;
    sqlite3_stmt* _Statement;
    int _Bound = 0;
};

/// Refuses a state whose collections are not objects of documents, which the routes could not read. A null is as good
/// as none.
void RequireCollections(const Json& state) {
    for (const std::string_view collection : Store::Collections()) {
        const Json* found = &state;
        std::string path;
        for (const auto part : std::views::split(collection, '.')) {
            const std::string_view name(part.begin(), part.end());
            path += (path.empty() ? "" : ".") + std::string(name);
            found = found->Find(name);
            if (!found || found->IsNull()) {
                break;
            }
            if (!found->IsObject()) {
                throw FormatError(path + " is no object");
            }
        }
        if (!found || found->IsNull()) {
            continue;
        }
        for (const auto& [id, document] : found->Members()) {
            if (!document.IsObject() && !document.IsNull()) {
                throw FormatError("the document " + id + " of " + path + " is no object");
            }
        }
    }
}

/// A JSON state of the earlier server, or its previous copy; refuses when neither can be read, naming both.
Json ReadJsonState(const std::filesystem::path& file) {
    const std::filesystem::path previous = Beside(file, ".previous");
    std::string failure = "it is missing";
    for (const std::filesystem::path& candidate : {file, previous}) {
        if (!File::Exists(candidate)) {
            continue;
        }
        try {
            Json state = Json::Parse(File::ReadAll(candidate));
            if (!state.IsObject()) {
                throw FormatError("it holds no object");
            }
            RequireCollections(state);
            if (candidate == previous) {
                Log::Warning("The server's state in " + file.string() + " cannot be read (" + failure +
                             "), so its previous copy " + previous.string() + " is imported.");
            }
            return state;
        } catch (const Error& error) {
            if (candidate == file) {
                failure = Legible(error.what());
            } else {
                throw IoError("The server's state in " + file.string() + " cannot be read (" + failure +
                              "), nor its previous copy " + previous.string() + " (" + Legible(error.what()) +
                              "). Both are left as they are.");
            }
        }
    }
    throw IoError("The server's state in " + file.string() + " cannot be read (" + failure +
                  "), and it has no previous copy " + previous.string() + ". It is left as it is.");
}

std::int64_t VersionOf(Store::Connection& connection) {
    Query version(connection, "PRAGMA user_version");
    return version.Step() ? version.Number(0) : 0;
}

void MakeTables(Store::Connection& connection) {
    connection.Run(Schema);
    connection.Run(LookupTables);
    connection.Run("PRAGMA user_version = " + std::to_string(SchemaVersion));
}

/// An entry of the schema as SQLite keeps it: a table, an index, a trigger or a view.
struct SchemaEntry {
    std::string Type;
    std::string Name;
    std::string Table;
    /// In the form of `SqlText::Comparable`; empty for an index that SQLite makes for a unique key.
    std::string Sql;

    std::string Described() const {
        return Type + " " + Name + (Type == "index" || Type == "trigger" ? " on " + Table : "");
    }
};

/// Every entry of the schema in the order in which it was made, but SQLite's statistics, which change no answer.
std::vector<SchemaEntry> SchemaOf(Store::Connection& connection) {
    Query entries(connection, "SELECT type, name, tbl_name, sql FROM sqlite_schema WHERE name NOT GLOB 'sqlite_stat*' "
                              "ORDER BY rowid");
    std::vector<SchemaEntry> schema;
    while (entries.Step()) {
        schema.push_back({entries.Text(0), entries.Text(1), entries.Text(2), SqlText::Comparable(entries.Text(3))});
    }
    return schema;
}

/// The first table, index, trigger or view of the open database that differs from those that this server makes, one of
/// those that it lacks, or one that this server does not make; none when all agree. Books of an earlier version are
/// compared once they are upgraded.
std::optional<std::string> FindForeignEntry(Store::Connection& connection) {
    Store::Connection made(":memory:", SQLITE_OPEN_READWRITE | SQLITE_OPEN_CREATE | SQLITE_OPEN_NOMUTEX);
    MakeTables(made);
    const std::vector<SchemaEntry> expected = SchemaOf(made);
    const std::vector<SchemaEntry> found = SchemaOf(connection);
    const auto named = [](const std::vector<SchemaEntry>& schema, const SchemaEntry& entry) {
        return std::ranges::find_if(schema, [&](const SchemaEntry& other) {
            return other.Type == entry.Type && Strings::EqualsIgnoreCase(other.Name, entry.Name);
        });
    };
    for (const SchemaEntry& entry : expected) {
        const auto known = named(found, entry);
        if (known == found.end()) {
            return "it lacks the " + entry.Described() + " of this server";
        }
        if (!Strings::EqualsIgnoreCase(known->Table, entry.Table) || known->Sql != entry.Sql) {
            return "its " + known->Described() + " differs from that of this server";
        }
    }
    for (const SchemaEntry& entry : found) {
        if (named(expected, entry) == expected.end()) {
            return "its " + entry.Described() + " is none of this server's";
        }
    }
    return std::nullopt;
}

/// Why the open database is not one that this server can read; none when it is.
std::optional<std::string> FindDamage(Store::Connection& connection) {
    try {
        const std::int64_t version = VersionOf(connection);
        if (version < OldestVersion || version > SchemaVersion) {
            return "it is no database of this server, or of another version of it";
        }
        Query tables(connection, "SELECT count(*), count(*) FILTER (WHERE name = 'lookups') FROM sqlite_schema "
                                 "WHERE type = 'table' AND name IN ('documents', 'topics', 'bookings', 'lookups')");
        if (!tables.Step() || tables.Number(0) - tables.Number(1) != 3 || (version >= 2 && tables.Number(1) != 1)) {
            return "its tables are missing";
        }
        if (Query check(connection, "PRAGMA quick_check"); check.Step() && check.Text(0) != "ok") {
            return "the check found: " + check.Text(0);
        }
        Query bodies(connection, "SELECT (SELECT count(*) FROM documents WHERE NOT json_valid(body)) + "
                                 "(SELECT count(*) FROM topics WHERE NOT json_valid(value))");
        if (bodies.Step() && bodies.Number(0) != 0) {
            // One of them is named, so that it can be mended or removed.
            Query first(connection, "SELECT collection, id FROM documents WHERE NOT json_valid(body) "
                                    "UNION ALL SELECT NULL, name FROM topics WHERE NOT json_valid(value) LIMIT 1");
            first.Step();
            return Legible(
                std::to_string(bodies.Number(0)) + " of its rows hold no JSON, among them " +
                (first.IsNull(0) ? "the value \"" + first.Text(1) + "\"" : DocumentName(first.Text(0), first.Text(1))));
        }
    } catch (const IoError& error) {
        return error.what();
    }
    return std::nullopt;
}

/// Writes the documents of a JSON state one at a time and lets each go once it is written, so that the import holds no
/// second copy of them; their collections are left empty.
void ImportDocuments(Store& store, Json& state) {
    for (const std::string_view collection : Store::Collections()) {
        Json* documents = &state;
        for (const auto part : std::views::split(collection, '.')) {
            documents = documents->IsObject() ? documents->Find(std::string_view(part.begin(), part.end())) : nullptr;
            if (!documents) {
                break;
            }
        }
        if (!documents || !documents->IsObject()) {
            continue;
        }
        for (Json::Member& member : documents->Members()) {
            if (!member.Value.IsNull()) {
                store.Put(collection, member.Name, member.Value);
            }
            member.Value = Json();
        }
        *documents = Json::Object();
    }
}

/// The JSON text of a document or a value, which must be UTF-8 to be read again, as must the id or name that it is
/// kept under.
std::string StorableText(const Store::Connection& connection, std::string_view key, const Json& body,
                         const std::string& what) {
    std::string text = body.ToString();
    if (!Utf::IsValid(key) || !Utf::IsValid(text)) {
        throw IoError(Legible("The server's books in " + connection.Name + " cannot keep " + what +
                              ", whose name or text is not UTF-8."));
    }
    return text;
}

/// Replaces the keys of the document in that row.
void WriteLookups(Store::Connection& connection, std::int64_t document, std::string_view collection, const Json& body) {
    Query(connection, "DELETE FROM lookups WHERE document = ?").Bind(document).Run();
    for (const Lookup& key : LookupsOf(collection, body)) {
        Query(connection, "INSERT OR IGNORE INTO lookups (kind, value, number, document) VALUES (?, ?, ?, ?)")
            .Bind(key.Kind)
            .Bind(key.Value)
            .Bind(key.Number)
            .Bind(document)
            .Run();
    }
}

/// Gives the books of an earlier version the tables and keys of this one, all at once or not at all, and refuses books
/// whose schema then is not that of this server, which are left as they were. Gives why they are refused.
std::optional<std::string> Upgrade(Store::Connection& connection) {
    const std::int64_t version = VersionOf(connection);
    if (version == SchemaVersion) {
        return FindForeignEntry(connection);
    }
    connection.Run("BEGIN IMMEDIATE");
    try {
        if (version < SealedBookingsVersion) {
            // Their requests' ids and answers, tokens and cookies among them, are in the clear, and they cannot tell
            // a resend from another request that reuses its id. Their bytes are overwritten, not only let go.
            connection.Run("PRAGMA secure_delete = ON");
            connection.Run("DELETE FROM bookings");
            connection.Run("PRAGMA secure_delete = OFF");
        }
        connection.Run("DROP TABLE IF EXISTS lookups");
        connection.Run(LookupTables);
        Query documents(connection, "SELECT seq, collection, id, body FROM documents ORDER BY seq");
        while (documents.Step()) {
            const std::string collection = documents.Text(1);
            Json body;
            try {
                body = documents.Document(3, DocumentName(collection, documents.Text(2)));
            } catch (const IoError& error) {
                throw IoError(std::string(error.what()) + " Without it they cannot be upgraded from version " +
                              std::to_string(version) + " to " + std::to_string(SchemaVersion) +
                              ", so the server does not start, and leaves them as they were: mend or remove that "
                              "document, and start again.");
            }
            WriteLookups(connection, documents.Number(0), collection, body);
        }
        connection.Run("PRAGMA user_version = " + std::to_string(SchemaVersion));
        if (auto foreign = FindForeignEntry(connection)) {
            connection.Run("ROLLBACK");
            return foreign;
        }
        connection.Run("COMMIT");
    } catch (...) {
        connection.Run("ROLLBACK");
        throw;
    }
    Log::Info("The server's books in " + connection.Name + " are upgraded from version " + std::to_string(version) +
              " to " + std::to_string(SchemaVersion) + ".");
    return std::nullopt;
}

void UseWriteAheadLog(Store::Connection& connection) {
    connection.Run("PRAGMA journal_mode = WAL");
    // Each commit reaches the log before the answer leaves; a power cut may lose the last ones, never the file.
    connection.Run("PRAGMA synchronous = NORMAL");
}

} // namespace

const std::vector<std::string_view>& Store::Collections() {
    static const std::vector<std::string_view> collections{"world.players", "world.islands", "users", "savegames",
                                                           "pushTokens"};
    return collections;
}

std::filesystem::path Store::JsonStateOf(const std::filesystem::path& file) {
    return std::filesystem::path(file).replace_extension(".json");
}

Store::Store(const std::optional<std::filesystem::path>& file) {
    constexpr int openFlags = SQLITE_OPEN_READWRITE | SQLITE_OPEN_NOMUTEX;
    if (!file) {
        _Connection = std::make_unique<Connection>(":memory:", openFlags | SQLITE_OPEN_CREATE);
        MakeTables(*_Connection);
        return;
    }
    const std::filesystem::path log = Beside(*file, "-wal");
    const std::filesystem::path index = Beside(*file, "-shm");
    if (IsNoFile(*file)) {
        throw IoError("The server's books in " + file->string() + " cannot be opened: it is " + WhatIsThere(*file) +
                      ". The server does not start, and leaves it as it is.");
    }
    for (const auto& [companion, role] : {std::pair{log, "log"}, {index, "index"}}) {
        if (IsNoFile(companion)) {
            throw IoError("The server's books in " + file->string() + " cannot be opened: in the place of their " +
                          role + " " + companion.string() + " is " + WhatIsThere(companion) +
                          ". The server does not start, and leaves it as it is.");
        }
    }
    if (!File::Exists(*file) && File::Exists(log)) {
        throw IoError("The server's books in " + file->string() + " are missing, but their log " + log.string() +
                      (File::Exists(index) ? " and its index " + index.string() + " are" : " is") +
                      " left: the database was deleted or moved without them, and the log may hold the last commits. "
                      "The server does not start, and leaves them as they are: put the database back beside them, or "
                      "delete them to start with new books.");
    }
    if (!File::Exists(*file)) {
        const std::filesystem::path draft = Beside(*file, ".new");
        bool hasImported = false;
        // Only an interrupted making of the database leaves this, and it was never the database.
        File::Delete(draft);
        try {
            {
                Store made(std::make_unique<Connection>(draft.string(), openFlags | SQLITE_OPEN_CREATE));
                MakeTables(*made._Connection);
                if (const std::filesystem::path json = JsonStateOf(*file);
                    json != *file && (File::Exists(json) || File::Exists(Beside(json, ".previous")))) {
                    made.Begin();
                    StateDraft imported(made);
                    imported.State() = ReadJsonState(json);
                    ImportDocuments(made, imported.State());
                    imported.Save();
                    made.Commit();
                    Log::Info("The server's state in " + json.string() + " is imported into " + file->string() +
                              ", and kept as it is.");
                    hasImported = true;
                }
            }
            File::Move(draft, *file);
        } catch (...) {
            File::Delete(draft);
            throw;
        }
        // The parsed state is freed by now, but the heap keeps its pages, a large state's worth for the whole run of
        // the server, unless it is told to hand them back.
        if (hasImported) {
            Device::TrimHeap();
        }
    }

    const std::vector<std::filesystem::path> companions{log, index};
    std::vector<std::filesystem::path> made;
    std::ranges::copy_if(companions, std::back_inserter(made), [](const auto& path) { return !File::Exists(path); });
    _Connection = std::make_unique<Connection>(file->string(), openFlags);
    // Until the check has passed, closing must not write the log into a file that may be damaged.
    sqlite3_db_config(_Connection->Database, SQLITE_DBCONFIG_NO_CKPT_ON_CLOSE, 1, nullptr);
    // Closes the books and removes the companions that this start has made, which hold nothing that was committed.
    const auto close = [&] {
        _Connection.reset();
        for (const auto& path : made) {
            File::Delete(path);
        }
    };
    // Closes the books, and gives the error that refuses them.
    const auto refused = [&](const std::string& damage) {
        close();
        std::string hint;
        if (const std::string head = File::ReadAll(*file).substr(0, 1); head == "{") {
            hint =
                " It holds JSON: the server imports a JSON state from NAME.json when it is started with the database "
                "NAME.db, which it makes.";
        }
        return IoError("The server's books in " + file->string() + " cannot be read (" + damage +
                       "). The server does not start, and leaves the file as it is." + hint);
    };
    if (const auto damage = FindDamage(*_Connection)) {
        throw refused(*damage);
    }
    UseWriteAheadLog(*_Connection);
    std::optional<std::string> foreign;
    try {
        foreign = Upgrade(*_Connection);
    } catch (...) {
        close();
        throw;
    }
    if (foreign) {
        throw refused(*foreign);
    }
    sqlite3_db_config(_Connection->Database, SQLITE_DBCONFIG_NO_CKPT_ON_CLOSE, 0, nullptr);
}

Store::Store(std::unique_ptr<Connection> connection) : _Connection(std::move(connection)) {}

Store::~Store() = default;

void Store::Begin() {
    _Connection->Run("BEGIN IMMEDIATE");
}

void Store::Commit() {
    _Connection->Run("COMMIT");
}

void Store::Rollback() {
    if (!sqlite3_get_autocommit(_Connection->Database)) {
        _Connection->Run("ROLLBACK");
    }
}

std::optional<StoredDocument> Store::Find(std::string_view collection, std::string_view id) {
    Query query(*_Connection, "SELECT body, seq FROM documents WHERE collection = ? AND id = ?");
    if (!query.Bind(collection).Bind(id).Step()) {
        return std::nullopt;
    }
    return StoredDocument{std::string(id), query.DocumentBody(0, collection, id), query.Number(1)};
}

std::vector<StoredDocument> Store::All(std::string_view collection) {
    Query query(*_Connection, "SELECT id, body, seq FROM documents WHERE collection = ? ORDER BY seq");
    query.Bind(collection);
    std::vector<StoredDocument> documents;
    while (query.Step()) {
        std::string id = query.Text(0);
        Json body = query.DocumentBody(1, collection, id);
        documents.push_back({std::move(id), std::move(body), query.Number(2)});
    }
    return documents;
}

std::vector<StoredDocument> Store::Matching(std::string_view collection, const Lookup& key, std::int64_t below) {
    Query query(*_Connection, "SELECT d.id, d.body, d.seq FROM lookups AS l JOIN documents AS d ON d.seq = l.document "
                              "WHERE l.kind = ? AND l.value = ? AND l.number < ? AND d.collection = ? ORDER BY d.seq");
    query.Bind(key.Kind).Bind(key.Value).Bind(below).Bind(collection);
    std::vector<StoredDocument> documents;
    while (query.Step()) {
        if (documents.empty() || documents.back().Rank != query.Number(2)) {
            std::string id = query.Text(0);
            Json body = query.DocumentBody(1, collection, id);
            documents.push_back({std::move(id), std::move(body), query.Number(2)});
        }
    }
    return documents;
}

MatchingPage Store::MatchingAfter(std::string_view collection, const Lookup& key, std::int64_t below,
                                  std::int64_t after, std::int64_t count, const std::vector<Lookup>& within) {
    // The inner query reads the keys alone, in the order of their documents, and only the page's documents are read.
    // The keys of the first range are read up to its bound, and the other ranges are looked up by document.
    struct Range {
        const Lookup& Key;
        std::string_view Comparison;
        std::int64_t Bound;
    };
    std::vector<Range> ranges;
    for (const Lookup& bound : within) {
        ranges.push_back({bound, "<=", bound.Number});
    }
    ranges.push_back({key, "<", below});
    std::string keys = "SELECT DISTINCT k0.document FROM lookups AS k0 WHERE k0.kind = ? AND k0.value = ? AND "
                       "k0.number " +
                       std::string(ranges[0].Comparison) + " ? AND k0.document > ?";
    for (std::size_t index = 1; index < ranges.size(); ++index) {
        const std::string other = "k" + std::to_string(index);
        keys += " AND EXISTS (SELECT 1 FROM lookups AS " + other + " WHERE " + other + ".document = k0.document AND " +
                other + ".kind = ? AND " + other + ".value = ? AND " + other + ".number " +
                std::string(ranges[index].Comparison) + " ?)";
    }
    Query query(*_Connection, "SELECT l.document, d.id, d.body FROM (" + keys +
                                  " ORDER BY k0.document LIMIT ?) AS l LEFT JOIN documents AS d ON d.seq = l.document "
                                  "AND d.collection = ? ORDER BY l.document");
    query.Bind(ranges[0].Key.Kind).Bind(ranges[0].Key.Value).Bind(ranges[0].Bound).Bind(after);
    for (const Range& range : ranges | std::views::drop(1)) {
        query.Bind(range.Key.Kind).Bind(range.Key.Value).Bind(range.Bound);
    }
    query.Bind(count).Bind(collection);
    MatchingPage page{.LastRank = after};
    std::int64_t rows = 0;
    while (query.Step()) {
        ++rows;
        page.LastRank = query.Number(0);
        if (query.IsNull(1)) {
            continue;
        }
        std::string id = query.Text(1);
        Json body = query.DocumentBody(2, collection, id);
        page.Documents.push_back({std::move(id), std::move(body), page.LastRank});
    }
    page.IsLast = rows < count;
    return page;
}

Json Store::MemberOf(std::string_view collection, std::string_view id, std::string_view name) {
    Query query(*_Connection, "SELECT body -> ? FROM documents WHERE collection = ? AND id = ?");
    if (!query.Bind("$." + std::string(name)).Bind(collection).Bind(id).Step() || query.IsNull(0)) {
        return Json();
    }
    return query.Document(0, "\"" + std::string(name) + "\" in " + DocumentName(collection, id));
}

void Store::Put(std::string_view collection, std::string_view id, const Json& body) {
    std::int64_t document = 0;
    {
        Query put(*_Connection, "INSERT INTO documents (collection, id, body) VALUES (?, ?, ?) "
                                "ON CONFLICT (collection, id) DO UPDATE SET body = excluded.body RETURNING seq");
        put.Bind(collection).Bind(id).Bind(StorableText(*_Connection, id, body, DocumentName(collection, id)));
        while (put.Step()) {
            document = put.Number(0);
        }
    }
    WriteLookups(*_Connection, document, collection, body);
}

void Store::Remove(std::string_view collection, std::string_view id) {
    Query(*_Connection,
          "DELETE FROM lookups WHERE document = (SELECT seq FROM documents WHERE collection = ? AND id = ?)")
        .Bind(collection)
        .Bind(id)
        .Run();
    Query(*_Connection, "DELETE FROM documents WHERE collection = ? AND id = ?").Bind(collection).Bind(id).Run();
}

std::vector<std::pair<std::string, Json>> Store::Values() {
    Query query(*_Connection, "SELECT name, value FROM topics ORDER BY seq");
    std::vector<std::pair<std::string, Json>> values;
    while (query.Step()) {
        std::string name = query.Text(0);
        Json value = query.Document(1, "the value \"" + name + "\"");
        values.emplace_back(std::move(name), std::move(value));
    }
    return values;
}

void Store::PutValue(std::string_view name, const Json& value) {
    Query(*_Connection,
          "INSERT INTO topics (name, value) VALUES (?, ?) ON CONFLICT (name) DO UPDATE SET value = excluded.value")
        .Bind(name)
        .Bind(StorableText(*_Connection, name, value, "the value \"" + std::string(name) + "\""))
        .Run();
}

void Store::RemoveValue(std::string_view name) {
    Query(*_Connection, "DELETE FROM topics WHERE name = ?").Bind(name).Run();
}

std::int64_t Store::DocumentsRead() {
    return DocumentsReadSoFar;
}

std::optional<SealedAnswer> Store::Booked(std::string_view accountId, std::string_view request) {
    Query query(*_Connection,
                "SELECT status, content_type, headers, body FROM bookings WHERE account = ? AND request = ?");
    if (!query.Bind(accountId).Bind(request).Step()) {
        return std::nullopt;
    }
    return SealedAnswer{static_cast<int>(query.Number(0)), query.Text(1), Base64::Decode(query.Text(2)),
                        query.Bytes(3)};
}

void Store::Book(std::string_view accountId, std::string_view request, const SealedAnswer& answer, DateTime now) {
    Query(*_Connection, "INSERT OR REPLACE INTO bookings (account, request, booked_at, status, content_type, headers, "
                        "body) VALUES (?, ?, ?, ?, ?, ?, ?)")
        .Bind(accountId)
        .Bind(request)
        .Bind(now.Ticks())
        .Bind(std::int64_t{answer.Status})
        .Bind(answer.ContentType)
        .Bind(Base64::Encode(answer.Headers))
        .BindBytes(answer.Body)
        .Run();
    Query(*_Connection, "DELETE FROM bookings WHERE account = ? AND (booked_at < ? OR seq NOT IN "
                        "(SELECT seq FROM bookings WHERE account = ? ORDER BY seq DESC LIMIT ?))")
        .Bind(accountId)
        .Bind((now - BookingLife).Ticks())
        .Bind(accountId)
        .Bind(std::int64_t{MaxBookingsPerAccount})
        .Run();
}

} // namespace Server
