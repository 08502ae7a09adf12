/*
 * Sends the device's push token to the server once two things have happened, in either order: the
 * token has arrived and the session is initialised. Both events lead to RegisterPushToken, which
 * returns early until both conditions hold. A failed request is tried again after a delay.
 */
#include "platform/notifications/RemotePushNotifications.h"

#include "engine/device/PhoneServices.h"
#include "framework/signals/Signal.h"
#include "framework/util/CultureInfoManager.h"
#include "framework/util/DeviceInfo.h"
#include "metagame/api/Requests.h"
#include "network/session/Request.h"
#include "network/session/Session.h"

namespace Vantreel {

REFLECT(RemotePushNotifications, type) {}

void RemotePushNotifications::Init(SceneObject& owner) {
    // Each start of the session registers anew, in place of the last.
    if (const Ref<RemotePushNotifications> previous = owner.GetComponent<RemotePushNotifications>()) {
        Destroy(previous);
    }
    owner.AddComponent<RemotePushNotifications>()->RegisterForNotifications();
}

void RemotePushNotifications::RegisterForNotifications() {
    PushService::Instance().AddRegistrationListener({this, &Self::UpdatedPushTokenAndroid});
    // With the session already up, the token's arrival alone triggers the sending.
    if (!Session::Instance().IsInitialized()) {
        Signal<SessionIsInitializedSignal>::Event += DontUnregisterOnLoad(this, &Self::OnSessionIsInitialized);
    }
}

void RemotePushNotifications::OnSessionIsInitialized(const SessionIsInitializedSignal&) {
    Signal<SessionIsInitializedSignal>::Event -= {this, &Self::OnSessionIsInitialized};
    RegisterPushToken();
}

void RemotePushNotifications::UpdatedPushTokenAndroid(const std::string&, const std::string& registrationId) {
    Session::Instance().PushToken = registrationId;
    _HasPushTokenReceived = true;
    RegisterPushToken();
}

void RemotePushNotifications::RegisterPushToken() {
    if (_HasPushTokenRegistered || !_HasPushTokenReceived || !Session::Instance().IsInitialized()) {
        return;
    }
    // Set before the answer is known, so that another event in the meantime does not send the
    // token twice.
    _HasPushTokenRegistered = true;
    const std::string& token = Session::Instance().PushToken;
    if (token.empty()) {
        return;
    }
    const auto retryLater = [this](const Shared<ErrorResponse>&) {
        // Cleared before the delay, so an event during it may send the token sooner; the delayed
        // try then finds the mark set and does nothing.
        _HasPushTokenRegistered = false;
        StartRoutine(SendPushTokenLater());
    };
    // The default error handler is off, so a failure leads to the retry without going through the
    // session's ConnectionErrorHandler.
    Request::Put("/playerProfiles/pnTokenRegistration")
        .SetBody(SendPushTokenRequest{token, CultureInfoManager::GetCurrent().Name, DeviceInfo::GetDeviceType()})
        .Send(nullptr, {this, retryLater}, false);
}

Routine RemotePushNotifications::SendPushTokenLater() {
    co_yield RealSeconds(RetrySeconds);
    RegisterPushToken();
}

} // namespace Vantreel
