/*
 * Gives SetAnimator and Play bodies that ignore their arguments and only pass their own names to
 * NotBuiltYet.
 */
#include "ui/system/widgets/AutoStoppedIslandLocationAnimator.h"

namespace Vantreel {

REFLECT(AutoStoppedIslandLocationAnimator, type) {}

void AutoStoppedIslandLocationAnimator::SetAnimator(const WeakAssetReference&) {
    NotBuiltYet("AutoStoppedIslandLocationAnimator::SetAnimator");
}

void AutoStoppedIslandLocationAnimator::Play(const std::string&, bool) {
    NotBuiltYet("AutoStoppedIslandLocationAnimator::Play");
}

} // namespace Vantreel
