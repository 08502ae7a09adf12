/*
 * A weak `PreloadVoiceOver` that only calls `NotBuiltYet`; a strong definition overrides it.
 */
#include "tutorial/TutorialShowDialogue.h"

namespace Vantreel {

REFLECT(TutorialShowDialogue, type) {}

[[gnu::weak]] void TutorialShowDialogue::PreloadVoiceOver() {
    NotBuiltYet("TutorialShowDialogue::PreloadVoiceOver");
}

} // namespace Vantreel
