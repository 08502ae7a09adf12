#pragma once

#include <string_view>

#include "engine/core/Enum.h"

namespace Engine {

ENUM(ESystemLanguage, Afrikaans, Arabic, Basque, Belarusian, Bulgarian, Catalan, Chinese, Czech, Danish, Dutch, English,
     Estonian, Faroese, Finnish, French, German, Greek, Hebrew, Hungarian, Icelandic, Indonesian, Italian, Japanese,
     Korean, Latvian, Lithuanian, Norwegian, Polish, Portuguese, Romanian, Russian, SerboCroatian, Slovak, Slovenian,
     Spanish, Swedish, Thai, Turkish, Ukrainian, Vietnamese, ChineseSimplified, ChineseTraditional, Unknown);

/// The language of a locale name such as "de_DE.UTF-8" or "zh-TW".
ESystemLanguage LanguageOfLocale(std::string_view locale);

/// The code of a language: "de", "zh-CN"; empty for `Unknown`.
std::string_view LanguageCodeOf(ESystemLanguage language);

} // namespace Engine
