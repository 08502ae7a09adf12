/*
 * Weak bodies for the tracker's functions, `Initialize` excepted: each passes its own name to
 * `NotBuiltYet` and touches no flag. The linker takes a strong definition over a weak one, so a
 * body here is used only where no strong one is linked.
 */
#include "tutorial/TutorialTracker.h"

namespace Vantreel {

[[gnu::weak]] void TutorialTracker::SkipTutorialNextStart() {
    NotBuiltYet("TutorialTracker::SkipTutorialNextStart");
}

[[gnu::weak]] void TutorialTracker::Set(const Flags&) {
    NotBuiltYet("TutorialTracker::Set");
}

[[gnu::weak]] void TutorialTracker::Unset(const Flags&) {
    NotBuiltYet("TutorialTracker::Unset");
}

[[gnu::weak]] auto TutorialTracker::IsSet(ETutorialFlags) -> bool {
    NotBuiltYet("TutorialTracker::IsSet");
    // The empty value is false: should `NotBuiltYet` return, the flag reads as not set.
    return {};
}

[[gnu::weak]] auto TutorialTracker::AreAllSet(const Flags&) -> bool {
    NotBuiltYet("TutorialTracker::AreAllSet");
    // Likewise false, the same answer that an empty list gets.
    return {};
}

[[gnu::weak]] void TutorialTracker::SetAll() {
    NotBuiltYet("TutorialTracker::SetAll");
}

[[gnu::weak]] void TutorialTracker::UnsetAll() {
    NotBuiltYet("TutorialTracker::UnsetAll");
}

[[gnu::weak]] void TutorialTracker::SetAllIslandTutorialFlags() {
    NotBuiltYet("TutorialTracker::SetAllIslandTutorialFlags");
}

[[gnu::weak]] void TutorialTracker::SendTutorialStepFinished(const std::string&) {
    NotBuiltYet("TutorialTracker::SendTutorialStepFinished");
}

[[gnu::weak]] void TutorialTracker::Print(const Flags&) {
    NotBuiltYet("TutorialTracker::Print");
}

[[gnu::weak]] void TutorialTracker::PrintAll() {
    NotBuiltYet("TutorialTracker::PrintAll");
}

[[gnu::weak]] void TutorialTracker::Load() {
    NotBuiltYet("TutorialTracker::Load");
}

[[gnu::weak]] void TutorialTracker::Save() {
    NotBuiltYet("TutorialTracker::Save");
}

} // namespace Vantreel
