/*
 * Gives a request a working copy of the stored state and later writes back the differences. The
 * constructor loads the values, while Document, All and Matching bring documents into _State on
 * demand and keep their stored form in _Read and their order in _Ranks. Callers edit _State
 * directly, so changes are not tracked as they happen: Save finds them by comparing _State with
 * _Read and _ValuesRead. Save opens no transaction itself, so its writes stand or fall together
 * only inside one that the caller has begun.
 */
#include "server/StateDraft.h"

#include "server/Store.h"

namespace Server {
namespace {

bool IsCollection(std::string_view path) {
    return std::ranges::find(Store::Collections(), path) != Store::Collections().end();
}

/// A topic such as "world", whose members are collections and values of their own.
bool HoldsCollections(std::string_view topic) {
    return std::ranges::any_of(Store::Collections(), [&](std::string_view path) {
        // The dot must follow directly, so "world" holds "world.players", but "users" does not
        // hold itself. The size is compared first, which keeps the index in range.
        return path.size() > topic.size() && path.starts_with(topic) && path[topic.size()] == '.';
    });
}

/// The values of the state by their dotted names, without the collections.
std::vector<std::pair<std::string, Json>> ValuesOf(const Json& state) {
    std::vector<std::pair<std::string, Json>> values;
    for (const auto& [topic, value] : state.Members()) {
        if (IsCollection(topic)) {
            continue;
        }
        // A topic that should hold collections but is no object has no members to list, so it is
        // kept whole under its own name.
        if (!HoldsCollections(topic) || !value.IsObject()) {
            values.emplace_back(topic, value);
            continue;
        }
        for (const auto& [name, member] : value.Members()) {
            // A member "day" of "world" becomes the value "world.day", while "world.players" is
            // left to the documents.
            if (std::string path = topic + '.' + name; !IsCollection(path)) {
                values.emplace_back(std::move(path), member);
            }
        }
    }
    return values;
}

// Looks without adding anything to the state, unlike Collection, and gives null where a part is
// missing or its parent is no object.
const Json* FindPath(const Json& state, std::string_view path) {
    const Json* found = &state;
    for (const auto part : std::views::split(path, '.')) {
        found = found->IsObject() ? found->Find(std::string_view(part.begin(), part.end())) : nullptr;
        if (!found) {
            return nullptr;
        }
    }
    return found;
}

} // namespace

StateDraft::StateDraft(Store& store) : _Store(store), _ValuesRead(store.Values()) {
    for (const auto& [name, value] : _ValuesRead) {
        const auto dot = name.find('.');
        // The reverse of ValuesOf: "world.day" goes back to the member "day" of "world". A dotted
        // name whose first part holds no collections stays one topic.
        if (dot != std::string::npos && HoldsCollections(std::string_view(name).substr(0, dot))) {
            _State[name.substr(0, dot)][name.substr(dot + 1)] = value;
        } else {
            _State[name] = value;
        }
    }
}

Json& StateDraft::Collection(std::string_view collection) {
    Json* found = &_State;
    for (const auto part : std::views::split(collection, '.')) {
        found = &(*found)[std::string_view(part.begin(), part.end())];
    }
    // Whatever else stood here gives way to an empty object, so callers can rely on having members
    // to search.
    if (!found->IsObject()) {
        *found = Json::Object();
    }
    return *found;
}

Json& StateDraft::Document(std::string_view collection, const std::string& id) {
    Json& documents = Collection(collection);
    Key key{std::string(collection), id};
    if (!_Read.contains(key)) {
        // Once the whole collection has been read, a document missing from _Read is not in the
        // store, so no query is needed.
        std::optional<StoredDocument> stored =
            _WhollyRead.contains(collection) ? std::nullopt : _Store.Find(collection, id);
        if (stored) {
            _Ranks[key] = stored->Rank;
        }
        Json body = stored ? std::move(stored->Body) : Json();
        // A document that was set through State() before it was asked for stays as it is; the
        // stored form then goes to _Read alone, and Save sees the difference.
        if (!documents.Has(id)) {
            documents.Set(id, body);
        }
        _Read.emplace(std::move(key), std::move(body));
    }
    return documents[id];
}

Json StateDraft::MemberOf(std::string_view collection, const std::string& id, std::string_view name) {
    if (const Json* const document = Collection(collection).Find(id)) {
        return document->Get(name);
    }
    // The draft knows this document but no longer holds it, so the store must not bring back its
    // old member.
    if (_WhollyRead.contains(collection) || _Read.contains({std::string(collection), id})) {
        return Json();
    }
    return _Store.MemberOf(collection, id, name);
}

void StateDraft::Take(std::string_view collection, std::vector<StoredDocument> stored) {
    Json& documents = Collection(collection);
    for (StoredDocument& document : stored) {
        Key key{std::string(collection), document.Id};
        // A document read earlier may have been changed since, and taking it again would undo
        // that.
        if (_Read.contains(key)) {
            continue;
        }
        _Ranks[key] = document.Rank;
        if (!documents.Has(document.Id)) {
            // The body is copied here because the original moves into _Read below.
            documents.Members().push_back({document.Id, document.Body});
        }
        _Read.emplace(std::move(key), std::move(document.Body));
    }
}

Json& StateDraft::All(std::string_view collection) {
    // The insertion succeeds the first time alone, so later calls do not query the store again.
    if (_WhollyRead.insert(std::string(collection)).second) {
        Take(collection, _Store.All(collection));
    }
    return Collection(collection);
}

Json& StateDraft::Matching(std::string_view collection, const Lookup& key, std::int64_t below) {
    if (!_WhollyRead.contains(collection)) {
        Take(collection, _Store.Matching(collection, key, below));
    }
    return Collection(collection);
}

MatchingPage StateDraft::MatchingAfter(std::string_view collection, const Lookup& key, std::int64_t below,
                                       std::int64_t after, std::int64_t count, const std::vector<Lookup>& within) {
    // The search arguments go unused here, since the caller judges the documents itself. Those
    // without a rank get the highest number and so come last, and the stable sort keeps them in
    // the order of the collection.
    if (_WhollyRead.contains(collection)) {
        MatchingPage page;
        for (const auto& [id, document] : Collection(collection).Members()) {
            page.Documents.push_back({id, document, RankOf(collection, id)});
        }
        std::ranges::stable_sort(page.Documents, {}, &StoredDocument::Rank);
        return page;
    }
    MatchingPage page = _Store.MatchingAfter(collection, key, below, after, count, within);
    for (StoredDocument& document : page.Documents) {
        // The store's page knows nothing of unsaved changes, so a document already read shows its
        // body from the draft. The others are not added to _Read, and a later Document asks for
        // them anew.
        if (_Read.contains({std::string(collection), document.Id})) {
            document.Body = Collection(collection).Get(document.Id);
        }
    }
    return page;
}

std::int64_t StateDraft::RankOf(std::string_view collection, const std::string& id) const {
    const auto found = _Ranks.find({std::string(collection), id});
    return found == _Ranks.end() ? std::numeric_limits<std::int64_t>::max() : found->second;
}

void StateDraft::Save() {
    for (const std::string_view collection : Store::Collections()) {
        std::set<std::string, std::less<>> present;
        if (const Json* documents = FindPath(_State, collection); documents && documents->IsObject()) {
            for (const auto& [id, body] : documents->Members()) {
                present.insert(id);
                // For a document that was never asked for this makes a null entry, so a new body
                // differs from it and is put.
                Json& read = _Read[{std::string(collection), id}];
                if (read == body) {
                    continue;
                }
                if (body.IsNull()) {
                    _Store.Remove(collection, id);
                } else {
                    _Store.Put(collection, id, body);
                }
                // The written form becomes the base of comparison, so a second Save does not write
                // it again.
                read = body;
            }
        }
        // Finds documents whose members were taken out of the collection rather than set to null.
        // It goes through _Read, so stored documents that this draft never asked for are left
        // alone.
        for (auto& [key, read] : _Read) {
            if (key.first == collection && !present.contains(key.second) && !read.IsNull()) {
                _Store.Remove(collection, key.second);
                read = Json();
            }
        }
    }

    std::vector<std::pair<std::string, Json>> values = ValuesOf(_State);
    for (const auto& [name, value] : values) {
        const auto read = std::ranges::find(_ValuesRead, name, &std::pair<std::string, Json>::first);
        if (read == _ValuesRead.end() || read->second != value) {
            _Store.PutValue(name, value);
        }
    }
    // The constructor has read every value, so one that is missing now was removed in this draft.
    for (const auto& [name, value] : _ValuesRead) {
        if (std::ranges::find(values, name, &std::pair<std::string, Json>::first) == values.end()) {
            _Store.RemoveValue(name);
        }
    }
    _ValuesRead = std::move(values);
}

} // namespace Server
