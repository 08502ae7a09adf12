#pragma once

#include "framework/Vantreel.h"

/// The device mark of a tutorial step that shows only once: the integer 1 under "{parent}.{step}", both the names of
/// scene objects, or "UnknownTutorialPart.{step}" for a step object without parent.
namespace Vantreel::TutorialShowOnce {

std::string Key(const SceneObject& stepObject);
bool IsWritten(const SceneObject& stepObject);
/// Writes the mark and saves the device settings.
void Write(const SceneObject& stepObject);

} // namespace Vantreel::TutorialShowOnce
