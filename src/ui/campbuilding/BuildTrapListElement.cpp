/*
 * Runs one row of the trap list: it shows an item's level, cost and limits, and turns a drag that
 * leaves the list into a trap in the level. SetModel works out the row's state, and WhenUpdated
 * lays the busy state over it while a placing request is under way. Pointer events are passed on
 * to the scroll view, so a drag scrolls the list until OnDragUpdate sees the finger outside it and
 * calls CreateBuildable. _IsDragging ties the two input paths together and must be cleared once
 * the trap has taken over the gesture.
 */
#include "ui/campbuilding/BuildTrapListElement.h"

#include "app/config/GlobalFeatureToggleConfig.h"
#include "app/config/GlobalLocalizationConfigs.h"
#include "app/config/GlobalSoundConfig.h"
#include "app/config/MetaGameGlobalConfig.h"
#include "engine/rendering/Camera.h"
#include "engine/rendering/Sprite.h"
#include "engine/scene/Application.h"
#include "engine/time/Time.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/controls/ScrollView.h"
#include "framework/audio/SoundManager.h"
#include "framework/content/ContentManager.h"
#include "framework/math/CollisionMath.h"
#include "game/building/BuildableManager.h"
#include "game/building/GS_TrapPlacing.h"
#include "game/building/TrapConfig.h"
#include "game/level/LevelInstance.h"
#include "game/session/GameMain.h"
#include "game/session/InputController.h"
#include "metagame/items/CampItem.h"
#include "metagame/items/GameItemsLibrary.h"
#include "metagame/items/InventoryItem.h"
#include "metagame/profile/OperationData.h"
#include "metagame/profile/PlayerProfile.h"
#include "tutorial/Tutorial.h"
#include "tutorial/TutorialArrow.h"
#include "ui/campbuilding/BuildTrapMenu.h"
#include "ui/island/HordeItemElement.h"
#include "ui/menus/GlobalUIConfig.h"
#include "ui/menus/LocalizeTextAssigner.h"
#include "ui/menus/UIGameUtils.h"
#include "ui/menus/UIList.h"
#include "ui/menus/stack/UIBackgroundEventHandler.h"
#include "ui/shop/store/SpendableCostListElement.h"
#include "ui/system/DefaultTooltip.h"
#include "ui/system/IntroTrapZombieScreen.h"

namespace Vantreel {

REFLECT(BuildTrapListElement, type) {
    type.FIELD(TrapImages)
        .FIELD(ResourceLists)
        .FIELD(_DamageTypeList)
        .FIELD(_BusyIcon)
        .FIELD(State)
        .FIELD(RarityImage)
        .FIELD(ItemLevel)
        .FIELD(ItemLevelInactive)
        .FIELD(_ManualActivationIcon)
        .FIELD(_LimitGroup)
        .FIELD(LimitAmount)
        .HANDLER(EXTERN_OnTriggerTooltip);
}

namespace {

/// The UI layer, which the test whether the finger is still over the list looks at.
constexpr LayerMask UILayerMask = LayerMask(32);
/// How fast a list pulled past its end glides back, per second.
constexpr float GlideBackRate = 5.0f;
constexpr float ScrollTolerance = 0.001f;

// Barricades are told apart because they don't count against the level's shared trap limit in
// SetModel. Without a configured barricade, no item is one.
bool IsBarricade(const InventoryItem& item) {
    const Ref<GameItemConfig> barricade = MetaGameGlobalConfig::Instance()->BarricadeConfig;
    return barricade && item.ConfigId == BaseGameItemConfig::IdOf(barricade);
}

PlaceCampItemData PlacingOf(const Shared<InventoryItem>& item) {
    return {.LocalItem = CampItem::Create(item),
            .CampId = LevelInstance::GetCurrentLevelGUID(),
            .MaxPremiumCurrencyForMissingResources = 0};
}

// A tooltip still on its way in is hidden too, not just one fully shown.
void HideShowingTooltip() {
    if (const Ref<DefaultTooltip> tooltip = DefaultTooltip::Instance(); tooltip && tooltip->ShowingOrShown()) {
        tooltip->ManualHide();
    }
}

} // namespace

bool BuildTrapListElementModel::NeedManualActivation() const {
    if (!Item || !Item->Config()) {
        return false;
    }
    // The first level entry stands for the whole item, so the icon doesn't depend on the level the
    // player owns.
    const Shared<ItemLevelData> first = Item->Config()->Get(0);
    const Ref<TrapConfig> trap = first ? first->Config.As<TrapConfig>() : nullptr;
    return trap && trap->TriggerButtonConfig;
}

void BuildTrapListElement::WhenCreated() {
    Super::WhenCreated();
    _WidgetState = ActivityState<TrapWidgetState>(State);
}

void BuildTrapListElement::WhenStarted() {
    // The row may sit outside a trap menu; then both the menu and the scroll view stay null, and
    // the later code tests for that.
    _BuyTrapMenu = GetComponentInParent<BuildTrapMenu>();
    _ScrollRect = _BuyTrapMenu ? _BuyTrapMenu->ScrollRect() : nullptr;
    _TrapPlacingState = GS_TrapPlacing::Instance();
}

void BuildTrapListElement::UnloadAssets() {
    if (!Application::IsPlaying() || !_Item || !_Item->Config()) {
        return;
    }
    // Releases the same first-entry icon that SetModel puts into TrapImages.
    if (const Shared<ItemLevelData> first = _Item->Config()->Get(0)) {
        ContentManager::Unload(first->ItemIcon);
    }
}

void BuildTrapListElement::SetWidgetState(TrapWidgetState state) {
    _WidgetState.SetState(state);
}

void BuildTrapListElement::SetModel(const Model& model) {
    // A model without an item leaves the row as it was, including its old item and state.
    if (!model.Item) {
        return;
    }
    const bool itemChanged = model.Item != _Item;
    if (itemChanged) {
        // Must come before _Item is replaced, because UnloadAssets reads the icon from the old
        // item.
        UnloadAssets();
    }
    _Item = model.Item;
    _Model = model;
    InventoryItem& item = *_Item;
    const Ref<GameItemConfig> config = item.Config();
    if (_ManualActivationIcon) {
        _ManualActivationIcon->SetActive(model.NeedManualActivation());
    }
    if (RarityImage && config) {
        RarityImage->SetColor(GlobalUIConfig::Instance()->GetRarityColor(config));
        RarityImage->GetSceneObject().SetActive(GlobalUIConfig::Instance()->RarityBorderVisible(config));
    }
    for (const Ref<LocalizeTextAssigner>& level : {ItemLevel, ItemLevelInactive}) {
        if (level) {
            level->SetDefaultLocaWithArgs({item.Level});
        }
    }
    if (config && config->TutorialArrowId != TutorialArrowId::Arrow_Invalid) {
        if (const Ref<TutorialArrow> arrow = GetComponentInChildren<TutorialArrow>(EInactive::Include)) {
            arrow->Register(config->TutorialArrowId);
        }
    }

    if (_LimitGroup) {
        // Hidden up front and shown again only for an unlocked row with traps left, so a reused
        // row doesn't keep its old limit text.
        _LimitGroup->SetActive(false);
    }
    const int trapLimit = GameMain::TrapLimit();
    const bool barricade = IsBarricade(item);
    if (item.HasMaxAmount() && trapLimit != -1) {
        const int placed = PlayerProfile::Client().FindPlacedAmountOfCampItem(LevelInstance::GetCurrentLevelGUID(),
                                                                              item.ConfigId.Id());
        _AmountLeft = item.MaxAmount() - placed;
        if (!barricade) {
            // The tighter of two limits wins. With a maximum of 5, 2 placed, a level limit of 10
            // and 9 camp items, the item alone would allow 3 but the level allows 1, so 1 is left.
            // A barricade would keep the 3.
            _AmountLeft = std::min(_AmountLeft, trapLimit - model.CampItemCount);
        }
        UIExtensions::SetFormat(LimitAmount, GlobalLocalizationConfigs::Instance()->XofY, placed, item.MaxAmount());
    } else {
        // A level limit of -1 means there is none. Otherwise an item without its own maximum gets
        // what the level has left, such as 10 - 9 = 1.
        _AmountLeft = !barricade && trapLimit != -1 ? trapLimit - model.CampItemCount : UnlimitedAmount;
    }

    TrapWidgetState state = TrapWidgetState::Inactive;
    // The order sets the priority: a lock hides a reached limit, and both hide whether the row is
    // interactable.
    if (item.IsLocked() || model.TutorialLock) {
        state = TrapWidgetState::Locked;
    } else if (_AmountLeft < 1) {
        state = TrapWidgetState::MaxAmountReached;
    } else {
        state = model.Interactable ? TrapWidgetState::Active : TrapWidgetState::Inactive;
        if (_LimitGroup) {
            _LimitGroup->SetActive(item.HasMaxAmount());
        }
        if (Tutorial::IsTutorialActive()) {
            Tutorial::BuildableIsInLevel = !model.Interactable;
        }
    }
    // The icon is set only for a new item, matching the unload above; a refresh of the same item
    // keeps its sprite.
    if (itemChanged && config) {
        if (const Shared<ItemLevelData> first = config->Get(0)) {
            UIExtensions::SetSprite(TrapImages, first->ItemIcon);
        }
    }
    const PurchaseCost cost = item.GetCosts(InventoryItem::PurchaseAction::PlaceTrap);
    // Only an active row becomes free. A locked, full or inactive one keeps its state even if it
    // costs nothing.
    if (cost.SpendableCosts.empty() && state == TrapWidgetState::Active) {
        state = TrapWidgetState::ActiveAndFree;
    }
    UIExtensions::Show(ResourceLists, cost.SpendableCosts);
    if (_DamageTypeList) {
        std::vector<HordeItemModel> chips;
        UIGameUtils::AddOrSkipDamageType(_Item, chips, _BuyTrapMenu ? _BuyTrapMenu->GetCanvas() : nullptr,
                                         /*isStrengthness=*/true);
        _DamageTypeList->GetSceneObject().SetActive(!chips.empty());
        _DamageTypeList->Show(chips);
    }
    // Kept apart from the shown state, so WhenUpdated can return to it when a busy phase is over.
    _ComputedState = state;
    SetWidgetState(state);
}

bool BuildTrapListElement::_WidgetIsLocked() const {
    // The shown state may be Busy at the moment, so the item's own lock is asked as well. A row
    // without an item counts as locked.
    return _WidgetState.State() == TrapWidgetState::Locked || !_Item || !_Item->IsValid() || _Item->IsLocked();
}

bool BuildTrapListElement::IsPlacingBusy() const {
    // The check is used here only for its Busy result; whether the player can pay plays no part.
    return _Item && PlayerProfile::Client().CheckIfCanReqPlaceCampItem(PlacingOf(_Item)).Busy;
}

bool BuildTrapListElement::_CanDrag() const {
    const TrapWidgetState state = _WidgetState.State();
    if (state != TrapWidgetState::Active && state != TrapWidgetState::ActiveAndFree) {
        return false;
    }
    // This also rules out a null _Item, which the affordability test below relies on.
    if (_WidgetIsLocked() || _AmountLeft < 1) {
        return false;
    }
    // Only a running tutorial stops the drag of a trap the player can't afford; outside it the
    // cost doesn't matter here.
    if (Tutorial::IsTutorialActive() && !_Item->IsAffordable(InventoryItem::PurchaseAction::PlaceTrap, 0)) {
        return false;
    }
    // Asked directly, because the widget state shows Busy only after the next update, and not at
    // all without a busy icon.
    return !IsPlacingBusy();
}

void BuildTrapListElement::WhenUpdated() {
    // Input is polled beside the pointer events, so a drag also ends when the touch is released
    // without OnEndDrag reaching this row.
    if (InputController::Instance()) {
        const InputController::InputValues input = InputController::CurrentInput();
        if (input.InputIsTouched && input.InputIsMoving) {
            OnDragUpdate(input.ScreenPoint);
        } else if (!input.InputIsTouched && _IsDragging) {
            EndDrag();
            _IsDragging = false;
        }
    }
    if (!_Item) {
        SetWidgetState(TrapWidgetState::Inactive);
        return;
    }
    // Without a busy icon the row never enters the Busy state, so there is nothing to restore
    // either.
    if (!_BusyIcon) {
        return;
    }
    if (IsPlacingBusy()) {
        SetWidgetState(TrapWidgetState::Busy);
        // Unscaled time keeps the icon turning while the game is paused or slowed.
        _BusyIcon->Rotate(Vector3(0.0f, 0.0f, BusySpinSpeed * Time::UnscaledDeltaTime()));
    } else if (_WidgetState.State() == TrapWidgetState::Busy) {
        // A request that failed leaves no rebuild behind, so the row takes back what its model gives.
        SetWidgetState(_ComputedState);
    }
}

// Dragging a trap out of the list

void BuildTrapListElement::OnDragUpdate(Vector2 screenPos) {
    // Comes before the drag test, because the list still has to glide back after the trap was
    // pulled out and _IsDragging was cleared.
    ResetScrollingAfterInstantiatingTrap(nullptr);
    if (!_IsDragging) {
        return;
    }
    HideTooltip();
    if (!_Item || !_Item->IsValid() || !_CanDrag()) {
        return;
    }
    // As long as the finger is over the list, the gesture is a scroll and no trap is made.
    if (_ScrollRect && UIGameUtils::IsPointerOverUIObject(screenPos, UILayerMask, &_ScrollRect->GetSceneObject())) {
        return;
    }
    if (_Item->IsUnconfirmedItem()) {
        _Item->ConfirmItem(/*save=*/true);
    }
    // A trap whose first level is unconfirmed is introduced to the player instead of being built.
    if (_Item->IsUnconfirmedFirstLevel()) {
        EXTERN_OnTriggerTooltip();
        if (UIBackgroundEventHandler::Instance) {
            UIBackgroundEventHandler::Instance->DisableEventsPassThrough();
        }
        return;
    }
    SoundManager::Play(GlobalSoundConfig::Instance()->TrapDragOutOfMenu, Vector3());
    // On failure _IsDragging stays true, so the next movement outside the list tries again.
    if (!CreateBuildable()) {
        return;
    }
    // From here the buildable owns the gesture. OnDrag and OnEndDrag now return early, and a
    // second trap can't come from the same drag.
    _IsDragging = false;
    if (_ScrollRect) {
        const float position = _ScrollRect->HorizontalNormalizedPosition();
        // A position such as -0.1 or 1.2 means the list was pulled past its end as the trap left
        // it. The scroll view no longer gets the drag, so the row glides it back itself.
        if (position < 0.0f || position > 1.0f) {
            LerpToClampedScrollPosition = true;
        }
    }
}

Ref<SceneObject> BuildTrapListElement::CreateBuildable() const {
    const Ref<BaseGameItemConfig> config = GameItemsLibrary::Instance().GetItem(_Item->ConfigId);
    const Ref<BuildableManager> editor = _TrapPlacingState ? _TrapPlacingState->BuildingManager() : nullptr;
    const Ref<Camera> camera = Camera::Main();
    if (!config || !editor || !camera) {
        return nullptr;
    }
    const Ray ray = camera->ScreenPointToRay(InputController::CurrentInput().ScreenPoint);
    // A ray that misses the floor places the trap at the origin rather than cancelling the drag.
    const Vector3 floorPoint = CollisionMath::GetFloorPoint(ray.Origin, ray.Direction).value_or(Vector3());
    // The item is looked up afresh in the profile, and no trap is made if the player doesn't own
    // it.
    const Shared<InventoryItem> owned = PlayerProfile::Client().FindInventoryItem(_Item->ConfigId);
    if (!owned) {
        return nullptr;
    }
    const Ref<SceneObject> prefab = ContentManager::Load<SceneObject>(BaseGameItem::GetPrefab(*config, owned->Level));
    const Shared<CampItem> campItem = CampItem::Create(owned);
    // The prefab was chosen by the owned level just above, while the camp item itself starts at
    // level 0.
    campItem->Level = 0;
    return editor->DraggedFromMenu(prefab, campItem, floorPoint);
}

void BuildTrapListElement::ResetScrollingAfterInstantiatingTrap(PointerEventData* data) {
    if (!LerpToClampedScrollPosition || !_ScrollRect) {
        return;
    }
    const float position = _ScrollRect->HorizontalNormalizedPosition();
    if (position >= 0.0f && position <= 1.0f) {
        LerpToClampedScrollPosition = false;
        return;
    }
    // Moves a share of the remaining way each frame. At position 1.2 and a frame of 0.02 s the
    // share is 5 * 0.02 = 0.1, which gives 1.18.
    const float next = Math::Lerp(position, Math::Clamp01(position), GlideBackRate * Time::DeltaTime());
    _ScrollRect->SetHorizontalNormalizedPosition(next);
    // The steps shrink as the end comes near, so a position like 1.0005 counts as arrived;
    // otherwise the glide would drag on.
    if (next >= -ScrollTolerance && next <= 1.0f + ScrollTolerance) {
        LerpToClampedScrollPosition = false;
    }
    // Stops the scroll view's own movement, which would work against the position just set.
    _ScrollRect->StopMovement();
    if (data) {
        // Only the pointer callbacks bring an event; the polled path passes null and leaves the
        // scroll view's drag open.
        _ScrollRect->OnEndDrag(*data);
    }
}

void BuildTrapListElement::HideTooltip() const {
    HideShowingTooltip();
}

void BuildTrapListElement::OnBeginDrag(PointerEventData& event) {
    HideTooltip();
    if (_ScrollRect) {
        // The row receives the pointer events in place of the scroll view and has to hand them on,
        // or the list couldn't be scrolled by its rows.
        _ScrollRect->OnBeginDrag(event);
    }
    _IsTooltipAllowed = false;
    if (!_IsDragging) {
        _IsDragging = true;
        // The menu hears of the start only if this row can't be dragged out, so that the gesture
        // can be nothing but a scroll.
        if (_BuyTrapMenu && (_WidgetState.State() == TrapWidgetState::Inactive || !_CanDrag())) {
            _BuyTrapMenu->OnTrapListDragStart();
        }
    }
}

void BuildTrapListElement::OnDrag(PointerEventData& event) {
    ResetScrollingAfterInstantiatingTrap(&event);
    if (!_IsDragging) {
        return;
    }
    HideTooltip();
    if (_ScrollRect) {
        _ScrollRect->OnDrag(event);
    }
}

void BuildTrapListElement::OnEndDrag(PointerEventData& event) {
    ResetScrollingAfterInstantiatingTrap(&event);
    // False once a trap was pulled out or a tooltip opened; the rest of the gesture then no longer
    // belongs to the list.
    if (!_IsDragging) {
        return;
    }
    if (_ScrollRect) {
        _ScrollRect->OnEndDrag(event);
    }
    HideTooltip();
    EndDrag();
}

void BuildTrapListElement::EndDrag() {
    // Both OnEndDrag and WhenUpdated may end the same drag; the flag makes sure the menu is told
    // once.
    if (_IsDragging && _BuyTrapMenu) {
        _BuyTrapMenu->OnTrapListDragEnd();
    }
    _IsDragging = false;
}

// Tapping a row

void BuildTrapListElement::EXTERN_OnTriggerTooltip() {
    const Ref<BuildableManager> editor = _BuyTrapMenu ? _BuyTrapMenu->Editor() : nullptr;
    if (editor && editor->TrapIsSelected()) {
        return;
    }
    // OnBeginDrag clears the flag, so the first trigger after it only sets the flag again and the
    // second one opens the tooltip. This keeps the release of a scroll from counting as a tap.
    if (!_IsTooltipAllowed) {
        _IsTooltipAllowed = true;
        return;
    }
    // Ends the drag, or the next movement would run OnDragUpdate and hide the tooltip that is
    // about to open.
    _IsDragging = false;
    const Ref<Canvas> canvas = _BuyTrapMenu ? _BuyTrapMenu->GetCanvas() : nullptr;
    if (!canvas || !canvas->WorldCamera() || !_Item || !_Item->Config()) {
        return;
    }
    if (_ScrollRect) {
        _ScrollRect->StopMovement();
    }
    const Ref<RectTransform> rect = GetComponent<RectTransform>();
    Vector3 position = canvas->WorldCamera()->WorldToScreenPoint(GetTransform().Position());
    // Shifts the tooltip right by a quarter of the row's width: 50 for a width of 200.
    position.x += rect ? rect->GetRect().width / 4.0f : 0.0f;

    const Ref<GameItemConfig> config = _Item->Config();
    const Shared<ItemLevelData> first = config->Default();
    const std::string title = first ? Localize(first->Name) : std::string();
    const bool locked = _WidgetIsLocked();
    std::string description;
    std::vector<ProConData> prosAndCons;
    // A locked row gives away only its title, and looking at it doesn't confirm the item.
    if (!locked) {
        description = first ? Localize(first->Desc) : std::string();
        prosAndCons = config->ProsAndCons;
        if (_Item->IsUnconfirmedItem()) {
            _Item->ConfirmItem(/*save=*/true);
        }
        // The introduction screen replaces the tooltip while the first level is unconfirmed and
        // the feature is switched on.
        if (_Item->IsUnconfirmedFirstLevel() && GlobalFeatureToggleConfig::Instance()->FeatureToggleNewIntroduction) {
            IntroTrapZombieScreen::Show({.Title = title,
                                         .Desc = description,
                                         .Hitpoints = -1,
                                         .ProCons = prosAndCons,
                                         .Zombie = nullptr,
                                         .Trap = _Item});
            return;
        }
    }
    TooltipData tooltip{.SpawnerCanvas = canvas,
                        .Title = title,
                        .Desc = description,
                        .ProCons = prosAndCons,
                        .Position = position,
                        .BGHandler = true,
                        .RefObject = &GetSceneObject(),
                        .CloseOnRelease = true,
                        .Hitpoints = TooltipData::NoHitpoints,
                        .ForceAlignment = TooltipData::EAlignmentState::Bottom};
    const Ref<DefaultTooltip> shown = DefaultTooltip::Instance();
    // A tooltip already up is refilled in place instead of being opened again.
    if (shown && shown->ShowingOrShown()) {
        shown->SetUI(tooltip);
    } else {
        DefaultTooltip::Show(std::move(tooltip));
    }
}

} // namespace Vantreel
