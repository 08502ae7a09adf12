#pragma once

#include "framework/statemachines/ActivityState.h"
#include "ui/menus/UIListElement.h"

namespace Engine {
class Image;
class LayoutElement;
class Sprite;
class TextLabel;
} // namespace Engine

namespace Vantreel {

class BaseGameItemConfig;

/// One camp level's mark on the bar of an island's survivors.
struct CampLevelNotchElementModel {
    /// The width between the previous notch and this one.
    float Space = 0;
    Ref<Engine::Sprite> Sprite{};
    Ref<BaseGameItemConfig> RewardConfig{};
    int RewardAmount = 0;
    /// The survivors that the level needs.
    int SurvivorCount = 0;
    bool WasCollected = false;
    int TrapLimit = 0;

    CampLevelNotchElementModel() = default;
    /// Shows the reward's icon at level 1; the reward must be given.
    CampLevelNotchElementModel(float space, Ref<BaseGameItemConfig> rewardConfig, int rewardAmount, int survivorCount,
                               bool wasCollected, int trapLimit);
};

/// A notch of the camp level screen's survivor bar: the survivors needed, the trap limit and the reward of a camp
/// level, with a mark once it has been collected.
class CampLevelNotchElement final : public UIListElement<CampLevelNotchElementModel> {
    REFLECTED(CampLevelNotchElement, UIListElement<CampLevelNotchElementModel>);

public:
    using Model = CampLevelNotchElementModel;

    ENUM(EIconState, GachaBox, NonBoxItem);

    /// Gives the notch its width.
    Ref<LayoutElement> LayoutElement;
    Ref<TextLabel> RescuedSurvivors;
    Ref<TextLabel> AmountText;
    Ref<TextLabel> TrapLimitText;
    Ref<SceneObject> CollectedIcon;
    ActivityStateProperty<EIconState> State;

    void SetCollectedState(bool collected);

    EIconState ShownState() const { return _State.State(); }

protected:
    void SetModel(const Model& model) override;

private:
    void WhenCreated() override;
    void Init();

    ActivityState<EIconState> _State;
    Ref<Image> _IconItem;
    Ref<Image> _IconItemBox;
};

} // namespace Vantreel
