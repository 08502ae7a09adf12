/*
 * Shows one box and lets the player start its opening, pay to finish it at once, or go to the shop
 * for another worker. Showing the pop-up resets the price, listens for request changes and draws
 * the whole state of the box once from the player's profile. The drawn offer can therefore go
 * stale, so the click handlers ask the profile again before they act. The price on display is kept
 * in `_ShownCosts` and travels with the finish request. Hiding drops the signal subscription and
 * clears the preview model.
 */
#include "ui/shop/boxes/UnlockingBoxPopup.h"

#include "app/config/MetaGameGlobalConfig.h"
#include "engine/ui/Image.h"
#include "framework/core/SafeCoroutine.h"
#include "framework/signals/Signal.h"
#include "metagame/items/BoxItem.h"
#include "metagame/items/InventoryItem.h"
#include "metagame/profile/PlayerProfile.h"
#include "metagame/shop/IapController.h"
#include "metagame/shop/ShopItem.h"
#include "metagame/shop/TargetedOfferSystem.h"
#include "network/session/SessionSignals.h"
#include "ui/loadout/Render2TextureHelper.h"
#include "ui/menus/LocalizeTextAssigner.h"
#include "ui/menus/UIButton.h"
#include "ui/menus/UIList.h"
#include "ui/menus/stack/WindowSettings.h"
#include "ui/shop/boxes/BoxContentListElement.h"
#include "ui/shop/boxes/BoxSlotParts.h"
#include "ui/shop/boxes/OpenBoxScreen.h"
#include "ui/shop/rewards/RewardListElement.h"
#include "ui/shop/store/ShopUi.h"

namespace Vantreel {
namespace {

constexpr int FramesBeforeWorkerOffer = 4;

// A missing box gives a default identifier, so the busy checks and the comparison in the unlock
// callback need no null test of their own.
GameItemIdentifier IdOf(const Shared<BoxItem>& box) {
    return box ? box->ItemId() : GameItemIdentifier();
}

/// One row per rarity of which the level gives at least one card for certain.
std::vector<BoxContentModel> ContentRows(const BoxItemConfig& config, const BoxLevelConfig& level) {
    // Without rarity settings the rows come from the shared list element, and their `ListIndex` is
    // set to 0 to match the rows built below.
    if (level.RarityConfigs.empty()) {
        std::vector<BoxContentModel> rows = BoxContentListElement::RowsOf(config, level);
        for (BoxContentModel& row : rows) {
            row.ListIndex = 0;
        }
        return rows;
    }
    std::vector<BoxContentModel> rows;
    for (const BoxRarityConfig& rarity : level.RarityConfigs) {
        // Rounds down, so a fraction of a card promises nothing. With 10 cards in total, a share
        // of 0.25 gives 2.5 and a row of 2, while a share of 0.05 gives 0.5, becomes 0 and gets no
        // row.
        const auto cards = static_cast<int>(std::floor(rarity.CardPercentage * static_cast<float>(level.TotalCards)));
        if (cards >= 1) {
            rows.push_back({.Rarity = rarity.RarityType, .Amount = cards, .Chance = 1, .ListIndex = 0});
        }
    }
    return rows;
}

// Lets four frames pass after the pop-up is shown before it triggers the offer.
Routine TriggerWorkerOffer() {
    for (int frame = 0; frame < FramesBeforeWorkerOffer; ++frame) {
        co_yield NextFrame;
    }
    TargetedOfferSystem::Trigger(ETriggerType::AllWorkersBusyWithBoxes);
}

} // namespace

REFLECT(UnlockingBoxPopup, type) {
    type.FIELD(UnlockingType)
        .FIELD(Title)
        .FIELD(BoxImage)
        .FIELD(CardsText)
        .FIELD(Contents)
        .FIELD(ResourceContents)
        .FIELD(TimeText)
        .FIELD(StartUnlockingBtn)
        .FIELD(SpendGemsBtn)
        .FIELD(_CategoryToShow)
        .FIELD(_ShopItemConfigs)
        .HANDLER(OnUnlockClick)
        .HANDLER(OnSpendGemsClick)
        .HANDLER(OnHireClick);
}

void UnlockingBoxPopup::WhenCreated() {
    Super::WhenCreated();
    // Wraps the reflected property in the state object that `Draw` switches, so this has to run
    // before the first showing.
    _UnlockingType = ActivityState<EUnlockingType>(UnlockingType);
}

void UnlockingBoxPopup::WhenDestroyed() {
    // Repeats the removal done in `OnHiding`, so that the signal keeps no handler to a destroyed
    // pop-up even if it was not hidden first.
    Signal<RequestBusyChangedSignal>::Event -= {this, &UnlockingBoxPopup::OnRequestBusyChanged};
    _WasBannerShown = false;
    Super::WhenDestroyed();
}

bool UnlockingBoxPopup::_StartOpenRequestPending() const {
    return PlayerProfile::Client().CheckIfCanReqStartOpenGachaBox(IdOf(_Model.Box)).Busy;
}

bool UnlockingBoxPopup::_FinishOpenRequestPending() const {
    // Only the `Busy` flag is read here, so the price of 0 is a filler and not an offer to the
    // player.
    return PlayerProfile::Client().CheckIfCanReqInstantFinishOpenGachaBox(IdOf(_Model.Box), 0).Busy;
}

// The signal's content is ignored; both buttons are worked out afresh from the profile, whichever
// request changed.
void UnlockingBoxPopup::OnRequestBusyChanged(const RequestBusyChangedSignal&) {
    if (ShowingOrShown()) {
        RefreshBusy();
    }
}

void UnlockingBoxPopup::RefreshBusy() {
    if (StartUnlockingBtn) {
        StartUnlockingBtn->SetIsBusy(_StartOpenRequestPending());
    }
    if (SpendGemsBtn) {
        SpendGemsBtn->SetIsBusy(_FinishOpenRequestPending());
    }
}

void UnlockingBoxPopup::OnShowing(const Model& model) {
    Super::OnShowing(model);
    // Forgets the price of the previous showing, so that an amount drawn for another box is not
    // sent for this one.
    _ShownCosts = -1;
    if (!model.Box) {
        return;
    }
    // The signal reports changes only, so a request that is already running has to be read once
    // here.
    RefreshBusy();
    // Removing before adding keeps a single subscription when the pop-up is shown again without
    // having been hidden.
    Signal<RequestBusyChangedSignal>::Event -= {this, &UnlockingBoxPopup::OnRequestBusyChanged};
    Signal<RequestBusyChangedSignal>::Event += {this, &UnlockingBoxPopup::OnRequestBusyChanged};
    Draw();
}

// Needs a box in the model; `OnShowing` returns before this call when there is none.
void UnlockingBoxPopup::Draw() {
    const BoxItem& box = *_Model.Box;
    PlayerProfile& player = PlayerProfile::Client();
    const bool canOpen = player.CanOpenGachaBox();
    // Starting needs both a locked box and a player who may open one. This branch asks for no
    // price, so `_ShownCosts` stays at -1.
    if (canOpen && box.IsLocked()) {
        _UnlockingType.SetState(EUnlockingType::StartUnlocking);
    } else {
        _UnlockingType.SetState(box.IsOpeningInProgress() ? EUnlockingType::OtherBoxUnlocking_InstantOpenBox
                                : canOpen                 ? EUnlockingType::QuickFinish
                                                          : EUnlockingType::HireWorker);
        const TryGachaRequestResult price = player.CheckIfCanReqInstantFinishOpenGachaBox(box.ItemId(), _ShownCosts);
        const std::vector<PurchaseCost::SpendableCost> costs =
            price.Costs ? price.Costs->SpendableCosts : std::vector<PurchaseCost::SpendableCost>{};
        // Remembers the first cost entry as the price on display; no entries count as 0. If the
        // button shows 30, a later click checks and requests with 30.
        _ShownCosts = costs.empty() ? 0 : costs.front().Amount;
        if (SpendGemsBtn) {
            SpendGemsBtn->SetListData(costs);
        }
    }
    _LastTotalSeconds = static_cast<std::int64_t>(box.OpeningTimeLeft().TotalSeconds());
    BoxSlotParts::ShowTime(TimeText, box.OpeningTimeLeft());

    const Ref<BoxItemConfig> config = box.Config();
    const std::string name = config ? config->GetName() : std::string();
    // The window's own header takes the name when there is one, and `Title` is the fallback. A box
    // without a config shows an empty name.
    const Ref<WindowStyle> window = WindowSettings.WindowInstance();
    if (window && window->HeaderText) {
        window->HeaderText->SetText(name);
    } else if (Title) {
        Title->SetText(name);
    }
    const BoxLevelConfig* const level = BoxSlotParts::LevelOf(box);
    // Both lists start empty and are passed on even without a level or config, so rows of an
    // earlier box do not remain.
    std::vector<RewardListModel> resources;
    std::vector<BoxContentModel> contents;
    if (level && config) {
        if (CardsText) {
            CardsText->SetDefaultLocaWithArgs({level->TotalCards});
        }
        for (const BoxResourceAmount& entry : level->ResourceAmounts) {
            RewardListModel row;
            row.Sprite = entry.ItemConfig ? entry.ItemConfig->GetIconOrDefault() : nullptr;
            row.Amount = entry.MinAmount;
            row.MaxAmount = entry.MaxAmount;
            resources.push_back(std::move(row));
        }
        contents = ContentRows(*config, *level);
    }
    if (ResourceContents) {
        ResourceContents->Show(resources);
        ResourceContents->GetSceneObject().SetActive(!resources.empty());
    }
    if (Contents) {
        Contents->Show(contents);
    }
    BoxSlotParts::SpawnPreview(_LoadingArgs, box, BoxImage);
}

void UnlockingBoxPopup::OnShown() {
    Super::OnShown();
    const Shared<BoxItem> box = _Model.Box;
    // The offer is for a locked box that cannot be started now, and it comes once until
    // `OnClosing`. Hiding alone does not reset the flag, so coming back to the pop-up does not
    // trigger it again.
    if (_WasBannerShown || !box || !box->IsLocked() || PlayerProfile::Client().CanOpenGachaBox()) {
        return;
    }
    _WasBannerShown = true;
    StartSafeCoroutine(this, TriggerWorkerOffer());
}

void UnlockingBoxPopup::OnClosing() {
    _WasBannerShown = false;
    Super::OnClosing();
}

void UnlockingBoxPopup::OnHiding() {
    Super::OnHiding();
    Signal<RequestBusyChangedSignal>::Event -= {this, &UnlockingBoxPopup::OnRequestBusyChanged};
    Render2TextureHelper::SetModel(_LoadingArgs, nullptr);
}

void UnlockingBoxPopup::WhenUpdated() {
    Super::WhenUpdated();
    const Shared<BoxItem> box = _Model.Box;
    if (_UnlockingType.State() != EUnlockingType::QuickFinish || !box || box->IsLocked()) {
        return;
    }
    if (!box->IsOpeningInProgress()) {
        CloseMenu();
        return;
    }
    const auto seconds = static_cast<std::int64_t>(box->OpeningTimeLeft().TotalSeconds());
    if (seconds != _LastTotalSeconds) {
        _LastTotalSeconds = seconds;
        BoxSlotParts::ShowTime(TimeText, box->OpeningTimeLeft());
    }
}

void UnlockingBoxPopup::OnUnlockClick() {
    const Shared<BoxItem> box = _Model.Box;
    if (!box || !box->IsLocked() || !PlayerProfile::Client().CanOpenGachaBox()) {
        return;
    }
    const GameItemIdentifier id = box->ItemId();
    PlayerProfile::Client().RequestStartOpenGachaBox(id, {this, [this, id] {
                                                              // The answer can arrive after the pop-up was hidden
                                                              // or shown for another box. Comparing the identifier
                                                              // captured at the click keeps it from closing the
                                                              // wrong one.
                                                              if (ShowingOrShown() && IdOf(_Model.Box) == id) {
                                                                  CloseMenu();
                                                              }
                                                          }});
}

void UnlockingBoxPopup::OnSpendGemsClick() {
    const Shared<BoxItem> box = _Model.Box;
    if (!box) {
        return;
    }
    PlayerProfile& player = PlayerProfile::Client();
    // Checks against the price the player saw, not a freshly read one, and the request below
    // carries the same number.
    const TryGachaRequestResult allowed = player.CheckIfCanReqInstantFinishOpenGachaBox(box->ItemId(), _ShownCosts);
    if (allowed.IsAllowed()) {
        const Ref<BoxItemConfig> config = box->Config();
        player.RequestInstantFinishOpenGachaBox(box->ItemId(), _ShownCosts,
                                                {this, [config](const std::vector<GameItemReward>& rewards) {
                                                     CloseMenu();
                                                     OpenBoxScreen::Show(OpenBoxScreen::Model(config, rewards));
                                                 }});
    } else if (allowed.Result == GachaRequestError::NotAffordable) {
        // Too few gems leads to the shop's purchase page; any other refusal leaves the pop-up as
        // it is.
        CloseMenu();
        ShopUi::Show(ShopUiModel(ShopCategory::IapProducts));
    }
}

void UnlockingBoxPopup::OnHireClick() {
    const Shared<BoxItem> box = _Model.Box;
    PlayerProfile& player = PlayerProfile::Client();
    if (!box || !box->IsLocked() || player.CanOpenGachaBox() || _ShopItemConfigs.empty()) {
        return;
    }
    const Ref<GameItemConfig> workerConfig = MetaGameGlobalConfig::Instance()->WorkerConfig;
    const Shared<InventoryItem> worker = workerConfig ? player.FindInventoryItem(workerConfig->ConfigId) : nullptr;
    const Ref<ShopUi> shop = ShopUi::Instance();
    // A player without a worker item passes this test; only an owned worker at its top level ends
    // the attempt.
    if ((worker && worker->IsMaxLevel()) || !shop) {
        return;
    }
    // Takes the first entry that the player can buy, so the order of the list decides. With three
    // entries of which the first is not purchasable, the second is opened and the third is not
    // looked at. Null entries and unknown products are skipped, and if none fits, the click does
    // nothing.
    for (const Ref<ShopItemConfig>& entry : _ShopItemConfigs) {
        const Shared<ShopItem> item = entry ? IapController::Instance().GetShopItem(entry->ProductId) : nullptr;
        if (!item || !item->IsPurchasableFor(player)) {
            continue;
        }
        const ShopUiModel model(_CategoryToShow, item->ProductId(), nullptr);
        // A shop that is already active only changes its tab; otherwise it is shown with the same
        // category and product.
        if (shop->GetSceneObject().ActiveInHierarchy()) {
            shop->ChangeTab(model, true);
        } else {
            ShopUi::Show(model);
        }
        return;
    }
}

} // namespace Vantreel
