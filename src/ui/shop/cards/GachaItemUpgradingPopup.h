#pragma once

#include "engine/tween/Tween.h"
#include "ui/menus/UIMenu.h"

namespace Engine {
class CanvasGroup;
class Image;
class TextLabel;
} // namespace Engine

namespace Vantreel {

class InventoryItem;
class LocalizeTextAssigner;
class SafeCoroutine;
class StateTransitionEffect;
class UIList;

/// A card that has just been upgraded, and the cards that the upgrade took.
struct GachaItemUpgradingPopupModel {
    /// Already at its new level.
    Shared<InventoryItem> Item{};
    int previousCardAmountNeeded = 0;
};

/// Counts the cards that an upgrade spent down to zero, then reveals the card's new level and the stats that grew.
class GachaItemUpgradingPopup final : public UIMenu<GachaItemUpgradingPopup, GachaItemUpgradingPopupModel> {
    REFLECTED(GachaItemUpgradingPopup, UIMenu<GachaItemUpgradingPopup, GachaItemUpgradingPopupModel>);

public:
    using Model = GachaItemUpgradingPopupModel;

    /// Seconds of the count-down.
    static constexpr float kUpgradingAnimDurationInSec = 2.0f;

    Ref<LocalizeTextAssigner> ItemHeader;
    /// Takes the level.
    Ref<LocalizeTextAssigner> ItemLevel;
    std::vector<Ref<Image>> ItemIcon;
    Ref<Image> RarityImage;
    /// Tinted like the rarity frame.
    std::vector<Ref<Image>> ColorizeWithRarityColor;
    Ref<Image> ProgressFillImage;
    Ref<LocalizeTextAssigner> ProgressText;
    Ref<UIList> StatsBasicList;
    Ref<StateTransitionEffect> MeterEffect;
    Ref<StateTransitionEffect> ItemCardGlowSparklingEffect;
    /// Fade in during the count-down.
    std::vector<Ref<CanvasGroup>> IncreasingGlowObjects;
    std::vector<Ref<SceneObject>> Activate_UpgradedEffectObjects;
    std::vector<Ref<SceneObject>> Deactivate_UpgradedEffectObjects;
    Ref<RectTransform> CardItem;
    /// Its size is the card's size at rest.
    Ref<RectTransform> TweenTargetCardItem;

    float AnimatedCardValue() const { return _AnimatedCardValue; }
    /// The new level and the grown stats are shown.
    bool IsRevealed() const { return _IsRevealed; }

private:
    void WhenCreated() override;
    void OnShowing(const Model& model) override;
    using UIMenu::OnShowing;
    void OnHiding() override;
    void OnHidden() override;

    void UpdateUI();
    Routine UpgradingAnimation();
    void ShowCount(int count);
    void Reveal();
    void ShowCardsLeft();
    void FillStats();
    void EndEffects();
    Vector2 RestSize() const;

    Ref<TextLabel> _ItemLevelLabel;
    float _AnimatedCardValue = 0.0f;
    Tween _PulsatingSequence;
    Shared<SafeCoroutine> _Animation;
    bool _IsRevealed = false;
};

} // namespace Vantreel
