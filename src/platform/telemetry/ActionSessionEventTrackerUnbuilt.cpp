#include "platform/telemetry/ActionSessionEventTracker.h"

namespace Vantreel {

[[gnu::weak]] ActionSessionEventTracker::ActionSessionEventTracker() {
    NotBuiltYet("ActionSessionEventTracker::ActionSessionEventTracker");
}

[[gnu::weak]] void ActionSessionEventTracker::Dispose() {
    NotBuiltYet("ActionSessionEventTracker::Dispose");
}

} // namespace Vantreel
