/*
 * Records what the game asks of the phone's services and plays scripted answers back to it. Crash
 * reports and notifications are just stored for inspection. Push registrations and advertising
 * requests hold callbacks until a Deliver call, or answer within the request when the answer is
 * already there.
 */
#include "engine/device/PhoneServices.h"

namespace Engine {
namespace {

constexpr std::size_t MaxBreadcrumbs = 256;

} // namespace

ExpansionFileService& ExpansionFileService::Instance() {
    static ExpansionFileService instance;
    return instance;
}

LaunchContext& LaunchContext::Instance() {
    static LaunchContext instance;
    return instance;
}

CrashReporter& CrashReporter::Instance() {
    static CrashReporter instance;
    return instance;
}

NotificationScheduler& NotificationScheduler::Instance() {
    static NotificationScheduler instance;
    return instance;
}

PushService& PushService::Instance() {
    static PushService instance;
    return instance;
}

AdvertisingService& AdvertisingService::Instance() {
    static AdvertisingService instance;
    return instance;
}

void CrashReporter::Log(std::string breadcrumb) {
    // At 256 entries the oldest goes before the new one is added, so the 257th breadcrumb pushes
    // out the first.
    if (Breadcrumbs.size() == MaxBreadcrumbs) {
        Breadcrumbs.erase(Breadcrumbs.begin());
    }
    Breadcrumbs.push_back(std::move(breadcrumb));
}

void CrashReporter::LogLogin(std::string method, bool succeeded) {
    Logins.push_back({std::move(method), succeeded});
}

void CrashReporter::LogLevelEnd(std::string levelName, std::optional<double> score, bool succeeded) {
    LevelEnds.push_back({std::move(levelName), score, succeeded});
}

void NotificationScheduler::Schedule(DateTime localTime, std::string title, std::string body, std::int32_t id) {
    Scheduled.insert_or_assign(id, Notification{localTime, std::move(title), std::move(body)});
}

void PushService::AddRegistrationListener(Listener listener) {
    // Callbacks that test false are swept out only here, which bounds the list by the listeners
    // alive at the last addition.
    std::erase_if(_Listeners, [](const Listener& held) { return !held; });
    _Listeners.push_back(listener);
    if (_Registration) {
        listener(_Registration->first, _Registration->second);
    }
}

void PushService::DeliverRegistration(std::string providerName, std::string registrationId) {
    // Stored before the listeners run, so one added during the delivery is told at once by
    // AddRegistrationListener. The loop walks a copy, which that addition cannot disturb, and so
    // does not tell it twice.
    _Registration = {providerName, registrationId};
    for (const Listener& listener : std::vector(_Listeners)) {
        listener(providerName, registrationId);
    }
}

void AdvertisingService::RequestIdentifier(std::function<void(const Answer&)> onAnswer) {
    _Waiting.push_back(std::move(onAnswer));
    if (ImmediateAnswer) {
        // This also answers requests left waiting from a time when no immediate answer was set.
        Deliver(*ImmediateAnswer);
    }
}

void AdvertisingService::Deliver(const Answer& answer) {
    for (const auto& onAnswer : std::exchange(_Waiting, {})) {
        onAnswer(answer);
    }
}

} // namespace Engine
