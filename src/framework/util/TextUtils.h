#pragma once

#include "engine/text/Format.h"
#include "engine/time/TimeSpan.h"
#include "framework/Vantreel.h"

/// The texts of numbers and durations, and the cleaning of what players type.
namespace Vantreel::Utils {

/// Digit groups and at most two decimals in the device's culture: "1,234.5", ".5", "0".
std::string ToSeparatedString(const FormatArgument& number);

/// The two largest units that the span reaches: "1d 05h", "02h 07m", "01m 30s", "59s".
std::string ToStringDynamicDHHMMSS(TimeSpan span);
/// The same with hours as the largest unit: "49h 05m".
std::string ToStringDynamicHHMMSS(TimeSpan span);
/// "45", "05:03" or "01:02:03".
std::string ToStringHHMMSSNoNulls(TimeSpan span);

// Each shows the named parts of the span and drops larger ones; with unit letters ("02h 07m") or colons ("05:03").
std::string ToStringDHH_(TimeSpan span);
std::string ToStringHHMM_(TimeSpan span);
std::string ToStringMMSS_(TimeSpan span);
std::string ToStringSS_(TimeSpan span);
std::string ToStringHHMMSS(TimeSpan span);
std::string ToStringMMSS(TimeSpan span);
std::string ToStringSS(TimeSpan span);

std::string RemoveNonAlphaNumeric(std::string_view text);
/// Drops double quotes and backslashes.
std::string RemoveIllegalJsonElements(std::string_view text);
/// Drops line breaks, not spaces.
std::string RemoveBlanks(std::string_view text);

std::string Base64Encode(std::string_view text);
/// Throws `FormatError` for a text that is not Base64.
std::string Base64Decode(std::string_view encoded);

} // namespace Vantreel::Utils
