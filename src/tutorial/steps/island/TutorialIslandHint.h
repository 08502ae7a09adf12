#pragma once

#include "tutorial/GameplayHint.h"

namespace Vantreel::TutorialIslandHint {

/// The hint of a guiding island step as it activates: shown when it is not up or the step is not guiding yet, unless
/// a cutscene runs, during which an open hint closes.
void Apply(const GameplayHint::Setup& hint, bool& isHintVisible, bool isGuiding);

/// Closes the hint when it is up.
void Close(bool& isHintVisible);

} // namespace Vantreel::TutorialIslandHint
