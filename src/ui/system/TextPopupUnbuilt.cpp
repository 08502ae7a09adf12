/*
 * Reflects TextPopup without fields; a strong OnShowing overrides this weak one.
 */
#include "ui/system/TextPopup.h"

namespace Vantreel {

REFLECT(TextPopup, type) {}

[[gnu::weak]] void TextPopup::OnShowing(const std::string& text) {
    Super::OnShowing(text);
    NotBuiltYet("TextPopup::OnShowing");
}

} // namespace Vantreel
