#pragma once

#include "framework/audio/SoundHandle.h"
#include "framework/content/WeakAssetReference.h"
#include "framework/statemachines/ActivityState.h"
#include "metagame/items/ItemTypes.h"
#include "ui/loadout/MenuCharacter.h"
#include "ui/menus/UIMenu.h"
#include "ui/shop/rewards/GameItemRewardUIModel.h"

namespace Engine {
class RawImage;
}

namespace Vantreel {

class AnimatorWrapper;
class AudioMusicEmitter;
class BaseGameItem;
class LocalizeTextAsset;
class LocalizeTextAssigner;
class ResourceBarSpawner;
class StateTransitionEffect;
class StateTransitionHandler;
class StateTransitionsCollection;

/// The pages of the rewards menu.
struct RewardsModel {
    std::optional<int> KilledZombies{};
    /// Puts the victory page first.
    std::optional<int> SurvivorsRescued{};
    std::vector<GameItemRewardUIModel> Rewards{};
    /// The first page is the purchase page.
    bool IsPurchased = false;
    /// The menu's music-silencing emitter is on while it shows.
    bool NeedSilence = false;
    /// Runs instead of closing the menu once the last page is passed.
    Callback<void()> ClosingAction{};

    RewardsModel() = default;
    RewardsModel(const std::vector<GameItemReward>& rewards, std::optional<int> killedZombies,
                 std::optional<int> survivorsRescued, Callback<void()> closingAction = {});
    /// An unlock page per item.
    explicit RewardsModel(const std::vector<Shared<BaseGameItem>>& items);
    explicit RewardsModel(const BaseGameItem& item);
    RewardsModel(std::vector<GameItemRewardUIModel> rewards, Callback<void()> closingAction);
};

/// Presents rewards one page at a time, each with its 3D model, a title and an info line; currencies out of a box pop
/// out of a crate one by one and fly to the resource bar.
class RewardsMenu final : public UIMenu<RewardsMenu, RewardsModel> {
    REFLECTED(RewardsMenu, UIMenu<RewardsMenu, RewardsModel>);

public:
    using Model = RewardsModel;

    ENUM(UIStates, VictoryScreen, LootRewardScreen, HeroUnlockScreen, UnlockRewardScreen, PurchasedScreen,
         SurvivorScreen, BoxRewards, Closing);
    ENUM(EIsUpgradable, None = -1, Upgradable, NonUpgradable);
    ENUM(EBoxState, None = -1, Opening, Opened, Closing, Closed);

    /// The state of one showing.
    struct RewardsMenuData {
        int RewardPage = 0;
        std::vector<GameItemRewardUIModel> NormalRewards;
        Shared<MenuCharacter::LoadArgs> HeroLoad;
        Shared<MenuCharacter::LoadArgs> DeafultLoadingArgs;
        Shared<MenuCharacter::LoadArgs> SecondaryLoadingArgs;
        Ref<AnimatorWrapper> MenuCharacterAnimator;
        /// A currency is flying out of the crate.
        bool Collecting = false;
        /// The revive pop-up was up when the menu opened.
        bool Pause = false;

        static RewardsMenuData CreateData() { return {}; }
    };

    WeakAssetReference SurvivorMenu;
    WeakAssetReference CrateMenu;
    Ref<LocalizeTextAsset> UnlockTitle;
    Ref<LocalizeTextAsset> LevelUnlockTitle;
    Ref<LocalizeTextAsset> ResearchedTitle;
    Ref<LocalizeTextAsset> LevelResearchedTitle;
    ActivityStateProperty<UIStates> State;
    ActivityStateProperty<EIsUpgradable> UpgradableState;
    Ref<AudioMusicEmitter> SilenceMusicEmitter;
    Ref<LocalizeTextAssigner> VictoryText;
    std::vector<Ref<LocalizeTextAssigner>> InfoText;
    std::vector<Ref<LocalizeTextAssigner>> TitleText;
    Ref<LocalizeTextAssigner> UnlockRewardScreenTitle;
    std::vector<Ref<RectTransform>> TweenRoot;
    Ref<RawImage> R2TSurvivorsRawImage;
    Ref<RawImage> R2TCrateRawImage;
    Ref<RawImage> R2TSecondaryRawImage;
    Ref<RawImage> R2TCharacterRawImage;
    Ref<RawImage> R2TPolaroidRawImage;
    Ref<StateTransitionsCollection> PolaroidShotEffect;
    Ref<StateTransitionHandler> GemsBuyEffect;
    Ref<Vantreel::ResourceBarSpawner> ResourceBarSpawner;
    Ref<StateTransitionEffect> ResourceCrateOpen;
    Ref<StateTransitionEffect> ResourceCrateGlow;
    Ref<StateTransitionEffect> ResourceCrateOnTap;

    /// Shows the items whose finished upgrade the player has not seen; `None` takes every type.
    static void CollectAllUncollectedUpgrades(EItemType typeFilter);

    /// Turns the page; also the back key.
    void NextClicked();
    GameItemRewardUIModel CurrentReward() const;
    bool IsCurrentRewardCurrency() const;
    bool IsCurrentRewardSurvivor() const;
    int RewardPageCount() const;
    UIStates GetState() const { return _State.State(); }
    EBoxState BoxState() const { return _BoxState; }
    const RewardsMenuData& Data() const { return _Data; }

private:
    void WhenCreated() override;
    void WhenUpdated() override;
    void OnShown() override;
    void OnHiding() override;
    void OnBackBtnClicked(const ApplicationUtils::BackKeyPressedEvent& event) override;
    void OnShowing(const RewardsModel& model) override;
    using UIMenu::OnShowing;

    UIStates PageStateOfCurrent() const;
    void SetDataForScreen();
    void SetUnlockTitle();
    void ReleaseModels();
    void SpawnItemModel(Shared<MenuCharacter::LoadArgs>& slot, Ref<RawImage> image, const GameItemRewardUIModel& reward,
                        int variation);
    void SpawnModel(Shared<MenuCharacter::LoadArgs>& slot, Ref<RawImage> image, const WeakAssetReference& path,
                    int variation);
    void PlayShotEffect();
    void Collect();
    void RunClosingStep();
    Routine CrateOpening();
    Routine BoxReward();
    Routine CrateClosing();

    ActivityState<UIStates> _State;
    ActivityState<EIsUpgradable> _UpgradableState;
    EBoxState _BoxState = EBoxState::None;
    RewardsMenuData _Data;
    SoundHandle _CrateOpenSound;
    bool _ClosesWhenShown = false;
};

} // namespace Vantreel
