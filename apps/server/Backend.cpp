#include "server/Backend.h"

#include "engine/archive/Crypto.h"
#include "engine/core/Log.h"
#include "engine/http/Uri.h"
#include "engine/storage/File.h"
#include "engine/text/Utf.h"
#include "server/Users.h"
#include "server/world/Design.h"

namespace Server {
namespace {

/// The headers that the server reads: the sign-in, the session's cookie and the id of a request, which its booked
/// answer is kept under. A client's other headers, such as the name of its program, are never read, and may be in any
/// encoding; a route that reads another header adds it here.
constexpr std::array ReadHeaders{"Authorization", "Cookie", "X-Request-Id"};

/// Refuses a request whose path, parameters or read headers hold text that is not UTF-8, before a route reads any of
/// it: stored in a document, such text would make the document unreadable.
void RequireUtf8(const Request& request) {
    const auto require = [](std::string_view text, std::string_view what) {
        if (!Utf::IsValid(text)) {
            throw Refusal::Malformed(std::string(what) + " is not UTF-8.");
        }
    };
    require(UnescapeUrl(request.Path), "The path");
    for (const auto& [name, value] : request.Query) {
        require(name, "The name of a parameter");
        require(value, "The parameter " + name);
    }
    for (const std::string_view name : ReadHeaders) {
        for (const std::string& value : request.Headers.Values(name)) {
            require(value, "The header " + std::string(name));
        }
    }
}

std::string SignedInAccount(Call& call) {
    constexpr std::string_view scheme = "Bearer ";
    const std::string authorization = call.Received.Headers.First("Authorization").value_or("");
    if (authorization.starts_with(scheme)) {
        if (auto accountId = Users(call.Draft).AccountOfToken(authorization.substr(scheme.size()))) {
            return *accountId;
        }
    }
    throw Refusal::NotSignedIn();
}

/// What a booking's key and the key that seals its answer are drawn from; each is used for nothing else.
constexpr std::string_view BookingKeyPurpose = "the booking of a request";
constexpr std::string_view SealingKeyPurpose = "the seal of a booked answer";

/// How a request finds its booking, and opens it.
struct BookingKeys {
    /// What the booking is kept under: a digest of the "X-Request-Id", which the books never hold.
    std::string Request;
    /// Seals and opens the answer. It is drawn from the id, the method, the path, the query and the body, and from the
    /// cookies of a route that goes by the login's session: all that the route reads beside the account. A request that
    /// reuses the id for anything else cannot open the answer, and the books alone open none.
    std::string Answer;
};

/// None for a request that is safe to run twice.
std::optional<BookingKeys> BookingKeysOf(const Call& call, const Routes::Route& route) {
    const Request& request = call.Received;
    const auto requestId = request.Headers.First("X-Request-Id");
    if (!requestId || request.Method == "GET") {
        return std::nullopt;
    }
    // Each part with its length, and each list with its count, so that no two requests give the same text.
    std::string read;
    const auto add = [&read](std::string_view part) {
        read += std::to_string(part.size()) + ':';
        read += part;
    };
    add(*requestId);
    add(request.Method);
    add(request.Path);
    add(std::to_string(request.Query.size()));
    for (const auto& [name, value] : request.Query) {
        add(name);
        add(value);
    }
    add(request.Body);
    if (route.Access == EAccess::Session) {
        const std::vector<std::string> cookies = request.Headers.Values("Cookie");
        add(std::to_string(cookies.size()));
        std::ranges::for_each(cookies, add);
    }
    return BookingKeys{HmacSha256::HexDigest(BookingKeyPurpose, *requestId),
                       HmacSha256::Digest(SealingKeyPurpose, read)};
}

SealedAnswer Seal(const Reply& answer, const std::string& key) {
    Json headers = Json::Array();
    for (const HttpHeaders::Field& field : answer.Headers) {
        headers.Add(Json::Array({field.Name, field.Value}));
    }
    return {answer.Status, answer.ContentType, Aes256Gcm::Seal(headers.ToString(), key),
            Aes256Gcm::Seal(answer.Body, key)};
}

/// None when the answer was booked for another request under the same id.
std::optional<Reply> Open(const SealedAnswer& booked, const std::string& key) {
    const auto headers = Aes256Gcm::Open(booked.Headers, key);
    auto body = Aes256Gcm::Open(booked.Body, key);
    if (!headers || !body) {
        return std::nullopt;
    }
    Reply answer;
    answer.Status = booked.Status;
    answer.ContentType = booked.ContentType;
    const Json fields = Json::Parse(*headers);
    for (const Json& field : fields.Items()) {
        answer.Headers.Add(field.At(0).AsString(), field.At(1).AsString());
    }
    answer.Body = std::move(*body);
    return answer;
}

/// Opens a transaction for its life, which `Commit` ends; otherwise it is undone.
class Transaction {
public:
    explicit Transaction(Store& store) : _Store(store) { _Store.Begin(); }
    ~Transaction() {
        try {
            _Store.Rollback();
        } catch (const IoError& error) {
            Log::Error(error.what());
        }
    }
    Transaction(const Transaction&) = delete;
    Transaction& operator=(const Transaction&) = delete;

    void Commit() { _Store.Commit(); }

private:
    Store& _Store;
};

/// The folder as it was given, and as the absolute and the canonical paths that a message may quote instead; only the
/// forms that hold a separator, so that a folder given by a bare name leaves the same word elsewhere in a message.
std::vector<std::string> FormsOf(const std::filesystem::path& folder) {
    std::error_code ignored;
    std::vector<std::string> forms;
    for (const std::filesystem::path& form :
         {folder, std::filesystem::absolute(folder, ignored), std::filesystem::weakly_canonical(folder, ignored)}) {
        std::string text = form.lexically_normal().string();
        while (text.size() > 1 && text.ends_with('/')) {
            text.pop_back();
        }
        if (text.find('/') != std::string::npos && text != "/" && std::ranges::find(forms, text) == forms.end()) {
            forms.push_back(std::move(text));
        }
    }
    return forms;
}

} // namespace

Backend::Backend(std::optional<std::filesystem::path> stateFile, std::filesystem::path content)
    : _Content(std::move(content)), _Store(stateFile) {
    const auto addPlace = [this](const std::filesystem::path& folder, const std::string& name) {
        if (!folder.empty()) {
            for (std::string& form : FormsOf(folder)) {
                _Places.push_back({std::move(form), name});
            }
        }
    };
    addPlace(_Content, "<content>");
    if (stateFile) {
        std::error_code ignored;
        addPlace(std::filesystem::absolute(*stateFile, ignored).parent_path(), "<books>");
        addPlace(stateFile->parent_path(), "<books>");
    }
    std::ranges::stable_sort(_Places, std::greater(), [](const Place& place) { return place.Path.size(); });
    if (const auto designFile = _Content / Design::FileName; File::Exists(designFile)) {
        _Design = Json::Parse(File::ReadAll(designFile));
    }
}

Backend::Outcome Backend::Handle(const Request& request, DateTime now, const std::string& baseUrl) {
    try {
        return Run(request, now, baseUrl);
    } catch (const Refusal& refusal) {
        return {Refuse(refusal, request, now)};
    } catch (const FormatError& error) {
        return {Refuse(Refusal::Malformed(Unplaced(error.what())), request, now)};
    } catch (const ResourceShortageError&) {
        // Other requests hold what it needs, such as the descriptors of their connections, and give it back as they
        // end.
        const Refusal unavailable(HttpStatus::ServiceUnavailable, 0,
                                  "The server cannot open what the request needs for now; send it again later.");
        return {Refuse(unavailable, request, now)};
    } catch (const std::exception& exception) {
        return {Refuse({HttpStatus::InternalServerError, 0, Unplaced(Describe(exception))}, request, now)};
    }
}

std::string Backend::Unplaced(std::string text) const {
    for (const auto& [path, name] : _Places) {
        for (std::size_t found = 0; (found = text.find(path, found)) != std::string::npos;) {
            text.replace(found, path.size(), name);
            found += name.size();
        }
    }
    return text;
}

Backend::Outcome Backend::Run(const Request& request, DateTime now, const std::string& baseUrl) {
    RequireUtf8(request);
    Transaction transaction(_Store);
    StateDraft draft(_Store);
    Call call{request, draft.State(), _Memory, now, baseUrl, _Content, _Design, draft};
    const Routes::Route* route = _Routes.Resolve(call);
    if (!route) {
        throw Refusal::NotFound("There is no such resource.");
    }
    if (route->Access == EAccess::SignedIn) {
        call.AccountId = SignedInAccount(call);
    }

    const auto keys = BookingKeysOf(call, *route);
    if (const auto booked = keys ? _Store.Booked(call.AccountId, keys->Request) : std::nullopt) {
        auto answer = Open(*booked, keys->Answer);
        if (!answer) {
            throw Refusal::Unprocessable(
                "The id of this request belongs to another request, which it does not repeat.");
        }
        return {std::move(*answer), call.AccountId};
    }

    Reply reply = route->Handle(call);
    draft.Save();
    if (keys) {
        _Store.Book(call.AccountId, keys->Request, Seal(reply, keys->Answer), now);
    }
    transaction.Commit();
    return {std::move(reply), call.AccountId, std::move(call.Events)};
}

Reply Backend::Refuse(const Refusal& refusal, const Request& request, DateTime now) {
    return refusal.Answer(request.Path, now.ToString("R"));
}

Json Backend::State() const {
    Transaction transaction(_Store);
    StateDraft draft(_Store);
    for (const std::string_view collection : Store::Collections()) {
        draft.All(collection);
    }
    return draft.State();
}

void Backend::Edit(const std::function<void(Json&)>& edit) {
    Transaction transaction(_Store);
    StateDraft draft(_Store);
    for (const std::string_view collection : Store::Collections()) {
        draft.All(collection);
    }
    edit(draft.State());
    draft.Save();
    transaction.Commit();
}

Json Backend::Value(std::string_view name) {
    for (auto& [known, value] : _Store.Values()) {
        if (known == name) {
            return std::move(value);
        }
    }
    return {};
}

void Backend::SetValue(std::string_view name, const Json& value) {
    Transaction transaction(_Store);
    _Store.PutValue(name, value);
    transaction.Commit();
}

} // namespace Server
