/*
 * Weak SetModel fallback; the strong definition in HordeItemElement.cpp wins at link time.
 */
#include "ui/island/HordeItemElement.h"

namespace Vantreel {

REFLECT(HordeItemElement, type) {}

[[gnu::weak]] void HordeItemElement::SetModel(const Model&) {
    NotBuiltYet("HordeItemElement::SetModel");
}

} // namespace Vantreel
