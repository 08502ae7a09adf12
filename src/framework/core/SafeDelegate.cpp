/*
 * Reports the exception that ended a guarded listener call as a logged error.
 */
#include "framework/core/SafeDelegate.h"

#include "framework/core/Dbg.h"

namespace Vantreel {

void SafeDelegateExtensions::CaughtException(const std::exception& exception) {
    Dbg::Error("Caught exception while safe-calling event: {0}", exception);
}

} // namespace Vantreel
