#pragma once

#include "engine/scene/SceneObject.h"
#include "framework/Vantreel.h"

namespace Vantreel {

/// Registers the device's push token with the game server.
class RemotePushNotifications {
public:
    /// Adds the component to `owner`.
    static void Init(SceneObject& owner);
};

} // namespace Vantreel
