#pragma once

#include "ui/hud/controls/CompanionHeroData.h"
#include "ui/hud/controls/PaidPlaceButton.h"

namespace Vantreel {

/// The button that throws the loadout's companion into the fight, shows its time run out, and then sells it again.
/// Uses and unlocks count at once, whatever the server answers.
class CompanionButton final : public PaidPlaceButton {
    REFLECTED(CompanionButton, PaidPlaceButton);

public:
    /// Each is the layout of the same number in the button's style. In `Invalid` no unlock is to be had.
    ENUM(CompanionButtonState, Invalid, CooldownState, NormalState, PurchaseState);

    CompanionButtonState State() const { return static_cast<CompanionButtonState>(Layout()); }

private:
    void WhenStarted() override;
    void WhenUpdated() override;
    void WhenDestroyed() override;

    void VerifyRuntime() const override;
    bool CanBeginPlace() const override;
    void OnBeginPlacing(DragAndPlaceArgs& args) override;
    void OnPlace() override;
    void OnPlaceCancel() override { DeactivateVisualCurve(); }

    void SetUpCompanion();
    void HideForLevel();
    void MakeSkillIfNeeded();
    void RequestPlayerName();
    void PurchaseUnlockCompanion();
    void RequestUnlock();

    CompanionButtonState DetermineState() const;
    void UpdateState();
    void UpdateUI();
    void ShowTimeUsed();

    CompanionHeroData _Companion;
    /// Also set for one that is still cooling down from an earlier level. An unlock clears it.
    bool _WasCompanionPlaced = false;
    /// The profile was busy.
    bool _NeedRequestPlayerName = false;
};

} // namespace Vantreel
