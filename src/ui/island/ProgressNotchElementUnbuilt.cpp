/*
 * Weak fallback for SetModel that reports its name and sets no width.
 */
#include "ui/island/ProgressNotchElement.h"

namespace Vantreel {

REFLECT(ProgressNotchElement, type) {}

[[gnu::weak]] void ProgressNotchElement::SetModel(const Model&) {
    NotBuiltYet("ProgressNotchElement::SetModel");
}

} // namespace Vantreel
