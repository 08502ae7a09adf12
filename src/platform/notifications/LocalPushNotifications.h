#pragma once

#include "framework/Vantreel.h"

namespace Vantreel {

/// The notifications that the device shows by itself.
class LocalPushNotifications {
public:
    static void Initialize();
};

} // namespace Vantreel
