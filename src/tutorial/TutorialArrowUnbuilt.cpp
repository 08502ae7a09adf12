#pragma clang diagnostic ignored "-Wunused-private-field"
#include "tutorial/TutorialArrow.h"

namespace Vantreel {

REFLECT(TutorialArrow, type) {}

[[gnu::weak]] void TutorialArrow::Register(TutorialArrowId) {
    NotBuiltYet("TutorialArrow::Register");
}

} // namespace Vantreel
