#pragma once

#include "engine/text/Culture.h"
#include "framework/Vantreel.h"

/// The culture that follows the device's language.
namespace Vantreel::CultureInfoManager {

const Culture& GetCurrent();
std::string_view GetCurrentLanguageCode();

} // namespace Vantreel::CultureInfoManager
