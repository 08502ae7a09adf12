#pragma once

#include "engine/tween/Tween.h"
#include "framework/audio/SoundHandle.h"
#include "framework/content/WeakAssetReference.h"
#include "framework/statemachines/ActivityState.h"
#include "metagame/items/GameItemReward.h"
#include "ui/loadout/MenuCharacter.h"
#include "ui/menus/UIMenu.h"

namespace Engine {
class CanvasGroup;
class Image;
class RawImage;
class TextLabel;
} // namespace Engine

namespace Vantreel {

class AnimatorWrapper;
class BaseGameItemConfig;
class InventoryItem;
class LocalizeTextAssigner;
class StateTransitionEffect;
class UIList;

/// A box and what came out of it. Building one freezes the coins that the resource bar shows at the amount before
/// the box, so build it before the box screen is shown.
struct OpenBoxScreenModel {
    Ref<BaseGameItemConfig> BoxConfig{};
    /// In the server's order.
    std::vector<GameItemReward> Rewards{};

    OpenBoxScreenModel() = default;
    OpenBoxScreenModel(Ref<BaseGameItemConfig> openedBoxConfig, std::vector<GameItemReward> rewards);
};

/// Opens a box before the player's eyes and reveals its rewards one page per tap, then lists them all.
class OpenBoxScreen final : public UIMenu<OpenBoxScreen, OpenBoxScreenModel> {
    REFLECTED(OpenBoxScreen, UIMenu<OpenBoxScreen, OpenBoxScreenModel>);

public:
    using Model = OpenBoxScreenModel;

    ENUM(EScreenState, Start, Opening, ContentOverview, Closed);
    ENUM(EBoxState, None = -1, Opening, Opened, Closing, Closed);

    /// The length of a page's count-up.
    static constexpr float kProgressBarAnimDurationInSec = 0.5f;

    /// The state of one showing.
    struct OpenBoxScreenData {
        int RewardPage = 0;
        /// The rewards that have a config, in order.
        std::vector<GameItemReward> Rewards;
        Shared<MenuCharacter::LoadArgs> DeafultLoadingArgs;
        Shared<MenuCharacter::LoadArgs> SecondaryLoadingArgs;
        Ref<AnimatorWrapper> MenuCharacterAnimator;

        static OpenBoxScreenData CreateData() { return {}; }
    };

    WeakAssetReference MenuCharacter_Box;
    ActivityStateProperty<EScreenState> State;
    std::vector<Ref<StateTransitionEffect>> CardItemEffects;
    Ref<UIList> ContentOverviewList;
    /// Holds the card of the current page.
    Ref<UIList> OpeningItemList;
    Ref<LocalizeTextAssigner> OpeningItemName;
    Ref<TextLabel> OpeningItemRarity;
    Ref<LocalizeTextAssigner> OpeningItemProgressText;
    Ref<Image> OpeningItemProgressFillImage;
    Ref<Image> OpeningItemCardIcon;
    Ref<Image> OpeningItemResourceIcon;
    Ref<LocalizeTextAssigner> GachaBoxName;
    /// How many rewards are still in the box.
    Ref<LocalizeTextAssigner> CardAmountText;
    Ref<SceneObject> SlotsLeftAnchor;
    Ref<RawImage> R2TCrateRawImage;
    Ref<RawImage> R2TSecondaryRawImage;
    /// Shown on a compensation page.
    Ref<SceneObject> MaxAmountReached;
    Ref<StateTransitionEffect> ResourceCrateOpen;
    Ref<StateTransitionEffect> ResourceCrateGlow;
    Ref<StateTransitionEffect> ResourceCrateOnTap;
    Ref<RectTransform> GachaBoxObjects;
    Ref<RectTransform> ItemInfo;
    Ref<RectTransform> TweenTargetItemInfo;
    Ref<RectTransform> TweenTargetBoxBig;
    Ref<RectTransform> TweenTargetBoxSmall;
    Ref<RectTransform> TweenTargetOpeningItemFlip;
    Ref<RectTransform> TweenTargetOpeningItemEndState;

    /// Called once when the screen hides, then cleared.
    Callback<void()> OnCloseCallback;

    /// The tap; also the back key.
    void NextClicked();
    EScreenState GetState() const { return _State.State(); }
    /// So that a `Closed` left from an earlier showing does not count.
    EScreenState ResetState();

    GameItemReward CurrentReward() const;
    int RewardPageCount() const { return static_cast<int>(_Data.Rewards.size()); }
    int RewardsLeft() const { return RewardPageCount() - _Data.RewardPage - 1; }
    EBoxState BoxState() const { return _BoxState; }
    const OpenBoxScreenData& Data() const { return _Data; }

private:
    /// What a page counts up.
    ENUM(EPageKind, None, Card, Amount, Level);

    /// The figures of the current page's count-up.
    struct PageProgress {
        EPageKind Kind = EPageKind::None;
        Shared<InventoryItem> Item;
        float Target = 0;
        float Shown = 0;
        float Needed = -1;
        bool HasUpgrade = false;
    };

    void WhenCreated() override;
    void WhenUpdated() override;
    void OnHiding() override;
    void OnHidden() override;
    void OnBackBtnClicked(const ApplicationUtils::BackKeyPressedEvent& event) override;
    void OnShowing(const Model& model) override;
    using UIMenu::OnShowing;

    void ReleasePreviews();
    void ShowContentOverview();
    void PlaySoundForItem(const BaseGameItemConfig& config) const;
    void StartPageProgress(const GameItemReward& reward, const Shared<InventoryItem>& item, bool isCompensation);
    void StartCompensationProgress(const GameItemReward& reward);
    void DrawProgress();
    Tween BuildPageSequence(bool needsCelebrate, bool isCompensation, Shared<InventoryItem> item);
    Routine OpeningRoutine();
    Routine ShowBoxReward();
    Routine ClosingRoutine();

    EBoxState _BoxState = EBoxState::None;
    ActivityState<EScreenState> _State;
    OpenBoxScreenData _Data;
    Ref<RectTransform> _OpeningItemTrans;
    Ref<CanvasGroup> _ItemInfoCanvasGroup;
    /// Unscaled real time from which a tap closes the overview.
    float contentOverviewTimer = -1;
    SoundHandle _CrateOpenSound;
    Tween _OpeningSequence;
    PageProgress _Progress;
};

} // namespace Vantreel
