#pragma once

#include <array>
#include <string>
#include <string_view>

namespace Engine {

/// How a language and region write numbers and dates and sort texts. The defaults are the invariant culture.
class Culture {
public:
    /// Such as "de-DE"; empty for the invariant culture.
    std::string Name;

    std::string DecimalSeparator = ".";
    std::string GroupSeparator = ",";
    std::string DateSeparator = "/";
    std::string TimeSeparator = ":";
    std::string AmDesignator = "AM";
    std::string PmDesignator = "PM";

    // Patterns of `DateTime::ToString`.
    std::string ShortDatePattern = "MM/dd/yyyy";
    std::string ShortTimePattern = "HH:mm";
    std::string LongTimePattern = "HH:mm:ss";

    std::array<std::string, 7> DayNames{"Sunday", "Monday", "Tuesday", "Wednesday", "Thursday", "Friday", "Saturday"};
    std::array<std::string, 7> AbbreviatedDayNames{"Sun", "Mon", "Tue", "Wed", "Thu", "Fri", "Sat"};
    std::array<std::string, 12> MonthNames{"January", "February", "March",     "April",   "May",      "June",
                                           "July",    "August",   "September", "October", "November", "December"};
    std::array<std::string, 12> AbbreviatedMonthNames{"Jan", "Feb", "Mar", "Apr", "May", "Jun",
                                                      "Jul", "Aug", "Sep", "Oct", "Nov", "Dec"};

    static const Culture& Invariant();

    /// The culture of a language tag; a bare language gets its usual region ("de" gives "de-DE"). The reference stays
    /// valid for the whole run. Throws `ArgumentError` for a malformed tag.
    static const Culture& Get(std::string_view name);

    /// The culture that the operating system is set to.
    static const Culture& OfMachine();

    /// The device's culture: invariant until the host sets it, so that tests do not depend on the machine.
    static const Culture& Current();
    /// `culture` must be one that `Get`, `OfMachine` or `Invariant` returned.
    static void SetCurrent(const Culture& culture);

    /// Orders texts as this culture's dictionary does: negative, zero or positive.
    int Compare(std::string_view a, std::string_view b) const;

    /// Whether the two upper-case letters are the code of a country or territory, as "GB" is; not of a grouping, as
    /// "EU" is, nor an unknown, reserved or old one, as "ZZ", "AA" and "UK" are.
    static bool IsRegion(std::string_view code);
};

} // namespace Engine
