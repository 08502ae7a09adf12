#pragma once

#include "framework/Vantreel.h"

namespace Vantreel {

/// Writes the facts of a mobile device to the log of a development build, at start.
class SystemInfoLogger {
public:
    SystemInfoLogger() = delete;

    static void Log();
};

} // namespace Vantreel
