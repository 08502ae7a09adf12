/*
 * Maps locale names to languages and languages back to codes through one table, searched from the
 * top in both directions. The order of its rows therefore decides which code a language with
 * several gets.
 */
#include "engine/device/SystemLanguage.h"

#include <algorithm>

namespace Engine {
namespace {

using enum ESystemLanguage;

struct CodedLanguage {
    ESystemLanguage Language;
    std::string_view Code;
};

// A language's first row holds its own code; later rows are other codes that mean it.
constexpr CodedLanguage Codes[] = {
    {Afrikaans, "af"},
    {Arabic, "ar"},
    {Basque, "eu"},
    {Belarusian, "be"},
    {Bulgarian, "bg"},
    {Catalan, "ca"},
    {Chinese, "zh"},
    {Czech, "cs"},
    {Danish, "da"},
    {Dutch, "nl"},
    {English, "en"},
    {Estonian, "et"},
    {Faroese, "fo"},
    {Finnish, "fi"},
    {French, "fr"},
    {German, "de"},
    {Greek, "el"},
    {Hebrew, "he"},
    {Hungarian, "hu"},
    {Icelandic, "is"},
    {Indonesian, "id"},
    {Italian, "it"},
    {Japanese, "ja"},
    {Korean, "ko"},
    {Latvian, "lv"},
    {Lithuanian, "lt"},
    {Norwegian, "no"},
    {Polish, "pl"},
    {Portuguese, "pt"},
    {Romanian, "ro"},
    {Russian, "ru"},
    {SerboCroatian, "hr"},
    {Slovak, "sk"},
    {Slovenian, "sl"},
    {Spanish, "es"},
    {Swedish, "sv"},
    {Thai, "th"},
    {Turkish, "tr"},
    {Ukrainian, "uk"},
    {Vietnamese, "vi"},
    {ChineseSimplified, "zh-CN"},
    {ChineseTraditional, "zh-HK"},
    {ChineseTraditional, "zh-TW"},
    {Norwegian, "nb"},
    {Norwegian, "nn"},
    {SerboCroatian, "sr"},
    {English, "C"},
    {English, "POSIX"},
};

} // namespace

// Tries the whole name first and then the part before the hyphen. "de_DE.UTF-8" becomes "de-DE",
// which has no row, and then "de", which gives German; "zh_TW" matches in full as "zh-TW". The
// comparison is case-sensitive, and a name that fails both times gives Unknown.
ESystemLanguage LanguageOfLocale(std::string_view locale) {
    std::string code(locale.substr(0, locale.find_first_of(".@")));
    std::ranges::replace(code, '_', '-');
    for (const std::string& candidate : {code, code.substr(0, code.find('-'))}) {
        if (const auto row = std::ranges::find(Codes, candidate, &CodedLanguage::Code); row != std::end(Codes)) {
            return row->Language;
        }
    }
    return Unknown;
}

// The first row wins, so Norwegian gives "no" rather than "nb", and a locale "zh-TW" comes back as
// "zh-HK".
std::string_view LanguageCodeOf(ESystemLanguage language) {
    const auto row = std::ranges::find(Codes, language, &CodedLanguage::Language);
    return row != std::end(Codes) ? row->Code : "";
}

} // namespace Engine
