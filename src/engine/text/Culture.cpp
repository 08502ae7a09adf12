/*
 * Fills Culture objects with names, patterns and separators from ICU's locale data and compares
 * text by a culture's rules. Get() loads a culture once and keeps it for the life of the process,
 * so the references it gives out can be held, and SetCurrent stores just such an address. Sorting
 * uses separate collators, which each thread creates on demand. ICU calls do nothing when handed a
 * status that already holds an error, which is why one Check can cover several of them.
 */
#include "engine/text/Culture.h"

#include "engine/text/Format.h"
#include "engine/text/Strings.h"

#include <unicode/coll.h>
#include <unicode/dcfmtsym.h>
#include <unicode/dtfmtsym.h>
#include <unicode/dtptngen.h>
#include <unicode/locid.h>
#include <unicode/uregion.h>

namespace Engine {
namespace {

// Null stands for the invariant culture.
std::atomic<const Culture*> CurrentCulture = nullptr;

void Check(UErrorCode status, std::string_view name) {
    if (U_FAILURE(status)) {
        throw ArgumentError(Format("No culture data for \"{0}\": {1}", name, u_errorName(status)));
    }
}

std::string ToUtf8(const icu::UnicodeString& text) {
    std::string utf8;
    text.toUTF8String(utf8);
    // Few fonts have the narrow no-break space.
    return Strings::Replace(utf8, "\u202F", "\u00A0");
}

// Fills in the likely country and then drops the script: "de" becomes de-DE, and "zh-Hant" becomes
// zh-TW.
icu::Locale LocaleOf(std::string_view name) {
    UErrorCode status = U_ZERO_ERROR;
    icu::Locale locale = icu::Locale::forLanguageTag(std::string(name), status);
    locale.addLikelySubtags(status);
    Check(status, name);
    return {locale.getLanguage(), locale.getCountry()};
}

/// Rewrites a Unicode date pattern in the letters of `DateTime::ToString`.
std::string TranslatePattern(std::string_view pattern) {
    std::string result;
    bool quoted = false;
    char previous = 0;
    for (const char letter : pattern) {
        quoted ^= letter == '\'';
        const bool isYear = letter == 'y';
        const bool isDayPeriod = letter == 'a' || letter == 'B';
        if (quoted || !(isYear || isDayPeriod)) {
            result += letter;
        } else if (letter != previous) {
            result += isYear ? "yyyy" : "tt";
        }
        previous = letter;
    }
    return result;
}

template <std::size_t Count>
void CopyNames(std::array<std::string, Count>& names, const icu::UnicodeString* source) {
    // Reads as many names as the target array holds, so the source must have at least that many.
    std::ranges::transform(source, source + Count, names.begin(), ToUtf8);
}

void ReadNames(Culture& culture, const icu::Locale& locale) {
    UErrorCode status = U_ZERO_ERROR;
    const icu::DateFormatSymbols symbols(locale, "gregorian", status);
    Check(status, culture.Name);
    std::int32_t count = 0;
    // Weekdays are counted from 1.
    CopyNames(culture.DayNames, symbols.getWeekdays(count) + 1);
    // Entry 0 of ICU's weekday lists is unused; skipping it puts Sunday first.
    CopyNames(culture.AbbreviatedDayNames, symbols.getShortWeekdays(count) + 1);
    CopyNames(culture.MonthNames, symbols.getMonths(count));
    CopyNames(culture.AbbreviatedMonthNames, symbols.getShortMonths(count));
    culture.AmDesignator = ToUtf8(symbols.getAmPmStrings(count)[0]);
    culture.PmDesignator = ToUtf8(symbols.getAmPmStrings(count)[1]);
}

/// The first punctuation mark of a pattern.
std::string SeparatorOf(std::string_view pattern, std::string_view fallback) {
    const std::size_t index = pattern.find_first_of("/.-:");
    return std::string(index == std::string_view::npos ? fallback : pattern.substr(index, 1));
}

// The locale is taken by value because the calendar is set on it. Without that, a locale such as
// th-TH would give patterns for its Buddhist calendar.
void ReadPatterns(Culture& culture, icu::Locale locale) {
    UErrorCode status = U_ZERO_ERROR;
    locale.setKeywordValue("calendar", "gregorian", status);
    const std::unique_ptr<icu::DateTimePatternGenerator> generator(
        icu::DateTimePatternGenerator::createInstance(locale, status));
    Check(status, culture.Name);
    const auto patternFor = [&](const char* skeleton) {
        // ToUtf8 has already made narrow no-break spaces into plain no-break ones, so this one
        // replacement turns both into ordinary spaces.
        return TranslatePattern(Strings::Replace(ToUtf8(generator->getBestPattern(skeleton, status)), "\u00A0", " "));
    };
    culture.ShortDatePattern = patternFor("yMd");
    // The letter "j" asks for the hour form the locale prefers, such as "h:mm a" in the United
    // States and "HH:mm" in Germany.
    culture.ShortTimePattern = patternFor("jm");
    culture.LongTimePattern = patternFor("jms");
    culture.DateSeparator = SeparatorOf(culture.ShortDatePattern, "/");
    culture.TimeSeparator = SeparatorOf(culture.ShortTimePattern, ":");
}

Culture LoadCulture(std::string_view name) {
    const icu::Locale locale = LocaleOf(name);
    UErrorCode status = U_ZERO_ERROR;
    Culture culture;
    // The completed tag, not the name asked for: "de" yields a culture named "de-DE".
    culture.Name = locale.toLanguageTag<std::string>(status);

    // Numbers are always written with Latin digits, so the separators are the ones that go with those.
    icu::Locale withLatinDigits = locale;
    withLatinDigits.setKeywordValue("numbers", "latn", status);
    const icu::DecimalFormatSymbols symbols(withLatinDigits, status);
    Check(status, name);
    culture.DecimalSeparator = ToUtf8(symbols.getSymbol(icu::DecimalFormatSymbols::kDecimalSeparatorSymbol));
    culture.GroupSeparator = ToUtf8(symbols.getSymbol(icu::DecimalFormatSymbols::kGroupingSeparatorSymbol));

    ReadNames(culture, locale);
    ReadPatterns(culture, locale);
    return culture;
}

const icu::Collator& CollatorOf(const std::string& name) {
    // One set per thread, so no lock is needed. If creating a collator fails, its entry stays null
    // and the next call tries again.
    thread_local std::map<std::string, std::unique_ptr<icu::Collator>> collators;
    auto& collator = collators[name];
    if (!collator) {
        UErrorCode status = U_ZERO_ERROR;
        collator.reset(icu::Collator::createInstance(name.empty() ? icu::Locale::getRoot() : LocaleOf(name), status));
        Check(status, name);
    }
    return *collator;
}

} // namespace

const Culture& Culture::Invariant() {
    // Never destroyed: destructors of other statics may still format text.
    static const Culture& invariant = *new Culture;
    return invariant;
}

const Culture& Culture::Get(std::string_view name) {
    if (name.empty()) {
        return Invariant();
    }
    static std::mutex mutex;
    // A map keeps its entries in place as it grows, so references handed out earlier stay valid.
    static auto& cultures = *new std::map<std::string, Culture, std::less<>>;
    const std::scoped_lock lock(mutex);
    const auto known = cultures.find(name);
    // Loading happens under the lock, so two threads cannot load the same name twice. If it
    // throws, nothing is stored.
    return known != cultures.end() ? known->second : cultures.emplace(name, LoadCulture(name)).first->second;
}

const Culture& Culture::OfMachine() {
    const icu::Locale& locale = icu::Locale::getDefault();
    UErrorCode status = U_ZERO_ERROR;
    // Only language and country are kept; variants and keywords of the machine's locale are
    // dropped.
    const auto tag = icu::Locale(locale.getLanguage(), locale.getCountry()).toLanguageTag<std::string>(status);
    return U_SUCCESS(status) ? Get(tag) : Invariant();
}

const Culture& Culture::Current() {
    const Culture* current = CurrentCulture;
    return current ? *current : Invariant();
}

// Keeps the address, not a copy, so the culture must outlive its use as the current one. Those
// from Get() and Invariant() do.
void Culture::SetCurrent(const Culture& culture) {
    CurrentCulture = &culture;
}

// Negative, zero or positive, by the language's order and not by bytes: in German "ä" sorts next
// to "a", not after "z".
int Culture::Compare(std::string_view a, std::string_view b) const {
    UErrorCode status = U_ZERO_ERROR;
    return CollatorOf(Name).compareUTF8(a, b, status);
}

// Accepts "DE" but not "de". "DD" is refused because ICU answers with the region DE, whose code
// differs from the text.
bool Culture::IsRegion(std::string_view code) {
    if (code.size() != 2 || !std::ranges::all_of(code, [](char letter) { return letter >= 'A' && letter <= 'Z'; })) {
        return false;
    }
    UErrorCode status = U_ZERO_ERROR;
    const std::string text(code);
    const URegion* const region = uregion_getRegionFromCode(text.c_str(), &status);
    // An old code is known, but as the code that took its place.
    return U_SUCCESS(status) && uregion_getType(region) == URGN_TERRITORY && text == uregion_getRegionCode(region);
}

} // namespace Engine
