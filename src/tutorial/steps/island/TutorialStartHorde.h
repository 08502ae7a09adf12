#pragma once

#include "framework/content/WeakAssetReference.h"
#include "framework/effects/EffectHandle.h"
#include "tutorial/GameplayHint.h"
#include "tutorial/TutorialBase.h"

namespace Vantreel {

/// The island step that asks the player to start the first horde fight: it shows a hint, marks the horde on the map
/// and moves the island camera to it. It ends with the scene when the fight starts.
class TutorialStartHorde final : public TutorialBase {
    REFLECTED(TutorialStartHorde, TutorialBase);

public:
    GameplayHint::Setup Hint;
    /// The horde's mission configuration; empty for the first valid horde.
    WeakAssetReference SpecificMission;

    bool Run() override;
    void Finish() override;

    /// Marks the first fitting horde with its tap indicator, or else a 3D arrow, and moves the camera there.
    void ShowArrow3D();

private:
    bool _IsHintVisible = false;
    /// The horde was marked and the camera moved.
    bool _IsActive = false;
    EffectHandle _Arrow3D;
};

} // namespace Vantreel
