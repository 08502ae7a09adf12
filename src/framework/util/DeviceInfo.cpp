/*
 * Answers questions about the device from the engine's device facts: a coarse device type, a model
 * check, the platform's name and the user name. Nothing is cached here, so each call reads the
 * facts again.
 */
#include "framework/util/DeviceInfo.h"

#include "engine/device/Device.h"
#include "engine/text/Strings.h"

namespace Vantreel {

DeviceInfo::DeviceType DeviceInfo::GetDeviceType() {
    switch (Device::Facts().Platform) {
    case ERuntimePlatform::MacEditor:
    case ERuntimePlatform::WindowsEditor:
        return DeviceType::Editor;
    case ERuntimePlatform::WindowsPlayer:
        return DeviceType::Windows;
    case ERuntimePlatform::IPhonePlayer:
        return DeviceType::IOS;
    case ERuntimePlatform::Android:
        return DeviceType::Android;
    // Other platforms, such as a Mac player, end up as -1.
    default:
        return DeviceType::Unkwnown;
    }
}

bool DeviceInfo::IsSamsungS8() {
    const std::string& model = Device::Facts().Model;
    // Prefixes are compared, so a model with a regional suffix such as "samsung SM-G950F" matches
    // too.
    return Device::IsAndroid() && (Strings::StartsWithIgnoreCase(model, "samsung SM-N950") ||
                                   Strings::StartsWithIgnoreCase(model, "samsung SM-G950"));
}

std::string DeviceUtils::DeviceType() {
    return EnumName(Device::Facts().Platform);
}

std::string UserUtils::CurrentUserName() {
    return Device::Facts().Name;
}

bool UserUtils::IsCurrentUserName(std::string_view userName) {
    return Strings::EqualsIgnoreCase(CurrentUserName(), userName);
}

} // namespace Vantreel
