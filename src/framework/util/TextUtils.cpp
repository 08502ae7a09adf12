/*
 * Turns numbers and time spans into display text and filters or encodes strings. The dynamic
 * duration functions only choose a format by the total length of the span; the fixed ones below
 * them print its parts. Nothing here keeps state, though the number text depends on the current
 * culture.
 */
#include "framework/util/TextUtils.h"

#include "engine/archive/Crypto.h"
#include "engine/text/Strings.h"
#include "engine/text/Utf.h"
#include "framework/util/CultureInfoManager.h"

namespace Vantreel::Utils {

std::string ToSeparatedString(const FormatArgument& number) {
    // The sections serve positive, negative and zero values. As # writes no padding zeros, 0 would
    // come out empty without the third one.
    return ToText(number, "#,#.##;-#,#.##;0", CultureInfoManager::GetCurrent());
}

std::string ToStringDynamicDHHMMSS(TimeSpan span) {
    if (span.TotalDays() >= 1) {
        return ToStringDHH_(span);
    }
    // Hours() leaves out whole days, which is harmless here because longer spans have already
    // returned. The hour branch of the function called last is not reached from here.
    return span.TotalHours() >= 1 ? ToStringHHMM_(span) : ToStringDynamicHHMMSS(span);
}

std::string ToStringDynamicHHMMSS(TimeSpan span) {
    if (span.TotalHours() >= 1) {
        // Dividing the ticks counts the hours of whole days too: 49 h 5 min gives 49, where
        // Hours() would give 1.
        return Format("{0}h {1:D2}m", span.Ticks() / TimeSpan::TicksPerHour, span.Minutes());
    }
    return span.TotalMinutes() >= 1 ? ToStringMMSS_(span) : ToStringSS_(span);
}

std::string ToStringHHMMSSNoNulls(TimeSpan span) {
    if (span.TotalHours() >= 1) {
        return ToStringHHMMSS(span);
    }
    return span.TotalMinutes() >= 1 ? ToStringMMSS(span) : ToStringSS(span);
}

std::string ToStringDHH_(TimeSpan span) {
    return Format("{0:D1}d {1:D2}h", span.Days(), span.Hours());
}

std::string ToStringHHMM_(TimeSpan span) {
    return Format("{0:D2}h {1:D2}m", span.Hours(), span.Minutes());
}

std::string ToStringMMSS_(TimeSpan span) {
    return Format("{0:D2}m {1:D2}s", span.Minutes(), span.Seconds());
}

std::string ToStringSS_(TimeSpan span) {
    return Format("{0:D2}s", span.Seconds());
}

std::string ToStringHHMMSS(TimeSpan span) {
    return Format("{0:D2}:{1:D2}:{2:D2}", span.Hours(), span.Minutes(), span.Seconds());
}

std::string ToStringMMSS(TimeSpan span) {
    return Format("{0:D2}:{1:D2}", span.Minutes(), span.Seconds());
}

std::string ToStringSS(TimeSpan span) {
    return Format("{0:D2}", span.Seconds());
}

std::string RemoveNonAlphaNumeric(std::string_view text) {
    // Letters are judged as UTF-16 units, since a single UTF-8 byte does not tell whether a
    // character such as é is a letter.
    std::u16string units = Utf::ToUtf16(text);
    std::erase_if(units, [](char16_t unit) { return !Utf::IsLetterOrDigit(unit); });
    return Utf::ToUtf8(units);
}

std::string RemoveIllegalJsonElements(std::string_view text) {
    std::string cleaned(text);
    // Going byte by byte cannot damage other characters: UTF-8 uses no ASCII bytes inside a longer
    // sequence.
    std::erase_if(cleaned, [](char character) { return character == '"' || character == '\\'; });
    return cleaned;
}

std::string RemoveBlanks(std::string_view text) {
    return Strings::Replace(text, "\n", "");
}

std::string Base64Encode(std::string_view text) {
    return Base64::Encode(text);
}

std::string Base64Decode(std::string_view encoded) {
    return Base64::Decode(encoded);
}

} // namespace Vantreel::Utils
