/*
 * Draws gacha cards as list elements: a full one for found and locked cards, and a preview with
 * only a picture and an unlock level. SetModel stores the model and picks the state. A found card
 * goes on through ShowFound to ShowProgress and, if it can be upgraded, to BounceArrow. Taps lead
 * to the item info screen or to a tooltip on the canvas of the card overview. Levels and card
 * counts come from the model, while the tooltip's name and the new mark are looked up in the
 * player's profile.
 */
#include "ui/shop/cards/GachaItemCardElement.h"

#include "app/config/GlobalLocalizationConfigs.h"
#include "engine/tween/Tweens.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "framework/core/Dbg.h"
#include "framework/localization/LocalizeTextAsset.h"
#include "framework/util/TextUtils.h"
#include "metagame/items/BaseGameItemConfig.h"
#include "metagame/items/InventoryItem.h"
#include "metagame/profile/PlayerProfile.h"
#include "ui/menus/GlobalUIConfig.h"
#include "ui/menus/LocalizeTextAssigner.h"
#include "ui/menus/UIButtonBase.h"
#include "ui/shop/cards/GachaCardOverview.h"
#include "ui/shop/cards/GachaCardTooltip.h"
#include "ui/shop/cards/GachaItemInfoScreen.h"

namespace Vantreel {

REFLECT(GachaItemCardElement, type) {
    type.FIELD(ActiveState)
        .FIELD(IconPortrait)
        .FIELD(IconItem)
        .FIELD(RarityImage)
        .FIELD(UpgradeBar)
        .FIELD(GlintAnimation)
        .FIELD(UpgradeArrow)
        .FIELD(TweenTargetArrow)
        .FIELD(CardLevel)
        .FIELD(CardRatio)
        .FIELD(NewIndicator)
        .FIELD(IconItemLocked)
        .FIELD(UnlockIsland)
        .FIELD(UnlockToolTip)
        .FIELD(_UpgradeButton)
        .HANDLER(ShowCardUpgradeInfoScreen)
        .HANDLER(EXTERN_OnTriggerTooltip);
}

REFLECT(GachaItemCardPreviewElement, type) {
    type.FIELD(ItemIcon).FIELD(UnlockIsland).FIELD(UnlockToolTip).HANDLER(EXTERN_OnTriggerTooltip);
}

namespace {

/// Pixels of the arrow's hop, and its seconds.
constexpr float ArrowJumpHeight = 10.0f;
constexpr float ArrowJumpSeconds = 0.4f;
// The pause after each hop; together with the jump one loop lasts 0.55 seconds.
constexpr float ArrowRestSeconds = 0.15f;

void ShowPart(const Ref<SceneObject>& object, bool active) {
    if (object) {
        object->SetActive(active);
    }
}

void ShowPart(const Ref<Image>& image, bool active) {
    if (image) {
        image->GetSceneObject().SetActive(active);
    }
}

// Gives 0 without a picture or its rectangle, and the tooltip is then not raised above the card's
// position.
float PictureHeight(const Ref<Image>& picture) {
    const Ref<RectTransform> rect = picture ? picture->GetComponent<RectTransform>() : nullptr;
    return rect ? rect->GetRect().height : 0.0f;
}

// Null while there is no overview; GachaCardTooltip::Show then returns without showing anything.
Ref<Canvas> OverviewCanvas() {
    const Ref<GachaCardOverview> overview = GachaCardOverview::Instance();
    return overview ? overview->GetCanvas() : nullptr;
}

/// The name of the player's item of that config, as the card tooltips title it.
std::string OwnedName(const Ref<BaseGameItemConfig>& config) {
    if (!config) {
        return {};
    }
    // A card that the player doesn't have yet takes its name from the config.
    const Shared<InventoryItem> item = PlayerProfile::Client().FindInventoryItem(config->ConfigId);
    return item ? item->Name() : config->GetName();
}

void ShowCardTooltip(Component& card, const GachaItemCardModel& model, const Ref<LocalizeTextAsset>& unlockText,
                     const Ref<Image>& picture) {
    GachaCardTooltip::Show(OverviewCanvas(), card, PictureHeight(picture), OwnedName(model.ItemConfig),
                           Localize(unlockText, ToText(model.CardUnlockLevel)));
}

} // namespace

// Takes a zero-based unlock index and stores the level as players read it: index 4 becomes level
// 5. A null config is accepted and leaves the sprite null.
GachaItemCardModel::GachaItemCardModel(Ref<BaseGameItemConfig> config, int level, bool isMaxLevel, int cardAmount,
                                       int cardAmountNeeded, int levelIndex, bool isCardLocked)
    : Sprite(config ? config->GetIconOrDefault() : nullptr),
      ItemConfig(config),
      CardLevel(level),
      IsMaxCardLevel(isMaxLevel),
      CardAmountCurrent(cardAmount),
      CardAmountUpgrade(cardAmountNeeded),
      CardUnlockLevel(levelIndex + 1),
      IsCardLocked(isCardLocked) {}

// The maximum level is tested first, because card counts no longer matter there. Below it only the
// cards decide, not the coins: 50 of 50 gives the colour for possible, 49 of 50 the other.
Color GachaCardBarColor(bool isMaxLevel, int cardAmount, int cardAmountNeeded) {
    const GlobalUIConfig& ui = *GlobalUIConfig::Instance();
    if (isMaxLevel) {
        return ui.GachaFillColorMaxed;
    }
    return cardAmount >= cardAmountNeeded ? ui.GachaFillColorUpgradePossible : ui.GachaFillColorUpgradeNotPossible;
}

void GachaItemCardElement::WhenCreated() {
    Super::WhenCreated();
    Init();
}

// Both WhenCreated and SetModel call this, and whichever comes first builds the state. The early
// return matters: a later WhenCreated would otherwise put a card already shown as found back to
// Locked.
void GachaItemCardElement::Init() {
    // A list may give an element its model before the element's own creation step has run.
    if (_ActiveState) {
        return;
    }
    if (!_UpgradeButton) {
        Dbg::Warning("GachaItemCardElement: Could not find upgrade button.");
    }
    _ActiveState = ActivityState<CardStates>(ActiveState);
    _ActiveState.SetState(CardStates::Locked);
}

// Gives the Invalid identifier while the element has no config.
GameItemConfigIdentifier GachaItemCardElement::ItemConfigId() const {
    return _Model.ItemConfig ? _Model.ItemConfig->ConfigId : GameItemConfigIdentifier::Invalid;
}

void GachaItemCardElement::SetInteractable(bool isInteractable) {
    if (_UpgradeButton) {
        _UpgradeButton->SetInteractable(isInteractable);
    }
}

void GachaItemCardElement::SetModel(const Model& model) {
    Init();
    _Model = model;
    _ActiveState.SetState(model.IsCardLocked ? CardStates::Locked : CardStates::Found);
    if (model.IsCardLocked) {
        if (IconItemLocked) {
            IconItemLocked->SetSprite(model.Sprite);
        }
        if (UnlockIsland) {
            UnlockIsland->SetDefaultLocaWithArgs({ToText(model.CardUnlockLevel)});
        }
        // A locked card ends here, so its level, bar and arrow widgets are not touched.
        return;
    }
    ShowFound();
}

void GachaItemCardElement::ShowFound() {
    const Ref<BaseGameItemConfig> config = _Model.ItemConfig;
    const Shared<InventoryItem> item = config ? PlayerProfile::Client().FindInventoryItem(config->ConfigId) : nullptr;
    // The mark needs an item that is owned, unlocked, unconfirmed and still at level 1, so
    // reaching level 2 ends it in any case.
    ShowPart(NewIndicator, item && !item->IsLocked() && item->Level == 1 && item->IsUnconfirmedItem());

    const bool isHero = config && config->Type == EItemType::Hero;
    // Heroes use the portrait and other items the item picture. The unused image is switched off,
    // since the element may have shown the other kind before.
    const Ref<Image> shown = isHero ? IconPortrait : IconItem;
    const Ref<Image> unused = isHero ? IconItem : IconPortrait;
    if (shown) {
        shown->SetSprite(_Model.Sprite);
        shown->SetEnabled(true);
    }
    if (unused) {
        unused->SetEnabled(false);
    }
    if (CardLevel) {
        CardLevel->SetDefaultLocaWithArgs({ToText(_Model.CardLevel)});
    }
    // One result serves the glint, the arrow and its hop, so they appear and vanish together.
    const bool canUpgrade = isUpgradePossible();
    ShowPart(GlintAnimation, canUpgrade);
    ShowPart(UpgradeArrow, canUpgrade);
    ShowProgress(canUpgrade);
    if (RarityImage) {
        const GlobalUIConfig& ui = *GlobalUIConfig::Instance();
        RarityImage->SetColor(ui.GetRarityColor(config));
        RarityImage->GetSceneObject().SetActive(ui.RarityBorderVisible(config));
    }
}

void GachaItemCardElement::ShowProgress(bool canUpgrade) {
    if (UpgradeBar) {
        UpgradeBar->SetColor(
            GachaCardBarColor(_Model.IsMaxCardLevel, _Model.CardAmountCurrent, _Model.CardAmountUpgrade));
    }
    // There is no next amount to count towards at the maximum level, so the bar is full and a
    // fixed text replaces the ratio.
    if (_Model.IsMaxCardLevel) {
        if (UpgradeBar) {
            UpgradeBar->SetFillAmount(1.0f);
        }
        if (CardRatio) {
            CardRatio->SetLoca(GlobalLocalizationConfigs::Instance()->GachaItemMaxLevel);
        }
        return;
    }
    if (UpgradeBar) {
        // Nothing needed counts as a full bar.
        const float fill = _Model.CardAmountUpgrade <= 0 ? 1.0f
                                                         : static_cast<float>(_Model.CardAmountCurrent) /
                                                               static_cast<float>(_Model.CardAmountUpgrade);
        // Spare cards can exceed the need: 60 of 50 would be 1.2 and is cut to a full bar, while
        // the text still reads 60/50.
        UpgradeBar->SetFillAmount(std::clamp(fill, 0.0f, 1.0f));
    }
    if (CardRatio) {
        CardRatio->SetText(Utils::ToSeparatedString(_Model.CardAmountCurrent) + "/" +
                           Utils::ToSeparatedString(_Model.CardAmountUpgrade));
    }
    if (canUpgrade) {
        BounceArrow();
    }
}

// Starts the arrow's endless hop afresh on each refresh of an upgradable card. Does nothing more
// than end the old one if the arrow or its target is missing.
void GachaItemCardElement::BounceArrow() {
    // The old sequence never ends by itself, and two of them would fight over the same arrow.
    _CurrentArrowAnimSequence.Kill();
    if (!UpgradeArrow || !TweenTargetArrow) {
        return;
    }
    const Ref<RectTransform> arrow = UpgradeArrow->GetComponent<RectTransform>();
    if (!arrow) {
        return;
    }
    // The resting place comes from a separate target, not from the arrow, which may have been
    // stopped in mid-hop. Reading the arrow would let it drift with each refresh.
    const Vector2 rest = TweenTargetArrow->AnchoredPosition();
    arrow->SetAnchoredPosition(rest);
    const auto get = [arrow] { return Vector3(arrow->AnchoredPosition(), 0.0f); };
    const auto set = [arrow](Vector3 position) { arrow->SetAnchoredPosition({position.x, position.y}); };
    // The jump ends where it began, so every loop starts from the same place.
    _CurrentArrowAnimSequence =
        Tweens::Sequence()
            .Append(Tweens::Jump(arrow, get, set, Vector3(rest, 0.0f), ArrowJumpHeight, 1, ArrowJumpSeconds))
            .AppendInterval(ArrowRestSeconds)
            .SetLoops(Tween::Endless)
            .SetUnscaled();
}

void GachaItemCardElement::ShowCardUpgradeInfoScreen() {
    GachaItemInfoScreen::Show(GachaItemScreenModel(PlayerProfile::Client().GetInventoryItem(ItemConfigId())));
}

// Answers only for locked cards. A locked hero opens the info screen, while another locked item
// gets the tooltip with its unlock level, raised by the height of the locked icon, which is the
// picture set in that state.
void GachaItemCardElement::EXTERN_OnTriggerTooltip() {
    if (!_Model.IsCardLocked || !_Model.ItemConfig) {
        return;
    }
    if (_Model.ItemConfig->Type == EItemType::Hero) {
        GachaItemInfoScreen::Show(GachaItemScreenModel(PlayerProfile::Client().GetInventoryItem(ItemConfigId())));
        return;
    }
    ShowCardTooltip(*this, _Model, UnlockToolTip, IconItemLocked);
}

// Has no states: the sprite and unlock level are set whether or not the model is locked.
void GachaItemCardPreviewElement::SetModel(const GachaItemCardModel& model) {
    _Model = model;
    if (ItemIcon) {
        ItemIcon->SetSprite(model.Sprite);
    }
    if (UnlockIsland) {
        UnlockIsland->SetDefaultLocaWithArgs({ToText(model.CardUnlockLevel)});
    }
}

// Makes no test for a lock or a hero, so any preview with a config shows the tooltip.
void GachaItemCardPreviewElement::EXTERN_OnTriggerTooltip() {
    if (_Model.ItemConfig) {
        ShowCardTooltip(*this, _Model, UnlockToolTip, ItemIcon);
    }
}

} // namespace Vantreel
