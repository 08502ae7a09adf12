#pragma once

#include "server/Lookups.h"
#include "server/Messages.h"

namespace Server {

class Store;
struct StoredDocument;
struct MatchingPage;

/// What one request sees of the stored state and changes in it: a copy in the state's own shape that holds every value
/// and, of each collection, the documents that have been asked for. `Save` writes what differs from the store.
class StateDraft {
public:
    /// Reads the values; the documents wait until they are asked for.
    explicit StateDraft(Store& store);

    /// An object with one member a topic. A collection's members are only those asked for, and those added.
    Json& State() { return _State; }

    /// Null when there is none: setting it makes the document, and setting it to null removes it. The reference lasts
    /// until the next document of the collection is asked for.
    Json& Document(std::string_view collection, const std::string& id);
    /// One member of a document as this draft holds it, or else as the books do, without asking for the document;
    /// null when there is none.
    Json MemberOf(std::string_view collection, const std::string& id, std::string_view name);
    /// Asks for every document of the collection, and gives the collection.
    Json& All(std::string_view collection);
    /// Asks for the stored documents that have the key with a number below `below` (see `Store::Matching`), and gives
    /// the collection. Those that this draft has changed count as they stand here: the caller judges the collection's
    /// documents, which hold all that have the key.
    Json& Matching(std::string_view collection, const Lookup& key,
                   std::int64_t below = std::numeric_limits<std::int64_t>::max());
    /// The next at most `count` of those stored documents, after the document of rank `after` (see
    /// `Store::MatchingAfter`), as this draft holds them, without asking for them: a search that only looks at them
    /// keeps none. Of a collection that has been read whole it gives every document at once, as the last page, for
    /// the caller to judge.
    MatchingPage MatchingAfter(std::string_view collection, const Lookup& key, std::int64_t below, std::int64_t after,
                               std::int64_t count, const std::vector<Lookup>& within = {});
    /// Where the document stands in the order in which its collection was made; one not yet stored after all others.
    std::int64_t RankOf(std::string_view collection, const std::string& id) const;

    /// Writes every document and value that differs from what was read, and removes those that have gone.
    void Save();

private:
    using Key = std::pair<std::string, std::string>;

    Json& Collection(std::string_view collection);
    /// Takes in those of the stored documents that have not been read.
    void Take(std::string_view collection, std::vector<StoredDocument> stored);

    Store& _Store;
    Json _State = Json::Object();
    /// The stored form of each document asked for; null for one that was not there.
    std::map<Key, Json> _Read;
    std::map<Key, std::int64_t> _Ranks;
    std::set<std::string, std::less<>> _WhollyRead;
    std::vector<std::pair<std::string, Json>> _ValuesRead;
};

} // namespace Server
