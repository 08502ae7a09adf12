/*
 * Holds the references, state and hooks that two card screens inherit, each passing its own class
 * as the template argument. The item comes in with the model given to OnShowing, and the three
 * registered handlers take the clicks. The method bodies are in a source file that instantiates
 * the template for those two classes, so a further screen has to be added there as well.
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

// Used here only through Shared and Ref, so a declaration is enough.
class InventoryItem;
class UIList;

/// The card that a card screen shows.
struct GachaItemScreenModel {
    // Empty in a default model.
    Shared<InventoryItem> Item{};

    // Has to be spelled out, because the constructor below suppresses the implicit one.
    GachaItemScreenModel() = default;
    // Explicit, so that an item doesn't silently turn into a model. The reference is taken by
    // value and moved, which spares a second copy.
    explicit GachaItemScreenModel(Shared<InventoryItem> item) : Item(std::move(item)) {}
};

/// What the two card screens share, whatever their class.
class GachaItemScreenParts {
public:
    // Kept outside the template so that both screens share one type; inside, each instantiation
    // would have its own. Counting on from -1 makes Unlocked 0 and MaxLevel 1.
    ENUM(EItemState, None = -1, Unlocked, MaxLevel);
};

/// One gacha card in full: its rendered model, name, level, rarity, description, stats, pros and cons, the cards owned
/// against those needed, and the upgrade with cards and coins.
template <class T>
class GachaItemBaseScreen : public PlayerProfileSensitiveMenu<T, GachaItemScreenModel>, public GachaItemScreenParts {
    // Fields and handlers are registered under the names written here, so renaming one, odd
    // spelling or not, also changes the name that content has to use.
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
    std::vector<Ref<SceneObject>> UpgradeNowObjects;
    Ref<LocalizeTextAssigner> ItemHeader;
    /// Takes the level.
    Ref<LocalizeTextAssigner> ItemLevel;
    Ref<TextLabel> RarityText;
    Ref<RawImage> R2TImage;
    Ref<Image> ProgressFillImage;
    Ref<LocalizeTextAssigner> ProgressText;
    Ref<SceneObject> _Description;
    Ref<LocalizeTextAssigner> DescriptionText;
    Ref<SceneObject> _SpecialStats;
    Ref<UIList> _SpecialStatsList;
    Ref<UIList> StatsBasicList;
    Ref<UIList> ProsConsList;
    Ref<SceneObject> Stats;
    Ref<SceneObject> ProsCons;
    // Names the asset rather than holding it, so it must be loaded before it can play.
    WeakAssetReference UpgradingSound;
    Ref<UIButton> ARButton;
    Ref<SceneObject> _SpeakerElement;
    Ref<SceneObject> _SpeakerIconOn;
    Ref<Image> _BackgroundImage;
    // This one is registered for content; ShownState reads the separate _ItemState below.
    ActivityStateProperty<EItemState> ItemState;

    void UpgradeButtonClicked();
    void ARButtonClicked();
    void ToogleHeroBioVoiceOver();

    EItemState ShownState() const { return _ItemState.State(); }

protected:
    void WhenCreated() override;
    void OnHiding() override;
    // Overriding one overload hides the base's others, so the using line after it brings them
    // back.
    void OnShowing(const Model& model) override;
    using Super::OnShowing;
    void OnPlayerStateChangedEvent(const PlayerStateChangedEvent& eventData) override;
    // Virtual but not pure, so a screen can extend it and still call this version.
    virtual void UpdateUI();

    void OnUpgraded(int previousCardAmountNeeded);
    void StopVoiceOver();

    bool _IsVoiceOverPlaying = false;
    ActivityState<EItemState> _ItemState;
    // LoadArgs is nested in MenuCharacter and can't be declared ahead, hence the full include.
    Shared<MenuCharacter::LoadArgs> _Load;
    bool _CloseAfterRequest = false;
    SoundHandle _HeroVoiceOver;
};

} // namespace Vantreel
