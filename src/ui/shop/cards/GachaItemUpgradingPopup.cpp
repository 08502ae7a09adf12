/*
 * Plays the show that follows a card upgrade. Each showing resets the popup to its look before the
 * upgrade and starts a coroutine, which waits briefly, counts the spent cards down and then calls
 * Reveal. Reveal switches to the new level, the cards left and the grown stats, and starts an
 * endless pulse. The item is already upgraded when the popup opens, so the old level is worked out
 * from the new one. Hiding stops the coroutine, the effects and the pulse.
 */
#include "ui/shop/cards/GachaItemUpgradingPopup.h"

#include "app/config/GlobalLocalizationConfigs.h"
#include "engine/time/Time.h"
#include "engine/tween/Tweens.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/TextLabel.h"
#include "framework/core/CoroutineManager.h"
#include "framework/statemachines/StateTransitionEffect.h"
#include "framework/util/TextUtils.h"
#include "metagame/items/BaseGameItemConfig.h"
#include "metagame/items/InventoryItem.h"
#include "metagame/items/PurchaseCost.h"
#include "ui/menus/GlobalUIConfig.h"
#include "ui/menus/LocalizeTextAssigner.h"
#include "ui/menus/UIList.h"
#include "ui/shop/cards/GachaCardStats.h"
#include "ui/shop/cards/GachaItemCardElement.h"

namespace Vantreel {

REFLECT(GachaItemUpgradingPopup, type) {
    type.FIELD(ItemHeader)
        .FIELD(ItemLevel)
        .FIELD(ItemIcon)
        .FIELD(RarityImage)
        .FIELD(ColorizeWithRarityColor)
        .FIELD(ProgressFillImage)
        .FIELD(ProgressText)
        .FIELD(StatsBasicList)
        .FIELD(MeterEffect)
        .FIELD(ItemCardGlowSparklingEffect)
        .FIELD(IncreasingGlowObjects)
        .FIELD(Activate_UpgradedEffectObjects)
        .FIELD(Deactivate_UpgradedEffectObjects)
        .FIELD(CardItem)
        .FIELD(TweenTargetCardItem);
}

namespace {

/// Seconds of game time before the count-down.
constexpr float StartDelaySeconds = 0.25f;
/// Pixels by which the card grows during the count-down, and while it pulses afterwards.
constexpr float CountDownGrowth = 30.0f;
constexpr float PulseGrowth = 5.0f;
// One pulse is a growing half and a shrinking half, so it repeats every 2 seconds.
constexpr float PulseHalfSeconds = 1.0f;

void ShowObjects(const std::vector<Ref<SceneObject>>& objects, bool active) {
    for (const Ref<SceneObject>& object : objects) {
        if (object) {
            object->SetActive(active);
        }
    }
}

void SetAlpha(const std::vector<Ref<CanvasGroup>>& groups, float alpha) {
    for (const Ref<CanvasGroup>& group : groups) {
        if (group) {
            group->SetAlpha(alpha);
        }
    }
}

// Ends a running effect before starting it, so that it plays from its beginning. With trigger
// false it only ends the effect.
void Retrigger(const Ref<StateTransitionEffect>& effect, bool trigger) {
    if (!effect) {
        return;
    }
    effect->ForceEnd();
    if (trigger) {
        effect->DoTrigger();
    }
}

// The lambdas hold their own copy of the reference, because they run long after this call has
// returned. The tween starts from the size that the rect has then, and the caller adds easing and
// unscaled time.
Tween SizeTween(const Ref<RectTransform>& rect, Vector2 size, float seconds) {
    return Tweens::Vector(
        rect, [rect] { return Vector3(rect->SizeDelta(), 0.0f); },
        [rect](Vector3 value) { rect->SetSizeDelta({value.x, value.y}); }, Vector3(size, 0.0f), seconds);
}

} // namespace

void GachaItemUpgradingPopup::WhenCreated() {
    Super::WhenCreated();
    _ItemLevelLabel = ItemLevel ? ItemLevel->GetComponent<TextLabel>() : nullptr;
}

void GachaItemUpgradingPopup::OnShowing(const Model& model) {
    Super::OnShowing(model);
    UpdateUI();
}

// Measured from the target at each use, never from CardItem, whose own size is being animated.
Vector2 GachaItemUpgradingPopup::RestSize() const {
    return TweenTargetCardItem ? TweenTargetCardItem->GetRect().Size() : Vector2();
}

void GachaItemUpgradingPopup::UpdateUI() {
    const Shared<InventoryItem> item = _Model.Item;
    // Without an item or its config nothing is reset and no animation starts.
    if (!item || !item->Config()) {
        return;
    }
    // From here on everything goes back to the state before the upgrade, since an earlier showing
    // may have left the popup revealed.
    _IsRevealed = false;
    ShowObjects(Activate_UpgradedEffectObjects, false);
    ShowObjects(Deactivate_UpgradedEffectObjects, true);
    SetAlpha(IncreasingGlowObjects, 0.0f);
    if (_ItemLevelLabel) {
        _ItemLevelLabel->SetColor(Color::White);
    }
    _AnimatedCardValue = static_cast<float>(_Model.previousCardAmountNeeded);
    if (CardItem && TweenTargetCardItem) {
        CardItem->SetSizeDelta(RestSize());
    }
    ShowCount(_Model.previousCardAmountNeeded);
    if (ItemHeader) {
        ItemHeader->SetText(item->Name());
    }
    const Ref<Sprite> icon = item->Config()->GetIconOrDefault();
    for (const Ref<Image>& image : ItemIcon) {
        if (image) {
            image->SetSprite(icon);
        }
    }
    // The item already has its new level, so a card now at level 5 reads 4 here until Reveal
    // writes 5.
    if (ItemLevel) {
        ItemLevel->SetDefaultLocaWithArgs({item->Level - 1});
    }
    const GlobalUIConfig& ui = *GlobalUIConfig::Instance();
    if (RarityImage) {
        RarityImage->SetColor(ui.GetRarityColor(item->Config()));
        for (const Ref<Image>& image : ColorizeWithRarityColor) {
            if (image) {
                image->SetColor(RarityImage->GetColor());
            }
        }
        RarityImage->GetSceneObject().SetActive(ui.RarityBorderVisible(item->Config()));
    }
    // The bar starts full in the colour of a possible upgrade and keeps it through the start
    // delay; the count-down then changes the colour.
    if (ProgressFillImage) {
        ProgressFillImage->SetColor(ui.GachaFillColorUpgradePossible);
        ProgressFillImage->SetFillAmount(1.0f);
    }
    // An empty list clears the rows of an earlier showing until FillStats brings the new ones.
    if (StatsBasicList) {
        StatsBasicList->Show(std::vector<StatsVisualData>{});
    }
    // A count-down still running from an earlier call must stop first, or two coroutines would
    // write the same text and bar.
    if (_Animation) {
        _Animation->Stop();
    }
    _Animation = CoroutineManager::StartSafeCoroutine(UpgradingAnimation());
}

void GachaItemUpgradingPopup::ShowCount(int count) {
    if (ProgressText) {
        ProgressText->SetText(ToText(count) + "/" + ToText(_Model.previousCardAmountNeeded));
    }
}

Routine GachaItemUpgradingPopup::UpgradingAnimation() {
    // Only this wait follows game time. The clock below is read after it and is unscaled, so the
    // delay does not shorten the count-down.
    co_yield Seconds(StartDelaySeconds);
    const float start = Time::UnscaledTime();
    const float end = start + kUpgradingAnimDurationInSec;
    // The effect is started only while the popup is showing or shown; otherwise it is just ended.
    Retrigger(MeterEffect, ShowingOrShown());
    if (ProgressFillImage) {
        ProgressFillImage->SetColor(GlobalUIConfig::Instance()->GachaFillColorUpgradeNotPossible);
    }
    // The card grows by 30 in width and height alongside the loop below, over the same 2 seconds.
    if (CardItem) {
        SizeTween(CardItem, RestSize() + Vector2(CountDownGrowth, CountDownGrowth), kUpgradingAnimDurationInSec)
            .SetUnscaled();
    }
    const int previous = _Model.previousCardAmountNeeded;
    float now = start;
    // The time is read inside the loop, so the last pass runs at or after the end with progress
    // clamped to 1, which leaves the count and the bar at exactly 0 and the glow at full.
    while (end > now) {
        now = Time::UnscaledTime();
        const float progress = std::clamp((now - start) / kUpgradingAnimDurationInSec, 0.0f, 1.0f);
        // With 50 cards spent, half a second gives a progress of 0.25 and a value of 37.5: the
        // text drops the fraction and reads "37/50", while the bar keeps it and is filled to 0.75.
        _AnimatedCardValue = std::lerp(static_cast<float>(previous), 0.0f, progress);
        ShowCount(static_cast<int>(_AnimatedCardValue));
        // Leaving here also keeps the division below from dividing by zero.
        if (previous < 1) {
            // Nothing was spent, so there is nothing to count: the card goes straight to its new level.
            break;
        }
        if (ProgressFillImage) {
            ProgressFillImage->SetFillAmount(_AnimatedCardValue / static_cast<float>(previous));
        }
        SetAlpha(IncreasingGlowObjects, progress);
        co_yield EndOfFrame;
    }
    Reveal();
}

void GachaItemUpgradingPopup::Reveal() {
    if (CardItem) {
        // The growth tween must go before the size is set, or it could write its own size over the
        // rest size.
        Tweens::KillOf(CardItem);
        CardItem->SetSizeDelta(RestSize());
    }
    Retrigger(MeterEffect, false);
    Retrigger(ItemCardGlowSparklingEffect, ShowingOrShown());
    ShowObjects(Activate_UpgradedEffectObjects, true);
    ShowObjects(Deactivate_UpgradedEffectObjects, false);
    if (_ItemLevelLabel) {
        _ItemLevelLabel->SetColor(GlobalUIConfig::Instance()->UpgradedLevelTextColor);
    }
    // From here the label shows the item's real level instead of the one below it.
    if (ItemLevel && _Model.Item) {
        ItemLevel->SetDefaultLocaWithArgs({_Model.Item->Level});
    }
    ShowCardsLeft();
    if (CardItem) {
        const Vector2 rest = RestSize();
        // The loop never ends by itself, so its handle is kept for OnHiding to kill. It swings
        // between the rest size and 5 more in each direction.
        _PulsatingSequence = Tweens::Sequence()
                                 .Append(SizeTween(CardItem, rest + Vector2(PulseGrowth, PulseGrowth), PulseHalfSeconds)
                                             .SetEase(EEase::InOutFlash))
                                 .Append(SizeTween(CardItem, rest, PulseHalfSeconds).SetEase(EEase::InOutFlash))
                                 .SetLoops(Tween::Endless)
                                 .SetUnscaled();
    }
    FillStats();
    _IsRevealed = true;
}

// The count-down ends on nothing left of what was spent; the card itself shows the cards it has left against what its
// next level needs, in its bar's colour, and the revealed card must say the same.
void GachaItemUpgradingPopup::ShowCardsLeft() {
    const Shared<InventoryItem>& item = _Model.Item;
    if (!item) {
        return;
    }
    const int needed = item->GetCosts(InventoryItem::PurchaseAction::UpgradeGachaCard).GetRequiredCardAmount(*item);
    if (ProgressFillImage) {
        ProgressFillImage->SetColor(GachaCardBarColor(item->IsMaxLevel(), item->CardAmount, needed));
    }
    // At the top level there is no next upgrade to measure against, so the text names the maximum,
    // the bar is full and the ratio below is skipped.
    if (item->IsMaxLevel()) {
        if (ProgressText) {
            ProgressText->SetLoca(GlobalLocalizationConfigs::Instance()->GachaItemMaxLevel);
        }
        if (ProgressFillImage) {
            ProgressFillImage->SetFillAmount(1.0f);
        }
        return;
    }
    if (ProgressText) {
        ProgressText->SetText(Utils::ToSeparatedString(item->CardAmount) + "/" + Utils::ToSeparatedString(needed));
    }
    if (ProgressFillImage) {
        // With 12 cards of 20 needed the bar is filled to 0.6, and with 30 of 20 it is clamped to
        // 1. A need of zero or less counts as full, which also avoids dividing by zero.
        const float fill = needed <= 0 ? 1.0f : static_cast<float>(item->CardAmount) / static_cast<float>(needed);
        ProgressFillImage->SetFillAmount(std::clamp(fill, 0.0f, 1.0f));
    }
}

// A card now at level 5 came from level 4, whose index counted from zero is 3, hence the level
// minus 2 below. If no stats are collected, the list stays as UpdateUI emptied it.
void GachaItemUpgradingPopup::FillStats() {
    if (!_Model.Item || !StatsBasicList) {
        return;
    }
    // The level index before the upgrade: each row shows the old value and the grown one.
    const std::optional<GachaCardStats> stats =
        GachaCardStats::Collect(*_Model.Item, GetCanvas(), _Model.Item->Level - 2, /*onlyGrown=*/true);
    if (stats) {
        StatsBasicList->Show(stats->Basic);
    }
}

void GachaItemUpgradingPopup::EndEffects() {
    Retrigger(MeterEffect, false);
    Retrigger(ItemCardGlowSparklingEffect, false);
}

void GachaItemUpgradingPopup::OnHiding() {
    Super::OnHiding();
    // The coroutine stops before the effects are ended, so it cannot reach Reveal and start them
    // again on a popup that is closing.
    if (_Animation) {
        _Animation->Stop();
        _Animation = nullptr;
    }
    EndEffects();
    _PulsatingSequence.Kill();
    _PulsatingSequence = {};
}

// The effects are ended once more here, in case one was triggered between the start and the end of
// hiding.
void GachaItemUpgradingPopup::OnHidden() {
    Super::OnHidden();
    EndEffects();
}

} // namespace Vantreel
