#pragma once

#include "framework/statemachines/ActivityState.h"
#include "metagame/items/GameItemConfigIdentifier.h"
#include "ui/currency/ResourceBar.h"
#include "ui/menus/PlayerProfileSensitiveMenu.h"

namespace Engine {
class TextLabel;
} // namespace Engine

namespace Vantreel {

class AvailableCompanions;
class BaseGameItemConfig;
class GameItems3DCarouselView;
class IslandHorde;
class LocalizeTextAsset;
class LocalizeTextAssigner;
class PlayerHeroSetup;
class RimLight;
class UIButton;
struct HordeItemModel;

/// The last screen before a fight, where the player settles the hero, weapon, consumables and companion, sees the
/// threats of the horde and the power ratings, and starts.
class LoadoutSelectionMainMenu final : public PlayerProfileSensitiveMenu<LoadoutSelectionMainMenu> {
    REFLECTED(LoadoutSelectionMainMenu, PlayerProfileSensitiveMenu<LoadoutSelectionMainMenu>);

public:
    /// Which objects are shown for an ordinary fight and for a side mission.
    ENUM(EMissionType, Default, SideMission);

    Color _LoadoutMatchingPowerColor = Color::White;
    Color _LoadoutOverPowerColor = Color::Green;
    Color _LoadoutUnderPowerColor = Color::Red;
    Ref<SceneObject> _RecommendedPowerGrp;
    Ref<LocalizeTextAsset> _TooltipRecommendedPowerTitle;
    Ref<LocalizeTextAsset> _TooltipRecommendedPowerDesc;
    Ref<SceneObject> _LoadoutPowerGrp;
    Ref<LocalizeTextAsset> _TooltipLoadoutPowerTitle;
    Ref<LocalizeTextAsset> _TooltipLoadoutPowerDesc;
    Ref<UIButton> _NextButton;
    Ref<LocalizeTextAssigner> _HeroName;
    Ref<TextLabel> _HeroLevelAndRarity;
    Ref<GameItems3DCarouselView> _GameItems3DView;
    /// May be empty.
    Ref<RimLight> _RimLight;
    Ref<TextLabel> _LoadoutPowerAmount;
    /// The strengths of hero and weapon.
    Ref<UIList> _DamageTypeList;
    Ref<UIButton> _HeroBtn;
    Ref<UIButton> _WeaponBtn;
    Ref<UIButton> _Consumable1Btn;
    Ref<UIButton> _Consumable1BuyBtn;
    Ref<UIButton> _Consumable2Btn;
    Ref<UIButton> _Consumable2BuyBtn;
    Ref<UIButton> _CompanionBtn;
    Ref<UIButton> _CompanionUnlockBtn;
    Ref<TextLabel> _RecommendedPowerAmount;
    Ref<UIList> _WeaknessList;
    Ref<SceneObject> _MutationPanel;
    Ref<UIList> _MutationList;
    Ref<UIList> _EnemyList;
    ActivityStateProperty<EMissionType> State;

    /// Fills the whole screen from a hero setup, which it then edits in place. A null setup is ignored.
    void SetData(Shared<PlayerHeroSetup> heroSetup);
    /// Asks the server for the companions on offer and picks one that is ready.
    void PreSelectCompanion();

    void OnChangeHeroButtonPressed();
    void OnChangeWeaponButtonPressed();
    void OnChangeConsumable1ButtonPressed();
    void OnChangeConsumable2ButtonPressed();
    void OnChangeCompanionButtonPressed();
    void OnBuyConsumable1ButtonPressed();
    void OnBuyConsumable2ButtonPressed();
    void OnUnlockCompanionButtonPressed();
    /// Saves the hero setup and starts the fight.
    void OnNextButtonPressed();
    void OnBackButtonClicked();
    void OnShowTooltipRecommendedPower();
    void OnShowTooltipLoadoutPower();

    /// Sends the hero setup, whether or not it changed; true.
    bool SaveIfDirty(Callback<void()> onSuccess, Callback<void()> onError);
    /// Books the start of the fight with the server, by the kind of fight.
    void RequestHordeAttack();
    /// Closes all menus and switches the level to the fight.
    void StartAction();

    /// Also closes the carousel.
    void Close() override;

    /// The setup on display: the profile's own.
    const Shared<PlayerHeroSetup>& HeroSetup() const { return _HeroSetup; }

private:
    void WhenCreated() override;
    void WhenUpdated() override;
    void OnShowing() override;
    void OnHidden() override;
    void OnBackBtnClicked(const ApplicationUtils::BackKeyPressedEvent& event) override;
    /// Changes of the player's state do not refresh this screen: it refreshes through `SetData`.
    void OnPlayerStateChangedEvent(const PlayerStateChangedEvent& eventData) override;
    /// The menu hands no list to the unloading of assets.
    Ref<UIList> GetItemList() override { return {}; }

    void OnClosePressed();
    void OnShowTooltip(Ref<LocalizeTextAsset> title, Ref<LocalizeTextAsset> description, Ref<SceneObject> anchor);

    void SetHero();
    void SetWeapon();
    void SetItemButton(Ref<UIButton> button, const GameItemConfigIdentifier& configId, int level) const;
    void SetConsumabableButton(Ref<UIButton> button, Ref<UIButton> buyButton, int slot);
    void SetCompanionButton(Ref<UIButton> button, Ref<UIButton> unlockButton,
                            const GameItemConfigIdentifier& companionConfigId);
    void SetStrengths();
    void SetWeaknesses();
    void SetPowerRatings();
    void SetMutations();
    void SetEnemies();
    std::string CompanionIdForServer() const;
    void OnAvailableCompanions(const Vantreel::AvailableCompanions& companions);

    void TryPurchaseConsumable();
    void PurchaseConsumable(int gems);
    void UpdateBusyStates();

    ActivityState<EMissionType> _State;
    Shared<IslandHorde> _IslandHorde;
    Shared<PlayerHeroSetup> _HeroSetup;
    GameItemConfigIdentifier _LastRequestedItem;
    /// Set while a refresh comes from a companion answer, which must not start another request.
    bool _RefreshingFromAnswer = false;
    /// The carousel's list, which the carousel borrows.
    Shared<std::vector<Ref<BaseGameItemConfig>>> _CarouselItems;
    /// What the currency bar showed when the screen opened: the build phase's choice, which a screen shown over this
    /// one (the shop) may have narrowed.
    ResourceBarResources _BarResources = ResourceBarResources::None;
};

} // namespace Vantreel
