#pragma once

#include "engine/time/DateTime.h"
#include "framework/Vantreel.h"

/// Short time and date texts in the platform's culture, which need not be that of `CultureInfoManager`.
namespace Vantreel::zzzDateTimeExtensions {

std::string FormatToTime(DateTime moment);
std::string FormatToLocalTime(DateTime moment);

/// The short date followed by the short time.
std::string FormatToDate(DateTime moment);
std::string FormatToLocalDate(DateTime moment);

} // namespace Vantreel::zzzDateTimeExtensions
