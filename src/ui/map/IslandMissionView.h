#pragma once

#include "framework/content/WeakAssetReference.h"
#include "ui/map/IslandObjectView.h"

namespace Vantreel {

class IslandHorde;
class UINonStyledButton;

/// The view of an island object that can be fought: an invisible world button selects it, its attack control opens the
/// horde dialog, and it animates a 3D reward marker.
class IslandMissionView : public IslandObjectView {
    REFLECTED(IslandMissionView, IslandObjectView);

public:
    ENUM(ERewardAnimation, Rotate, Billboard);

    /// The template of the selection button.
    WeakAssetReference InvisibleSelectionButtonPrefab;
    ERewardAnimation RewardAnimation = ERewardAnimation::Billboard;
    /// In screen pixels.
    float BillboardOffset = 10;

    /// The bound object when it is a horde.
    Shared<IslandHorde> Horde() const;
    /// "<unknown>" without a horde.
    std::string MissionName() const;

    void Selected() override;
    void Deselected() override;

    void AttackHorde();
    void InstantlyWinAgainstHorde();
    /// Spins `t` or holds it over the view facing the camera; the horde and side-mission views call it every frame.
    void AnimateReward(Ref<Transform> t, Vector3 offset);
    /// Loops a tap hint on the selection button; false when the button has no hint to show.
    bool Tutorial_ShowTapIndicator();

protected:
    void WhenCreated() override;
    void WhenEnabled() override;
    void WhenDisabled() override;

    Ref<UINonStyledButton> _Button;

private:
    void OnButtonClicked();
    void ShowButton(bool show);
};

} // namespace Vantreel
