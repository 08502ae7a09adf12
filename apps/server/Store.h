#pragma once

#include "engine/time/DateTime.h"
#include "server/Lookups.h"
#include "server/Messages.h"

namespace Server {

/// A stored document and its place in the order in which the documents of its collection were made.
struct StoredDocument {
    std::string Id;
    Json Body;
    std::int64_t Rank = 0;
};

/// Some of the stored documents that have a key, in the order in which they were made.
struct MatchingPage {
    std::vector<StoredDocument> Documents;
    /// The rank of the last document that the page went through, of this collection or not; where the next page begins.
    std::int64_t LastRank = 0;
    /// Whether no document with the key comes after the page.
    bool IsLast = true;
};

/// A booked answer as the books keep it. A sign-in's answer holds a token and a session's cookie, and a user document a
/// password, so that its headers and body are sealed (`Aes256Gcm`) with a key that only its request gives again.
struct SealedAnswer {
    int Status = 0;
    std::string ContentType;
    /// The JSON array of the headers' names and values, sealed.
    std::string Headers;
    std::string Body;
};

/// The server's books in one SQLite database: a row for each document (an account, an island, a savegame...), a row
/// for each key under which a document is looked up (`LookupsOf`), a row for each other value of the state, and the
/// answers to the requests that changed something. Every change lies inside `Begin` and `Commit`. One thread at a time.
class Store {
public:
    /// The members of the state whose own members are documents, each in a row of its own, by their dotted paths.
    static const std::vector<std::string_view>& Collections();

    /// A booked answer is kept for a resend this long, unless this many later bookings of its account push it out.
    static constexpr TimeSpan BookingLife = TimeSpan::FromTicks(24 * TimeSpan::TicksPerHour);
    static constexpr int MaxBookingsPerAccount = 128;

    /// Without a file the books live in memory as long as the object. A file that exists but cannot be read is refused
    /// with an `IoError` that names it, and is left as it is, as is a folder in its place. A missing one is made, once
    /// from the JSON state that lies beside it ("NAME.json" or its "NAME.json.previous") when there is one, unless its
    /// log "NAME-wal" is left, which is refused; the JSON state is kept as it is, and one whose collections are not
    /// objects of documents is refused. The books of an earlier version, which had no keys, are given them, in one
    /// transaction; a document whose JSON cannot be read stops it, and the error names the document.
    explicit Store(const std::optional<std::filesystem::path>& file);
    ~Store();
    Store(const Store&) = delete;
    Store& operator=(const Store&) = delete;

    /// The JSON state from before the database, which the first start reads: "books.db" has "books.json".
    static std::filesystem::path JsonStateOf(const std::filesystem::path& file);

    void Begin();
    void Commit();
    /// Undoes everything since `Begin`; nothing when no transaction is open.
    void Rollback();

    /// These and the other readers refuse a document or a value whose JSON cannot be read with an `IoError` that names
    /// it.
    std::optional<StoredDocument> Find(std::string_view collection, std::string_view id);
    /// In the order in which they were made.
    std::vector<StoredDocument> All(std::string_view collection);
    /// Those that have the key with a number below `below`, in the order in which they were made.
    std::vector<StoredDocument> Matching(std::string_view collection, const Lookup& key,
                                         std::int64_t below = std::numeric_limits<std::int64_t>::max());
    /// The next at most `count` of those, after the document of rank `after`, that also have each key of `within`
    /// with a number at most its own. The keys find them in their order, so that a search reads no further than it
    /// needs; a key of `within` leads, so that the keys beyond its bound are not read either.
    MatchingPage MatchingAfter(std::string_view collection, const Lookup& key, std::int64_t below, std::int64_t after,
                               std::int64_t count, const std::vector<Lookup>& within = {});
    /// One member of a stored document, which the database picks out of its text; null when there is none.
    Json MemberOf(std::string_view collection, std::string_view id, std::string_view name);
    /// A new document goes after every other of its collection; a changed one keeps its place. Its keys are made anew.
    /// One whose id or text is not UTF-8, which could not be read again, is refused with an `IoError`, as is such a
    /// value.
    void Put(std::string_view collection, std::string_view id, const Json& body);
    void Remove(std::string_view collection, std::string_view id);

    /// The other values of the state, such as "port" or "world.ids", in the order in which they were made.
    std::vector<std::pair<std::string, Json>> Values();
    void PutValue(std::string_view name, const Json& value);
    void RemoveValue(std::string_view name);

    /// How many documents the books of this process have handed out so far, whole, which the members picked out of
    /// them and the upgrade's reading leave out: what a request reads is the difference across it.
    static std::int64_t DocumentsRead();

    /// The answer booked under that key of a request of that account, if any. The key names the request without
    /// holding its "X-Request-Id", which is part of the secret that opens the answer.
    std::optional<SealedAnswer> Booked(std::string_view accountId, std::string_view request);
    /// Also drops those of the account's bookings that are older than `BookingLife`, and the oldest beyond
    /// `MaxBookingsPerAccount`.
    void Book(std::string_view accountId, std::string_view request, const SealedAnswer& answer, DateTime now);

    /// The open database; only Store.cpp knows it.
    struct Connection;

private:
    explicit Store(std::unique_ptr<Connection> connection);

    std::unique_ptr<Connection> _Connection;
};

} // namespace Server
