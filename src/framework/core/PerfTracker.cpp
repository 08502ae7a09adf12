/*
 * Registers the reset that replaces `PerfTracker::All` with an empty vector.
 */
#include "framework/core/PerfTracker.h"

#include "framework/core/ResetStatics.h"

namespace Vantreel {

RESET_STATIC(ApplicationRestart, PerfTracker::All);

} // namespace Vantreel
