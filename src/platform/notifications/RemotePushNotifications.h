#pragma once

#include "framework/Vantreel.h"

namespace Vantreel {

struct SessionIsInitializedSignal;

/// Registers the device's push token with the game server, once a run, as soon as both token and session are there.
class RemotePushNotifications final : public SceneBehaviour {
    REFLECTED(RemotePushNotifications, SceneBehaviour);

public:
    /// Adds the component to `owner`, in place of the one that it may have.
    static void Init(SceneObject& owner);

private:
    /// Real time between a failed registration and the next attempt.
    static constexpr float RetrySeconds = 120.0f;

    void RegisterForNotifications();
    void OnSessionIsInitialized(const SessionIsInitializedSignal& signal);
    void UpdatedPushTokenAndroid(const std::string& providerName, const std::string& registrationId);
    void RegisterPushToken();
    Routine SendPushTokenLater();

    bool _HasPushTokenReceived = false;
    /// Also while the request is under way, and for an empty token, which is never sent.
    bool _HasPushTokenRegistered = false;
};

} // namespace Vantreel
