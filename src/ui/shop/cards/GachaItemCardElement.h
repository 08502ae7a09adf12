#pragma once

#include "engine/tween/Tween.h"
#include "framework/statemachines/ActivityState.h"
#include "metagame/items/GameItemConfigIdentifier.h"
#include "ui/menus/UIListElement.h"

namespace Engine {
class Image;
class Sprite;
} // namespace Engine

namespace Vantreel {

class BaseGameItemConfig;
class LocalizeTextAsset;
class LocalizeTextAssigner;
class UIButtonBase;

/// One card of the collection.
struct GachaItemCardModel {
    Ref<Sprite> Sprite{};
    Ref<BaseGameItemConfig> ItemConfig{};
    int CardLevel = 0;
    bool IsMaxCardLevel = false;
    int CardAmountCurrent = 0;
    /// Needed for the next upgrade.
    int CardAmountUpgrade = 0;
    /// The 1-based number of the island whose pool holds the card.
    int CardUnlockLevel = 0;
    /// Not owned yet.
    bool IsCardLocked = false;

    GachaItemCardModel() = default;
    /// `levelIndex` is the 0-based index of the island's pool.
    GachaItemCardModel(Ref<BaseGameItemConfig> config, int level, bool isMaxLevel, int cardAmount, int cardAmountNeeded,
                       int levelIndex, bool isCardLocked);
};

/// The colour of a card's upgrade bar: the maxed colour at the top level, else the possible one while its cards cover
/// what its next level needs.
Color GachaCardBarColor(bool isMaxLevel, int cardAmount, int cardAmountNeeded);

/// A card of the collection: its level, the cards owned against those needed, and an arrow when it can be upgraded;
/// a card not owned yet shows the island where it is found.
class GachaItemCardElement final : public UIListElement<GachaItemCardModel> {
    REFLECTED(GachaItemCardElement, UIListElement<GachaItemCardModel>);

public:
    using Model = GachaItemCardModel;

    ENUM(CardStates, Locked, Found);

    /// Of the screen's width and height, kept free around a tooltip.
    static constexpr float tooltipBorderFactor = 0.05f;

    ActivityStateProperty<CardStates> ActiveState;
    /// The icon of hero cards.
    Ref<Image> IconPortrait;
    Ref<Image> IconItem;
    Ref<Image> RarityImage;
    /// Filled horizontally.
    Ref<Image> UpgradeBar;
    Ref<Image> GlintAnimation;
    Ref<Image> UpgradeArrow;
    Ref<RectTransform> TweenTargetArrow;
    Ref<LocalizeTextAssigner> CardLevel;
    Ref<LocalizeTextAssigner> CardRatio;
    Ref<SceneObject> NewIndicator;
    Ref<Image> IconItemLocked;
    Ref<LocalizeTextAssigner> UnlockIsland;
    Ref<LocalizeTextAsset> UnlockToolTip;

    GameItemConfigIdentifier ItemConfigId() const;
    void SetInteractable(bool isInteractable);
    bool isUpgradePossible() const { return _Model.CardAmountCurrent >= _Model.CardAmountUpgrade; }
    const Model& Shown() const { return _Model; }
    CardStates ShownState() const { return _ActiveState.State(); }
    const Ref<UIButtonBase>& Button() const { return _UpgradeButton; }
    void ShowCardUpgradeInfoScreen();
    void EXTERN_OnTriggerTooltip();

private:
    void WhenCreated() override;
    void SetModel(const Model& model) override;
    void Init();
    void ShowFound();
    void ShowProgress(bool canUpgrade);
    /// Hops the arrow on its rest place, without end.
    void BounceArrow();

    ActivityState<CardStates> _ActiveState;
    Ref<UIButtonBase> _UpgradeButton;
    Model _Model;
    Tween _CurrentArrowAnimSequence;
};

/// A lighter card for the same model: its icon and island number.
class GachaItemCardPreviewElement final : public UIListElement<GachaItemCardModel> {
    REFLECTED(GachaItemCardPreviewElement, UIListElement<GachaItemCardModel>);

public:
    static constexpr float tooltipBorderFactor = 0.05f;

    Ref<Image> ItemIcon;
    Ref<LocalizeTextAssigner> UnlockIsland;
    Ref<LocalizeTextAsset> UnlockToolTip;

    void EXTERN_OnTriggerTooltip();

private:
    void SetModel(const GachaItemCardModel& model) override;

    GachaItemCardModel _Model;
};

} // namespace Vantreel
