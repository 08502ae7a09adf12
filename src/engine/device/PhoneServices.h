#pragma once

#include <cstdint>
#include <functional>
#include <map>
#include <optional>
#include <set>
#include <string>
#include <vector>

#include "engine/core/Delegate.h"
#include "engine/core/Enum.h"
#include "engine/time/DateTime.h"

// Stand-ins for the services of a phone, main thread only. Each has the calls that the game makes, and below them the
// public state through which a test scripts the answers and sees what was asked. A port replaces PhoneServices.cpp.

namespace Engine {

/// The folder and download screen of the application's expansion files.
class ExpansionFileService {
public:
    static ExpansionFileService& Instance();

    void Fetch() { ++FetchCount; }

    std::optional<std::string> Folder = "expansion";
    std::optional<std::string> MainFile = "expansion/main.obb";
    int FetchCount = 0;
};

/// What the operating system has granted to the application, and how it was launched.
class LaunchContext {
public:
    static LaunchContext& Instance();

    bool HasPermission(const std::string& permission) const { return !DeniedPermissions.contains(permission); }

    std::set<std::string> DeniedPermissions;
    std::string IntentAction;
    std::map<std::string, std::string> IntentExtras;
};

/// The crash-reporting and usage-analytics service.
class CrashReporter {
public:
    struct Login {
        std::string Method;
        bool Succeeded;
    };

    struct LevelEnd {
        std::string LevelName;
        std::optional<double> Score;
        bool Succeeded;
    };

    static CrashReporter& Instance();

    /// A breadcrumb for the next crash report; only the latest are kept.
    void Log(std::string breadcrumb);
    void SetUserIdentifier(std::string identifier) { UserIdentifier = std::move(identifier); }
    void SetUserName(std::string name) { UserName = std::move(name); }
    void LogLogin(std::string method, bool succeeded);
    void LogLevelStart(std::string levelName) { LevelStarts.push_back(std::move(levelName)); }
    void LogLevelEnd(std::string levelName, std::optional<double> score, bool succeeded);

    std::vector<std::string> Breadcrumbs;
    std::string UserIdentifier;
    std::string UserName;
    std::vector<Login> Logins;
    std::vector<std::string> LevelStarts;
    std::vector<LevelEnd> LevelEnds;
};

/// The scheduler of the device's local notifications. Like the real one, it cannot tell the game what it holds.
class NotificationScheduler {
public:
    struct Notification {
        DateTime LocalTime;
        std::string Title;
        std::string Body;
    };

    static NotificationScheduler& Instance();

    void Initialize() { IsInitialized = true; }

    /// Replaces a notification with the same id.
    void Schedule(DateTime localTime, std::string title, std::string body, std::int32_t id);
    void Cancel(std::int32_t id) { Scheduled.erase(id); }

    bool IsInitialized = false;
    std::map<std::int32_t, Notification> Scheduled;
};

/// The registration for remote notifications. By default no token ever comes.
class PushService {
public:
    using Listener = Callback<void(const std::string& providerName, const std::string& registrationId)>;

    static PushService& Instance();

    /// A listener stays until its owner is gone. A registration that is already known is told at once.
    void AddRegistrationListener(Listener listener);

    /// The listeners held, those of owners that are gone included until the next one is added.
    std::size_t ListenerCount() const { return _Listeners.size(); }

    /// Plays the arrival of a token.
    void DeliverRegistration(std::string providerName, std::string registrationId);

private:
    std::vector<Listener> _Listeners;
    std::optional<std::pair<std::string, std::string>> _Registration;
};

/// The advertising identifier.
class AdvertisingService {
public:
    struct Answer {
        std::optional<std::string> Id = "00000000-0000-0000-0000-000000000000";
        bool IsTrackingEnabled = true;
        std::string Error;
    };

    static AdvertisingService& Instance();

    void RequestIdentifier(std::function<void(const Answer&)> onAnswer);

    /// Answers the requests that were left waiting.
    void Deliver(const Answer& answer);

    /// Given within the request; with none, requests wait for `Deliver`.
    std::optional<Answer> ImmediateAnswer = Answer{};

private:
    std::vector<std::function<void(const Answer&)>> _Waiting;
};

} // namespace Engine
