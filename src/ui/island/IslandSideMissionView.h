#pragma once

#include "framework/content/WeakAssetReference.h"
#include "metagame/map/IslandObjectView.h"

namespace Engine {
class Collider;
}

namespace Vantreel {

class IslandHorde;
class IslandSideMissionOverheadUI;

/// A side mission on the current island: a reward model that bounces when tapped, an overhead widget with the
/// mission's kind and time left, a one-button offer that opens the horde dialog, and its removal once it expires.
class IslandSideMissionView final : public IslandObjectView {
    REFLECTED(IslandSideMissionView, IslandObjectView);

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

private:
    Ref<Collider> _RewardCollider;
    Vector3 anchorOffset;
};

} // namespace Vantreel
