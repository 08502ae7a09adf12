#pragma once

#include "engine/Core.h"

/// The game. Its code names the engine's types without qualification.
namespace Vantreel {
using namespace Engine;
} // namespace Vantreel
