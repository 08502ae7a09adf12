/*
 * Declares the view of a single gacha card as a template over the concrete screen class, which the
 * menu base also takes. The public widgets are reflected fields, and a refresh skips text, list
 * and button widgets that are unset. The protected members carry what lasts between calls: the
 * shown state, the preview's load arguments, the voice-over and whether a finished upgrade closes
 * the screen.
 */
#pragma once

#include "engine/ui/Image.h"
#include "engine/ui/TextLabel.h"
#include "framework/audio/SoundHandle.h"
#include "framework/content/WeakAssetReference.h"
#include "framework/statemachines/ActivityState.h"
#include "ui/loadout/MenuCharacter.h"
#include "ui/menus/LocalizeTextAssigner.h"
#include "ui/menus/PlayerProfileSensitiveMenu.h"
#include "ui/menus/UIButton.h"

namespace Vantreel {

class BaseGameItemConfig;
class InventoryItem;
class UIList;
struct RequestBusyChangedSignal;

/// The card that a card screen shows.
struct GachaItemScreenModel {
    // May be null, in which case the screen skips its refresh and ignores clicks on the upgrade.
    Shared<InventoryItem> Item{};

    GachaItemScreenModel() = default;
    explicit GachaItemScreenModel(Shared<InventoryItem> item) : Item(std::move(item)) {}
};

/// What the two card screens share, whatever their class.
class GachaItemScreenParts {
public:
    // UpdateUI sets Unlocked or MaxLevel; None lies outside them at -1.
    ENUM(EItemState, None = -1, Unlocked, MaxLevel);

    /// The voice-over of the hero's biography, or the empty reference for an item that is no playable hero.
    static WeakAssetReference GetHeroAudioCue(Ref<const BaseGameItemConfig> config);
};

/// One gacha card in full: its rendered model, name, level, rarity, description, stats, pros and cons, the cards owned
/// against those needed, and the upgrade with cards and coins.
template <class T>
class GachaItemBaseScreen : public PlayerProfileSensitiveMenu<T, GachaItemScreenModel>, public GachaItemScreenParts {
    REFLECTED_TEMPLATE(GachaItemBaseScreen, PlayerProfileSensitiveMenu<T, GachaItemScreenModel>) {
        type.FIELD(UpgradeButton)
            .FIELD(UpgradeNowObjects)
            .FIELD(ItemHeader)
            .FIELD(ItemLevel)
            .FIELD(RarityText)
            .FIELD(R2TImage)
            .FIELD(ProgressFillImage)
            .FIELD(ProgressText)
            .FIELD(_Description)
            .FIELD(DescriptionText)
            .FIELD(_SpecialStats)
            .FIELD(_SpecialStatsList)
            .FIELD(StatsBasicList)
            .FIELD(ProsConsList)
            .FIELD(Stats)
            .FIELD(ProsCons)
            .FIELD(UpgradingSound)
            .FIELD(ARButton)
            .FIELD(_SpeakerElement)
            .FIELD(_SpeakerIconOn)
            .FIELD(_BackgroundImage)
            .FIELD(ItemState)
            .HANDLER(UpgradeButtonClicked)
            .HANDLER(ARButtonClicked)
            .HANDLER(ToogleHeroBioVoiceOver);
    }

public:
    using Model = GachaItemScreenModel;

    /// Its cost list shows the coins of the upgrade.
    Ref<UIButton> UpgradeButton;
    // Active only while a further level exists and its costs are available.
    std::vector<Ref<SceneObject>> UpgradeNowObjects;
    Ref<LocalizeTextAssigner> ItemHeader;
    /// Takes the level.
    Ref<LocalizeTextAssigner> ItemLevel;
    Ref<TextLabel> RarityText;
    Ref<RawImage> R2TImage;
    // Filled by cards owned over cards needed, and coloured by whether the upgrade is possible.
    Ref<Image> ProgressFillImage;
    Ref<LocalizeTextAssigner> ProgressText;
    // Hidden while the item has special stats to list.
    Ref<SceneObject> _Description;
    Ref<LocalizeTextAssigner> DescriptionText;
    Ref<SceneObject> _SpecialStats;
    Ref<UIList> _SpecialStatsList;
    Ref<UIList> StatsBasicList;
    Ref<UIList> ProsConsList;
    // Hidden when the item has no basic stats, as ProsCons is without entries.
    Ref<SceneObject> Stats;
    Ref<SceneObject> ProsCons;
    WeakAssetReference UpgradingSound;
    Ref<UIButton> ARButton;
    // Active for heroes only.
    Ref<SceneObject> _SpeakerElement;
    Ref<SceneObject> _SpeakerIconOn;
    Ref<Image> _BackgroundImage;
    // The source from which WhenCreated builds `_ItemState`; later changes go through that member.
    ActivityStateProperty<EItemState> ItemState;

    void UpgradeButtonClicked();
    void ARButtonClicked();
    void ToogleHeroBioVoiceOver();

    EItemState ShownState() const { return _ItemState.State(); }
    const Shared<InventoryItem>& Item() const { return this->_Model.Item; }
    bool IsVoiceOverPlaying() const { return _IsVoiceOverPlaying; }

protected:
    void WhenCreated() override;
    void WhenDestroyed() override;
    void WhenUpdated() override;
    void OnHiding() override;
    void OnShowing(const Model& model) override;
    using Super::OnShowing;
    void OnPlayerStateChangedEvent(const PlayerStateChangedEvent& eventData) override;
    // Runs on showing and on each player state event, so an override must bear repeated calls. The
    // base version returns early without an item or its config.
    virtual void UpdateUI();

    void ShowRender2TexturePreview(const InventoryItem& item);
    void FillItemStatsList(const InventoryItem& item);
    void UpdateProsConsUI(const BaseGameItemConfig& config);
    void BusyChanged(const RequestBusyChangedSignal& signal);
    void StartUpgrade(int spendPremiumAmountMax);
    // Takes the amount from before the upgrade, which can't be worked out from the upgraded item.
    void OnUpgraded(int previousCardAmountNeeded);
    void StopVoiceOver();

    // Follows the speaker icon. WhenUpdated clears it once the sound has run out.
    bool _IsVoiceOverPlaying = false;
    ActivityState<EItemState> _ItemState;
    // Belongs to the current preview. ARButtonClicked changes it briefly and restores it.
    Shared<MenuCharacter::LoadArgs> _Load;
    // Set when an upgrade starts and cleared on showing, so only the showing that asked for the
    // upgrade is closed by it.
    bool _CloseAfterRequest = false;
    SoundHandle _HeroVoiceOver;
};

} // namespace Vantreel
