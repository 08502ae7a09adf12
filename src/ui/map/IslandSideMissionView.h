#pragma once

#include "engine/tween/Tween.h"
#include "framework/content/WeakAssetReference.h"
#include "ui/map/IslandMissionView.h"

namespace Engine {
class Collider;
}

namespace Vantreel {

class IslandHorde;
class IslandSideMissionOverheadUI;

/// A side mission on the current island: a reward model that bounces when tapped, an overhead widget with the
/// mission's kind and time left, a one-button offer that opens the horde dialog, and its removal once it expires.
class IslandSideMissionView final : public IslandMissionView {
    REFLECTED(IslandSideMissionView, IslandMissionView);

public:
    /// At the mission model's position; the tap offer and the message panel attach to it.
    Ref<Transform> ModelPositionClone;
    WeakAssetReference OverHeadUIPrefab;
    Ref<IslandSideMissionOverheadUI> OverHeadUI;
    /// Holds the reward model.
    Ref<Transform> Reward3DTr;

    /// The reward of the first item whose default model has a "_2D" variant, else the first reward's model.
    static std::optional<std::pair<WeakAssetReference, std::string>> ChooseRewardModel(const IslandHorde& horde);

    void ShowObjectUI();
    void MessageButtonClicked();
    /// The reward model is shown while the mission is not selected.
    bool IsRewardShown() const;

    void InitWithIslandObject(const Shared<BaseIslandObject>& islandObject) override;
    void LinkLocationObject(Ref<Transform> location) override;
    void Selected() override;
    void Deselected() override;
    bool BelongsToIslandObject(const Transform& tr) const override;
    void UpdateRegular() override;

private:
    void HideReward();
    Tween _Bounce;
    Ref<Collider> _RewardCollider;
    Vector3 anchorOffset;
    Ref<SceneObject> _RewardModel;
};

} // namespace Vantreel
