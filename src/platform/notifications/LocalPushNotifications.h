#pragma once

#include "framework/Vantreel.h"

namespace Vantreel {

class BaseGameItem;
class BoxItem;

/// The notifications that the device shows by itself.
class LocalPushNotifications {
public:
    static void Initialize();

    // These do nothing for an empty handle.
    static void ScheduleItemUpgradeFinish(const Shared<BaseGameItem>& item);
    static void CancelItemUpgradeFinish(const Shared<BaseGameItem>& item);
    static void ScheduleGachaBoxOpeningFinished(const Shared<BoxItem>& item);
    static void CancelGachaBoxOpeningFinished(const Shared<BoxItem>& item);
};

} // namespace Vantreel
