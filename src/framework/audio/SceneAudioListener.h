#pragma once

#include "framework/Vantreel.h"

namespace Vantreel {

/// Where sounds are heard from; nothing while there is no listener.
std::optional<Vector3> FindListenerPosition();

} // namespace Vantreel
