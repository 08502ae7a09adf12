#include "tutorial/TutorialTracker.h"

namespace Vantreel {

void TutorialTracker::Initialize() {
    NotBuiltYet("TutorialTracker::Initialize");
}

} // namespace Vantreel
