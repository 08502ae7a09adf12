#pragma once

#include "tutorial/GameplayHint.h"
#include "tutorial/TutorialBase.h"

namespace Vantreel {

/// The companion lesson: it shows the companion button with a hint and an arrow, holds game time while they show, and
/// ends once the player has placed a companion.
class TutorialUseCompanion final : public TutorialBase {
    REFLECTED(TutorialUseCompanion, TutorialBase);

public:
    /// Set by the companion button when a companion is placed, and by this step's `Finish`. It is never cleared, so a
    /// later lesson of the same run ends as soon as its hint has shown.
    static inline bool HasUsedCompanion = false;

    GameplayHint::Setup UseCompanionHint;

    bool Run() override;
    void Finish() override;

private:
    void WhenStarted() override;
    void HideHint();
    static void SetCompanionButtonVisible(bool visible);

    bool _IsHintVisible = false;
};

} // namespace Vantreel
