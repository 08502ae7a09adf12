#pragma once

#include "framework/Vantreel.h"

/// The build's revision number, from the built-in text resource "Version".
namespace Vantreel::GameVersionManager {

/// Read once it can be; -1 until then, and 0 for a text that is no number.
int Revision();

/// Reads the resource anew.
int GetRevision();

} // namespace Vantreel::GameVersionManager
