#pragma once

#include "ui/menus/LocalizeTextHelper.h"

#include <functional>
#include <initializer_list>
#include <string>

namespace Vantreel {

/// What the error pop-up of a refusal reads in one language.
struct RefusalWords {
    LanguageCode Language;
    std::string Title;
    std::string Message;
};

/// For each language in turn: shows the game in it, lets `refuse` bring about the refusal, checks the error pop-up's
/// title and message, and closes the pop-up. It stops at the first fatal failure, so a caller asserts no fatal failure.
void ExpectRefusalReads(std::initializer_list<RefusalWords> languages, const std::function<void()>& refuse);

} // namespace Vantreel
