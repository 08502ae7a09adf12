/*
 * Turns durations into localised text. Each function chooses a pattern and the units that go with
 * it, and all of them end in Write, which either returns the text or appends it to the caller's
 * buffer. The two-unit forms hand over to a one-unit form when the lower unit is zero and may be
 * hidden.
 */
#include "app/config/GlobalLocalizationConfigs.h"
#include "framework/localization/LocalizeTextAsset.h"
#include "framework/types/GarbageReducedString.h"
#include "ui/menus/UIGameUtils.h"

namespace Vantreel::UIGameUtils {
namespace {

using Texts = GlobalLocalizationConfigs;

// The pattern comes as a pointer to member, so it is read from the configuration at each call. The
// units are passed largest first, and the placeholders of the pattern must expect that order.
std::string Write(Ref<LocalizeTextAsset> Texts::* format, GarbageReducedString* gbFree,
                  std::same_as<int> auto... units) {
    const std::string& text = Localize(*Texts::Instance().*format);
    if (!gbFree) {
        return Format(text, units...);
    }
    gbFree->ConcatFormat(text, units...);
    return {};
}

} // namespace

std::string ToStringDD_Localized(int days, GarbageReducedString* gbFree) {
    return Write(&Texts::TimeFormatDD, gbFree, days);
}

std::string ToStringHH_Localized(int hours, GarbageReducedString* gbFree) {
    return Write(&Texts::TimeFormatHH, gbFree, hours);
}

std::string ToStringMM_Localized(int minutes, GarbageReducedString* gbFree) {
    return Write(&Texts::TimeFormatMM, gbFree, minutes);
}

// Takes the seconds within the minute, so a span of 90 seconds gives 30.
std::string ToStringSS_Localized(TimeSpan time, GarbageReducedString* gbFree) {
    return Write(&Texts::TimeFormatSS, gbFree, time.Seconds());
}

std::string ToStringDHH_Localized(TimeSpan time, GarbageReducedString* gbFree, bool hideLowerNumberIfZero) {
    // Only the hours are tested: 3 days and 40 minutes becomes 3 days, and the minutes are lost
    // with or without hiding.
    if (hideLowerNumberIfZero && time.Hours() == 0) {
        return ToStringDD_Localized(time.Days(), gbFree);
    }
    return Write(&Texts::TimeFormatDDHH, gbFree, time.Days(), time.Hours());
}

std::string ToStringHHMM_Localized(TimeSpan time, GarbageReducedString* gbFree, bool hideLowerNumberIfZero) {
    if (hideLowerNumberIfZero && time.Minutes() == 0) {
        return ToStringHH_Localized(time.Hours(), gbFree);
    }
    return Write(&Texts::TimeFormatHHMM, gbFree, time.Hours(), time.Minutes());
}

std::string ToStringMMSS_Localized(TimeSpan time, GarbageReducedString* gbFree, bool hideLowerNumberIfZero) {
    // Hiding drops the lower unit only, so a zero span still shows 0 minutes.
    if (hideLowerNumberIfZero && time.Seconds() == 0) {
        return ToStringMM_Localized(time.Minutes(), gbFree);
    }
    return Write(&Texts::TimeFormatMMSS, gbFree, time.Minutes(), time.Seconds());
}

std::string ToStringHHMMSS_Localized(TimeSpan time, GarbageReducedString* gbFree) {
    return Write(&Texts::TimeFormatHHMMSS, gbFree, time.Hours(), time.Minutes(), time.Seconds());
}

// The tests run from the largest unit down, and the first one above zero decides. A span of 1 hour
// and 30 seconds goes to the hours and minutes form, which with hiding shows just 1 hour. A zero
// or negative span falls through to the seconds.
std::string ToStringDynamicDHHMMSS_Localized(TimeSpan time, GarbageReducedString* gbFree, bool hideLowerNumberIfZero) {
    if (time.Days() > 0) {
        return ToStringDHH_Localized(time, gbFree, hideLowerNumberIfZero);
    }
    if (time.Hours() > 0) {
        return ToStringHHMM_Localized(time, gbFree, hideLowerNumberIfZero);
    }
    if (time.Minutes() > 0) {
        return ToStringMMSS_Localized(time, gbFree, hideLowerNumberIfZero);
    }
    return ToStringSS_Localized(time, gbFree);
}

} // namespace Vantreel::UIGameUtils
