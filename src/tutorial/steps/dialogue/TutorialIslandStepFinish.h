#pragma once

#include "tutorial/TutorialBase.h"
#include "tutorial/TutorialTracker.h"

namespace Vantreel {

/// A tutorial step that books a flag when it is finished, and moves the island tutorial on. As a step of its own it
/// ends at once; the arrow and dialogue steps derive from it and finish themselves.
class TutorialIslandStepFinish : public TutorialBase {
    REFLECTED(TutorialIslandStepFinish, TutorialBase);

public:
    /// Booked by `Finish`; `None` books nothing.
    ETutorialFlags FinishFlag = ETutorialFlags::None;

    bool Run() override;
    void Finish() override;

    /// Sets the flag, reports it, stores the server savegame and, outside a fight, lets the island tutorial choose
    /// its step again.
    static void BookFlag(ETutorialFlags flag);
};

} // namespace Vantreel
