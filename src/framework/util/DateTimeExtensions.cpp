/*
 * Formats moments with the standard "t" and "g" patterns; the local variants convert to local time
 * first and then reuse the plain ones, which convert nothing themselves.
 */
#include "framework/util/DateTimeExtensions.h"

#include "engine/text/Culture.h"

namespace Vantreel::zzzDateTimeExtensions {

std::string FormatToTime(DateTime moment) {
    return moment.ToString("t", Culture::Current());
}

std::string FormatToLocalTime(DateTime moment) {
    return FormatToTime(moment.ToLocalTime());
}

std::string FormatToDate(DateTime moment) {
    return moment.ToString("g", Culture::Current());
}

std::string FormatToLocalDate(DateTime moment) {
    return FormatToDate(moment.ToLocalTime());
}

} // namespace Vantreel::zzzDateTimeExtensions
