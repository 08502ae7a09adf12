/*
 * Weak fallbacks for the vote entry: creation reports its name and calls Super, while SetModel
 * reports and leaves the shown vote unchanged.
 */
#include "ui/island/VoteForKickStatusListElement.h"

namespace Vantreel {

REFLECT(VoteForKickStatusListElement, type) {}

[[gnu::weak]] void VoteForKickStatusListElement::WhenCreated() {
    NotBuiltYet("VoteForKickStatusListElement::WhenCreated");
    Super::WhenCreated();
}

[[gnu::weak]] void VoteForKickStatusListElement::SetModel(const Data&) {
    NotBuiltYet("VoteForKickStatusListElement::SetModel");
}

} // namespace Vantreel
