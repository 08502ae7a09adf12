#pragma once

#include "server/Routes.h"
#include "server/Store.h"

namespace Server {

/// The server without its sockets: turns a request into a reply, all or nothing, and keeps the books.
/// Not thread-safe.
class Backend {
public:
    /// What came of one request.
    struct Outcome {
        Reply Answer;
        std::string AccountId{};
        std::vector<PushedEvent> Events{};
    };

    /// Without a file the books live as long as the object. A database that cannot be read is an error, never replaced
    /// (see `Store`).
    Backend(std::optional<std::filesystem::path> stateFile, std::filesystem::path content);

    Outcome Handle(const Request& request, DateTime now, const std::string& baseUrl);

    /// The error body that clients expect.
    static Reply Refuse(const Refusal& refusal, const Request& request, DateTime now);

    Routes& RouteTable() { return _Routes; }
    Json& DesignData() { return _Design; }
    /// The whole state, with every document of every collection.
    Json State() const;
    const Json& Memory() const { return _Memory; }
    /// Changes the whole state in one transaction, which writes what has changed.
    void Edit(const std::function<void(Json&)>& edit);
    /// A value of the state that is no document, such as "port"; null when there is none.
    Json Value(std::string_view name);
    void SetValue(std::string_view name, const Json& value);

private:
    /// A folder of the server's machine that an error may quote, and what an answer says in its place.
    struct Place {
        std::string Path;
        std::string Name;
    };

    Outcome Run(const Request& request, DateTime now, const std::string& baseUrl);
    /// The text with the folders of the content and of the books put as what they are, so that no answer tells a client
    /// where the server keeps its files.
    std::string Unplaced(std::string text) const;

    std::filesystem::path _Content;
    /// Longest first, so that a folder within another is put as itself.
    std::vector<Place> _Places;
    Json _Design;
    Routes _Routes = Routes::Registered();
    /// Mutable, since even reading it takes a transaction.
    mutable Store _Store;
    Json _Memory = Json::Object();
};

} // namespace Server
