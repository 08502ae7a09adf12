/*
 * Fills the panel for one camp item and starts that item's boost. Showing builds the statistic
 * rows and then runs UpdateUI, which picks the state, texts and cost; a player-state event repeats
 * UpdateUI alone. A press on the boost button runs a local check, and its outcome leads to
 * StartBoost, which closes the panel before it sends the request. The button's busy look spans
 * that request: an answer callback clears it, or StartBoost does when the local check refuses.
 */
#include "ui/campbuilding/TrapInfoAndBoostPanel.h"

#include "app/config/GlobalSoundConfig.h"
#include "engine/tween/Tweens.h"
#include "engine/ui/CanvasGroup.h"
#include "framework/audio/SoundManager.h"
#include "framework/core/SafeDelegate.h"
#include "game/actors/ConfigWithPrefabs.h"
#include "metagame/items/CampItem.h"
#include "metagame/items/GameItemConfig.h"
#include "metagame/items/display/TrapStatsConfig.h"
#include "metagame/profile/OperationData.h"
#include "metagame/profile/PlayerProfile.h"
#include "metagame/shop/TargetedOfferSystem.h"
#include "ui/campbuilding/BuyBuilderMenu.h"
#include "ui/campbuilding/TrapStatUIItemListElement.h"
#include "ui/menus/LocalizeTextAssigner.h"
#include "ui/menus/UIButton.h"
#include "ui/menus/UIGameUtils.h"
#include "ui/menus/UIList.h"
#include "ui/shop/offers/SpendGemsOffers.h"

namespace Vantreel {

REFLECT(TrapInfoAndBoostPanel, type) {
    type.FIELD(BoostButton)
        .FIELD(InstantBoostButton)
        .FIELD(MaxLevelDesc)
        .FIELD(TitleText)
        .FIELD(DescriptionText)
        .FIELD(BoostingTimeText)
        .FIELD(StatsBasicList)
        .FIELD(ResourceCostList)
        .FIELD(ItemState)
        .FIELD(BoostState)
        .FIELD(TweenRoot)
        .HANDLER(BoostButtonClicked)
        .HANDLER(InstantBoostButtonClicked);
}

void TrapInfoAndBoostPanel::WhenCreated() {
    Super::WhenCreated();
    // UpdateUI sets its states through these two wrappers, so they must be bound to the reflected
    // properties before the first item is shown.
    _ItemState = ActivityState<EItemState>(ItemState);
    _BoostState = ActivityState<EBoostLevel>(BoostState);
}

Tween TrapInfoAndBoostPanel::PlayShowTween() {
    if (!TweenRoot) {
        return {};
    }
    // The tween's lambdas hold their own reference to the group, so they never reach through the
    // panel while the animation runs.
    const Ref<CanvasGroup> root = TweenRoot;
    const Ref<Transform> transform = &root->GetTransform();
    root->SetAlpha(0.0f);
    transform->SetLocalScale(Vector3::One * ShowStartScale);
    // Join places the scaling beside the fade rather than after it, so both finish together after
    // ShowSeconds. Unscaled time keeps the animation running while game time is slowed or paused.
    return Tweens::Sequence()
        .Append(Tweens::Float(
            root, [root] { return root->Alpha(); }, [root](float alpha) { root->SetAlpha(alpha); }, 1.0f, ShowSeconds))
        .Join(Tweens::Scale(transform, 1.0f, ShowSeconds))
        .SetUnscaled();
}

void TrapInfoAndBoostPanel::OnShowing(const Model& model) {
    Super::OnShowing(model);
    // FillItemStatsList dereferences the item without a check of its own, so a model with no item
    // has to stop here.
    if (!model.Item) {
        return;
    }
    FillItemStatsList();
    UpdateUI();
}

void TrapInfoAndBoostPanel::FillItemStatsList() {
    const CampItem& item = *Item();
    const Shared<ItemLevelData> levelData = item.GetItemData(/*boosted=*/false);
    if (!levelData) {
        return;
    }
    const bool showBoost = item.IsBoostAvailable(PlayerProfile::Client());
    // Insertion order, with a later value of one type in the place of the earlier.
    std::vector<ItemStatValue> values;
    for (const ItemLevelData::DescriptionValue& description : levelData->DescValues) {
        ItemStatValue value(showBoost);
        value.DescValue = description;
        value.Config = levelData->Config;
        // One less than the item's level, so an item at level 3 hands 2 to the row, while the
        // boost level goes in unchanged.
        value.Level = item.Level - 1;
        value.BoostLevel = item.BoostLevel;
        // CurrentType serves as the projection here: the search compares its result for each
        // stored value with the new description's type.
        const auto same = std::ranges::find(values, description.Type, &ItemStatValue::CurrentType);
        if (same != values.end()) {
            *same = value;
        } else {
            values.push_back(value);
        }
    }
    const std::vector<Ref<TrapStatsConfig>> configs = TrapStatsConfig::CollectAllConfigs();
    // Without configurations no row can be built, and the list keeps what it showed before.
    if (configs.empty()) {
        return;
    }
    std::vector<StatsVisualData> rows;
    for (const ItemStatValue& value : values) {
        if (!value.DescValue.IsBasic()) {
            continue;
        }
        // A value whose type has no configuration gets no row; null entries among the
        // configurations are passed over.
        const auto config = std::ranges::find_if(configs, [&](const Ref<TrapStatsConfig>& candidate) {
            return candidate && candidate->ValueType == value.CurrentType();
        });
        if (config != configs.end()) {
            rows.push_back({.Canvas = GetCanvas(),
                            .Upgradable = showBoost,
                            .Config = *config,
                            .Value = value,
                            .AnimateToNextValue = false});
        }
    }
    if (StatsBasicList) {
        StatsBasicList->Show(rows);
    }
}

void TrapInfoAndBoostPanel::UpdateUI() {
    if (!Item()) {
        return;
    }
    const CampItem& item = *Item();
    const Shared<ItemLevelData> levelData = item.GetItemData(/*boosted=*/false);
    if (DescriptionText && levelData) {
        DescriptionText->SetLoca(levelData->Desc);
    }
    if (TitleText) {
        TitleText->SetDefaultLocaWithArgs({item.Name(), item.Level});
    }
    // The cast goes by number, so the order of the enumerators matters: boost level 1 selects B1.
    // The item's value has to lie between 0 and 2 to name one of them.
    _BoostState.SetState(static_cast<EBoostLevel>(item.BoostLevel));
    // The tests below run in order of precedence: an item at its highest level shows MaxBoost even
    // if it also reports an upgrade, and a running upgrade wins over an available boost.
    // CannotBoost remains when none applies.
    EItemState state = EItemState::CannotBoost;
    if (item.IsMaxLevel()) {
        state = EItemState::MaxBoost;
        if (MaxLevelDesc) {
            MaxLevelDesc->SetDefaultLocaWithArgs({item.Config()->GetName(item.Level)});
        }
    } else if (item.IsUpgrading()) {
        state = EItemState::Boosting;
    } else if (item.IsBoostAvailable(PlayerProfile::Client())) {
        state = EItemState::Boostable;
    }
    if (ResourceCostList) {
        ResourceCostList->Show(item.GetBoostCost(item.IsUpgrading()).SpendableCosts);
    }
    const TimeSpan duration = item.GetBoostTime();
    // Zero duration turns only a Boostable item into Instant. An item at its highest level with
    // zero duration stays MaxBoost.
    if (state == EItemState::Boostable && duration == TimeSpan()) {
        state = EItemState::Instant;
    }
    _ItemState.SetState(state);
    UIExtensions::SetText(BoostingTimeText, UIGameUtils::ToStringDynamicDHHMMSS_Localized(
                                                duration, nullptr, /*hideLowerNumberIfZero=*/true));
}

void TrapInfoAndBoostPanel::BoostButtonClicked() {
    if (!Item()) {
        return;
    }
    const TryUpgradeResult check = PlayerProfile::Client().CheckIfCanReqBoostCampItem(Item());
    // Busy workers are dealt with here and never reach HandleUpgradeResults. The menu for buying a
    // builder opens only if the offer system had nothing to trigger.
    if (check.Result == UpgradeItemError::InventoryBlockedByAllWorkersBusy) {
        if (!TargetedOfferSystem::Trigger(ETriggerType::AllWorkersBusyWithUpgrades)) {
            BuyBuilderMenu::Show();
        }
        return;
    }
    UIGameUtils::HandleUpgradeResults(check, *Item(), {this, &TrapInfoAndBoostPanel::StartBoost});
}

void TrapInfoAndBoostPanel::StartBoost(int spendPremiumAmountMax) {
    // Item and callback are copied first, so the steps after closing do not depend on what
    // OnHidden and Close leave in the model.
    const Shared<CampItem> item = Item();
    const Callback<void()> onClose = _Model.OnClose;
    OnHidden();
    Close();
    SafeCall(onClose);
    if (!item) {
        return;
    }
    // The busy look goes on before the request, so that an answer arriving during the call clears
    // it instead of being overwritten.
    SetBoostButtonBusy(true);
    // The camp id segment carries the item's own id; the server finds the item by the body alone.
    const TryUpgradeResult sent = PlayerProfile::Client().RequestBoostCampItem(
        UpgradeCampItemData(item, item->ItemId().Id, spendPremiumAmountMax),
        {this,
         [this](const ItemTransactionResponse&) {
             SetBoostButtonBusy(false);
             SoundManager::Play(GlobalSoundConfig::Instance()->ItemUpgradingStartSound, Vector3());
         }},
        {this, [this](const UpgradeCampItemError&) { SetBoostButtonBusy(false); }});
    // These refusals can be met by spending premium currency. With NotEnoughResources and a
    // maximum of 50 the busy look stays for an answer to clear; with a maximum of 0 it is cleared
    // below.
    const bool payable = sent.Result == UpgradeItemError::NotEnoughResources ||
                         sent.Result == UpgradeItemError::BlockedByRunningUpgrade ||
                         sent.Result == UpgradeItemError::NotEnoughResourcesAndBlockedByRunningUpgrade;
    if (!sent.IsAllowed() && !(payable && spendPremiumAmountMax > 0)) {
        // The client's own check refused it, so no answer will come to clear the look.
        SetBoostButtonBusy(false);
    }
}

void TrapInfoAndBoostPanel::SetBoostButtonBusy(bool busy) const {
    if (BoostButton) {
        BoostButton->SetIsBusy(busy);
    }
}

void TrapInfoAndBoostPanel::OnClosing() {
    Super::OnClosing();
    // Closings that do not start in StartBoost reach the model's callback through this call.
    SafeCall(_Model.OnClose);
}

void TrapInfoAndBoostPanel::OnPlayerStateChangedEvent(const PlayerStateChangedEvent&) {
    // The statistic rows are not rebuilt here; they keep the values from the last showing.
    if (ShowingOrShown()) {
        UpdateUI();
    }
}

} // namespace Vantreel
