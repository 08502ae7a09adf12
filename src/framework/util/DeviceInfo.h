#pragma once

#include "framework/Vantreel.h"

namespace Vantreel {

/// The kind of device as the server knows it, and the models that need wider screen margins.
namespace DeviceInfo {

ENUM(DeviceType, Unkwnown = -1, IOS = 0, Android = 1, Windows = 2, Editor = 3);

DeviceType GetDeviceType();
bool IsSamsungS8();

constexpr bool IsIPhoneX() {
    return false;
}

} // namespace DeviceInfo

/// The device's texts in logs and telemetry.
namespace DeviceUtils {

/// The name of the runtime platform, such as "Android".
std::string DeviceType();

inline std::string DeviceName() {
    return "EDITOR";
}

namespace iOSDeviceGenerationEx {

inline std::string GetDeviceGeneration() {
    return "iPhoneUnknown";
}

} // namespace iOSDeviceGenerationEx

} // namespace DeviceUtils

/// The device's name, standing in for a user name.
namespace UserUtils {

std::string CurrentUserName();
bool IsCurrentUserName(std::string_view userName);

} // namespace UserUtils

} // namespace Vantreel
