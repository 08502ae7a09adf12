#include "framework/core/DbgLogFile.h"

#include "engine/http/HttpRequest.h"
#include "engine/json/Json.h"
#include "engine/text/Strings.h"
#include "engine/time/Clock.h"
#include "engine/time/Time.h"
#include "framework/core/DontDestroyOnLoad.h"
#include "framework/util/DeviceInfo.h"

namespace Vantreel {
namespace {

constexpr std::string_view ScriptPath = "phpinclude/file_logic.php";
constexpr int ListenerPriority = 50;
constexpr std::size_t RememberedMessages = 5;
constexpr float RepeatSeconds = 1;

bool IsPrivateRoute(const Uri& address) {
    const std::string& host = address.Host();
    return address.IsSecure() || host == "localhost" || host == "127.0.0.1" || host == "[::1]";
}

std::string FileNameOf(std::string userName) {
    const auto isLetter = [](char letter) {
        return (letter >= 'a' && letter <= 'z') || (letter >= 'A' && letter <= 'Z');
    };
    std::erase_if(userName, std::not_fn(isLetter));
    return Strings::ToLower(userName);
}

std::optional<std::string> FailureOf(const HttpRequest& request) {
    if (const auto response = request.Response()) {
        return response->IsSuccess() ? std::nullopt
                                     : std::optional(Format("{0} {1}", response->StatusCode, response->Message));
    }
    return request.Exception() ? Describe(request.Exception()) : EnumName(request.State());
}

} // namespace

void DbgLogFile::SetUrl(std::string_view url) {
    if (!url.empty() && !IsPrivateRoute(Uri(url))) {
        throw ArgumentError("A log server on another machine must be reached over HTTPS");
    }
    _Url = url.empty() ? "" : Uri(url).WithoutQueryAndFragment();
}

void DbgLogFile::Write(const std::string& message, LogCategory category) {
    DbgLogImpl::Instance()->WriteLogFile(message, category);
}

REFLECT(DbgLogFile::DbgLogImpl, type) {
    type.FIELD(Collapse);
}

std::string DbgLogFile::DbgLogImpl::LogData::ToJson() const {
    const Json record = Json::Object({
        {"Category", EnumName(Category)},
        {"TimeStamp", TimeStamp},
        {"TimeSinceGamestart", TimeSinceGamestart},
        {"UserName", UserName},
        {"DeviceId", DeviceId},
        {"DeviceType", DeviceType},
        {"SvnRevision", SvnRevision},
        {"Message", Message},
    });
    return record.ToString();
}

Ref<DbgLogFile::DbgLogImpl> DbgLogFile::DbgLogImpl::Instance() {
    if (!_Instance) {
        _Instance = Utils::FindOrCreateKept<DbgLogImpl>("zzz_DbgLogs");
    }
    return _Instance;
}

void DbgLogFile::DbgLogImpl::WriteLogFile(const std::string& message, LogCategory category) {
    if (_Url.empty() || !NoteAndAdmit(message)) {
        return;
    }
    LogDataEntry = {
        .Category = category,
        .TimeStamp = (Clock::UtcNow() - DateTime::UnixEpoch()).TotalSeconds(),
        .TimeSinceGamestart = Time::GameTime(),
        .UserName = UserUtils::CurrentUserName(),
        .DeviceId = DeviceUtils::DeviceName(),
        .DeviceType = DeviceUtils::DeviceType(),
        .Message = message,
    };
    StartRoutine(UploadLogToServer(FileNameOf(LogDataEntry.UserName), LogDataEntry.ToJson()));
}

void DbgLogFile::DbgLogImpl::WhenCreated() {
    DbgListener::Add({this, &DbgLogImpl::OnLog}, ListenerPriority);
}

void DbgLogFile::DbgLogImpl::OnLog(const DbgListener::LogArgs& args) {
    const std::string text = args.Message + '\n' + args.StackTrace;
    if (args.Type == ELogType::Error) {
        LogError(text);
    } else if (args.Type == ELogType::Exception) {
        LogException(text);
    }
}

bool DbgLogFile::DbgLogImpl::NoteAndAdmit(const std::string& message) {
    const float now = Time::GameTime();
    const auto seen = std::ranges::find(_LastMessages, message, &SeenMessage::Text);
    if (seen == _LastMessages.end()) {
        if (_LastMessages.size() == RememberedMessages) {
            _LastMessages.pop_front();
        }
        _LastMessages.push_back({message, now});
        return true;
    }
    if (now - seen->GameTime <= RepeatSeconds) {
        return false;
    }
    seen->GameTime = now;
    return !Collapse;
}

Routine DbgLogFile::DbgLogImpl::UploadLogToServer(std::string fileName, std::string json) {
    const Uri address(Format("{0}{1}?id={2}", _Url, ScriptPath, Clock::Now().Ticks()));
    const auto request = MakeShared<HttpRequest>(address, EHttpMethod::Post);
    request->AddFormField("action", "log_write");
    request->AddFormField("file_name", fileName);
    request->AddFormField("log", json);
    request->Send();
    co_yield Until([request] { return !request->IsRunning(); });
    if (const auto failure = FailureOf(*request)) {
        Engine::Log::Warning("UploadLogToServer failed: " + *failure);
    }
}

} // namespace Vantreel
