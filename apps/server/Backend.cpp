#include "server/Backend.h"

#include "engine/core/Log.h"
#include "engine/storage/File.h"
#include "server/Users.h"
#include "server/world/Design.h"

namespace Server {
namespace {

constexpr std::size_t MaxBookings = 256;

std::string SignedInAccount(Call& call) {
    constexpr std::string_view scheme = "Bearer ";
    const std::string authorization = call.Received.Headers.First("Authorization").value_or("");
    if (authorization.starts_with(scheme)) {
        if (auto accountId = Users(call.State).AccountOfToken(authorization.substr(scheme.size()))) {
            return *accountId;
        }
    }
    throw Refusal::NotSignedIn();
}

/// What a repeated request has in common with its first send; none for one that is safe to run twice.
std::optional<std::string> BookingKey(const Call& call) {
    const auto requestId = call.Received.Headers.First("X-Request-Id");
    if (!requestId || call.Received.Method == "GET") {
        return std::nullopt;
    }
    return call.AccountId + ' ' + call.Received.Path + ' ' + *requestId;
}

std::filesystem::path PreviousCopyOf(const std::filesystem::path& stateFile) {
    return stateFile.string() + ".previous";
}

/// The state as a file holds it, or none when it cannot be read, with the reason.
std::optional<Json> TryRead(const std::filesystem::path& file, std::string& failure) {
    try {
        return Json::Parse(File::ReadAll(file));
    } catch (const Error& error) {
        failure = error.what();
        return std::nullopt;
    }
}

/// A name beside the file that no earlier damaged state has taken.
std::filesystem::path PlaceAside(const std::filesystem::path& file) {
    for (int number = 1;; ++number) {
        std::filesystem::path aside = file.string() + ".damaged-" + std::to_string(number);
        if (!File::Exists(aside)) {
            return aside;
        }
    }
}

/// A state that cannot be read is kept aside, and the previous copy stands in for it.
Json ReadState(const std::filesystem::path& file) {
    if (!File::Exists(file)) {
        return Json::Object();
    }
    std::string failure;
    if (auto state = TryRead(file, failure)) {
        return std::move(*state);
    }
    const std::filesystem::path aside = PlaceAside(file);
    File::Move(file, aside);
    const std::filesystem::path previous = PreviousCopyOf(file);
    std::string previousFailure = "it is missing";
    if (auto state = File::Exists(previous) ? TryRead(previous, previousFailure) : std::nullopt) {
        Log::Warning("The server's state in " + file.string() + " cannot be read (" + failure + "). It is kept as " +
                     aside.string() + ", and the server goes on from the previous copy in " + previous.string() + ".");
        return std::move(*state);
    }
    throw IoError("The server's state in " + file.string() + " cannot be read (" + failure +
                  "), nor its previous copy " + previous.string() + " (" + previousFailure +
                  "). The damaged state is kept as " + aside.string() + ".");
}

} // namespace

Backend::Backend(std::optional<std::filesystem::path> stateFile, std::filesystem::path content)
    : _StateFile(std::move(stateFile)), _Content(std::move(content)) {
    if (_StateFile) {
        _State = ReadState(*_StateFile);
    }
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
        return {Refuse(Refusal::Malformed(error.what()), request, now)};
    } catch (const std::exception& exception) {
        return {Refuse({HttpStatus::InternalServerError, 0, Describe(exception)}, request, now)};
    }
}

Backend::Outcome Backend::Run(const Request& request, DateTime now, const std::string& baseUrl) {
    Json draft = _State;
    Call call{request, draft, _Memory, now, baseUrl, _Content, _Design};
    const Routes::Route* route = _Routes.Resolve(call);
    if (!route) {
        throw Refusal::NotFound("There is no such resource.");
    }
    if (route->Access == EAccess::SignedIn) {
        call.AccountId = SignedInAccount(call);
    }

    const auto key = BookingKey(call);
    if (const auto booked = std::ranges::find(_Bookings, key, &Booking::Key); booked != _Bookings.end()) {
        return {booked->Answer, call.AccountId};
    }

    Reply reply = route->Handle(call);
    Commit(std::move(draft));
    if (key) {
        _Bookings.push_back({*key, reply});
        if (_Bookings.size() > MaxBookings) {
            _Bookings.pop_front();
        }
    }
    return {std::move(reply), call.AccountId, std::move(call.Events)};
}

Reply Backend::Refuse(const Refusal& refusal, const Request& request, DateTime now) {
    Reply reply = Json::Object({{"timestamp", now.ToString("R")},
                                {"status", refusal.Status},
                                {"errorCode", refusal.ErrorCode},
                                {"error", HttpStatus::Name(refusal.Status)},
                                {"exception", "Refusal"},
                                {"message", refusal.what()},
                                {"stacktrace", ""},
                                {"path", request.Path}});
    reply.Status = refusal.Status;
    return reply;
}

void Backend::Commit(Json state) {
    if (_StateFile && state != _State) {
        // Each write replaces its file whole, so one of the two is always a state that was read or written.
        if (File::Exists(*_StateFile)) {
            File::WriteAll(PreviousCopyOf(*_StateFile), _State.ToIndentedString(), EFileAccess::OwnerOnly);
        }
        File::WriteAll(*_StateFile, state.ToIndentedString(), EFileAccess::OwnerOnly);
    }
    _State = std::move(state);
}

} // namespace Server
