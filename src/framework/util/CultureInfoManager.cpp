/*
 * Turns the device's language into a culture code and looks up the matching culture.
 */
#include "framework/util/CultureInfoManager.h"

#include "engine/device/Device.h"

namespace Vantreel::CultureInfoManager {

const Culture& GetCurrent() {
    return Culture::Get(GetCurrentLanguageCode());
}

std::string_view GetCurrentLanguageCode() {
    const ESystemLanguage language = Device::Facts().Language;
    const std::string_view code = LanguageCodeOf(language);
    // Hungarian shares the "en-US" fallback with languages that have no code.
    return code.empty() || language == ESystemLanguage::Hungarian ? "en-US" : code;
}

} // namespace Vantreel::CultureInfoManager
