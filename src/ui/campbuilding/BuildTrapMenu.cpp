/*
 * Fills a sliding panel with one row for each trap the player owns, and keeps it in step with the
 * profile, the tutorial's restriction and the trap being placed. Init runs once, before anything
 * else, and records the panel's two resting positions. Changes then lead to BuildFromLibrary,
 * which collects the models, sorts them, works out a starting scroll position and hands them to
 * the list. Rows copy the interactable and lock flags when built, so a change to either shows only
 * after a rebuild.
 */
#include "ui/campbuilding/BuildTrapMenu.h"

#include "app/config/MetaGameGlobalConfig.h"
#include "engine/tween/Tweens.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/RectUtility.h"
#include "engine/ui/controls/ScrollView.h"
#include "engine/ui/layout/LayoutGroup.h"
#include "framework/signals/Signal.h"
#include "game/building/Blocker.h"
#include "game/building/BuildableManager.h"
#include "game/building/GS_TrapPlacing.h"
#include "game/building/Trap.h"
#include "game/level/LevelInstance.h"
#include "game/session/CameraMove.h"
#include "game/session/InputController.h"
#include "metagame/items/GameItemsLibrary.h"
#include "metagame/items/InventoryItem.h"
#include "metagame/profile/PlayerProfile.h"
#include "ui/campbuilding/BuildTrapListElement.h"
#include "ui/menus/LocalizeTextAssigner.h"
#include "ui/system/DefaultTooltip.h"
#include "ui/system/widgets/LayoutComponents.h"

namespace Vantreel {

REFLECT(BuildTrapMenu, type) {
    type.FIELD(TweenTarget)
        .FIELD(BlockPlacementArea)
        .FIELD(Content_SizeFitter)
        .FIELD(TrapList)
        .FIELD(TrapAmount)
        .FIELD(_Rect)
        .HANDLER(UpdateAllTraps);
}

namespace {

using Model = BuildTrapListElement::Model;

bool IsValidItem(const Shared<InventoryItem>& item) {
    return item && item->IsValid() && item->Config();
}

// This is the item's own lock. TutorialLock plays no part in it, so a tutorial restriction leaves
// the order of the rows alone.
bool IsLockedItem(const Model& model) {
    return model.Item && model.Item->IsLocked();
}

// A missing or invalid item gets the lowest key. Otherwise a lock and a level below the maximum
// each add one: a configured key of 40 becomes 42 for a locked item at level 3 of 5.
int SortKey(const Model& model) {
    if (!IsValidItem(model.Item)) {
        return std::numeric_limits<int>::min();
    }
    const InventoryItem& item = *model.Item;
    return GameItemsLibrary::Instance().GetSortingKey(item.Config()) + (IsLockedItem(model) ? 1 : 0) +
           (item.Level < item.MaxLevel() ? 1 : 0);
}

int PlacingCost(const Model& model) {
    if (!IsValidItem(model.Item)) {
        return 0;
    }
    const PurchaseCost cost = model.Item->GetCosts(InventoryItem::PurchaseAction::PlaceTrap);
    // Only the first spendable cost is compared; an item without one counts as free.
    return cost.SpendableCosts.empty() ? 0 : cost.SpendableCosts.front().Amount;
}

/// Ascending. When either row is locked, by sort key alone; otherwise by placing cost, then by sort key. This is not
/// a strict weak order, so it is sorted only by `TolerantSort`.
bool NormalLess(const Model& a, const Model& b) {
    // Mixing the two rules can form a circle. Take unlocked A (cost 100, key 1), unlocked B (cost
    // 50, key 9) and locked L (key 5): A comes before L and L before B by key, yet B comes before
    // A by cost.
    if (IsLockedItem(a) || IsLockedItem(b)) {
        return SortKey(a) < SortKey(b);
    }
    const int costA = PlacingCost(a);
    const int costB = PlacingCost(b);
    return costA != costB ? costA < costB : SortKey(a) < SortKey(b);
}

bool IsBarricade(const Model& model) {
    const Ref<GameItemConfig> barricade = MetaGameGlobalConfig::Instance()->BarricadeConfig;
    return IsValidItem(model.Item) && barricade && model.Item->ConfigId == BaseGameItemConfig::IdOf(barricade);
}

bool RarityLess(const Model& a, const Model& b) {
    const bool validA = IsValidItem(a.Item);
    const bool validB = IsValidItem(b.Item);
    // Invalid items come first. Two invalid ones compare as equal, which also keeps the Config()
    // calls below from reaching a null item.
    if (!validA || !validB) {
        return !validA && validB;
    }
    // Exactly one of the two is a barricade here, and it goes ahead of the other whatever their
    // rarities.
    if (IsBarricade(a) != IsBarricade(b)) {
        return IsBarricade(a);
    }
    const ERarityType rarityA = a.Item->Config()->RarityType;
    const ERarityType rarityB = b.Item->Config()->RarityType;
    return rarityA == rarityB ? NormalLess(a, b) : rarityA < rarityB;
}

/// An insertion sort: stable, and it ends and stays in bounds whatever the comparison says.
template <class Less>
void TolerantSort(std::vector<Model>& models, Less less) {
    for (std::size_t index = 1; index < models.size(); ++index) {
        Model moving = std::move(models[index]);
        std::size_t place = index;
        // The bound is tested before models[place - 1] is read. Costs 30, 10, 20 become 10, 30, 20
        // and then 10, 20, 30. An equal row stops the shift, which is what keeps ties in their old
        // order.
        while (place > 0 && less(moving, models[place - 1])) {
            models[place] = std::move(models[place - 1]);
            --place;
        }
        models[place] = std::move(moving);
    }
}

} // namespace

void BuildTrapMenu::Init() {
    if (_Initialized) {
        return;
    }
    _UnlockedTraps.reset();
    if (const Ref<GS_TrapPlacing> phase = GS_TrapPlacing::Instance()) {
        _BuildableManager = phase->BuildingManager();
    }
    // The hidden position lies one panel height below the laid-out one: y = 0 and height 300 give
    // -300. Both must be read before a tween moves the panel.
    if (TweenTarget) {
        _VisiblePos = TweenTarget->AnchoredPosition();
        _HiddenPos = _VisiblePos - Vector2(0.0f, TweenTarget->GetRect().height);
    }
    // Set before the rebuild because BuildFromLibrary calls Init itself; with the flag still false
    // the two would call each other without end.
    _Initialized = true;
    BuildFromLibrary();
    Signal<TrapSelectionChangedSignal>::Event += {this, &BuildTrapMenu::OnTrapSelectionChanged};
}

void BuildTrapMenu::WhenDestroyed() {
    // The signal's event is static and does not belong to this menu, so the handler has to be
    // taken off before the menu goes.
    Signal<TrapSelectionChangedSignal>::Event -= {this, &BuildTrapMenu::OnTrapSelectionChanged};
    Super::WhenDestroyed();
}

void BuildTrapMenu::UpdateAllTraps() {
    Init();
    BuildFromLibrary();
}

void BuildTrapMenu::UpdateCampCount(int trapCount, int maxTraps) {
    UIExtensions::SetText(TrapAmount, Format("{0}/{1}", trapCount, maxTraps));
}

void BuildTrapMenu::RemoveLocks() {
    Init();
    // No list at all means no restriction, whereas an empty list would lock every trap.
    _UnlockedTraps.reset();
    if (ShowingOrShown()) {
        BuildFromLibrary();
    }
}

void BuildTrapMenu::LockTrapsExcept(const std::vector<GameItemConfigIdentifier>& unlockedCampItems) {
    // Init clears the restriction on its first run, so it has to come before the new list is
    // stored.
    Init();
    std::vector<GameItemConfigIdentifier> unlocked;
    for (const GameItemConfigIdentifier& id : unlockedCampItems) {
        // Invalid and repeated ids are dropped. If nothing remains, the list is empty but present,
        // and every trap is locked.
        if (id.IsValid() && std::ranges::find(unlocked, id) == unlocked.end()) {
            unlocked.push_back(id);
        }
    }
    _UnlockedTraps = std::move(unlocked);
    // A hidden menu needs no rebuild now, since OnShowing does one.
    if (ShowingOrShown()) {
        BuildFromLibrary();
    }
}

void BuildTrapMenu::SetButtonsInteractable(bool interactable) {
    Init();
    // The scroll view's enabled flag serves as the record of the last applied state, so a repeated
    // call costs no rebuild.
    if (!_Rect || _Rect->Enabled() == interactable) {
        return;
    }
    // Must be set before the rebuild, which copies it into each row's model.
    _TrapsInteractable = interactable;
    BuildFromLibrary();
    _Rect->SetEnabled(interactable);
}

void BuildTrapMenu::OnTrapListDragStart() {
    if (const Ref<CameraMove> camera = CameraMove::OfMainCamera()) {
        // OnTrapListDragEnd switches the camera movement back on, so each start needs its matching
        // end.
        camera->SetEnabled(false);
    }
    if (const Ref<DefaultTooltip> tooltip = DefaultTooltip::Instance()) {
        tooltip->ManualHide();
    }
}

void BuildTrapMenu::OnTrapListDragEnd() {
    if (const Ref<CameraMove> camera = CameraMove::OfMainCamera()) {
        camera->SetEnabled(true);
    }
    if (const Ref<DefaultTooltip> tooltip = DefaultTooltip::Instance()) {
        tooltip->ManualHide();
    }
}

bool BuildTrapMenu::IsInsideMenu(Vector2 screenPoint) const {
    const Ref<Canvas> canvas = GetCanvas();
    return BlockPlacementArea && canvas &&
           RectUtility::ContainsScreenPoint(*BlockPlacementArea, screenPoint, canvas->WorldCamera());
}

void BuildTrapMenu::BuildFromLibrary() {
    Init();
    // While the menu is inactive in the scene, the fitter is left as it is and no routine starts.
    if (Content_SizeFitter && GetSceneObject().ActiveInHierarchy()) {
        Content_SizeFitter->SetEnabled(true);
        StartRoutine(FitContentBriefly());
    }
    const PlayerProfile& profile = PlayerProfile::Client();
    const int campCount =
        PlayerProfile::Camp().GetCampItemCount_FindWithoutBarricades(LevelInstance::GetCurrentLevelGUID());
    _Unconfirmed = false;
    std::vector<Model> models;
    for (const Ref<BaseGameItemConfig>& config : GameItemsLibrary::AllItems()) {
        if (!config || config->Type != EItemType::Trap) {
            continue;
        }
        const GameItemConfigIdentifier id = BaseGameItemConfig::IdOf(config);
        const Shared<InventoryItem> item = profile.FindInventoryItem(id);
        if (!item) {
            continue;
        }
        _Unconfirmed = _Unconfirmed || item->IsUnconfirmedItem();
        // With a restriction to trap A, A is open and B is locked; without a restriction nothing
        // is locked here.
        const bool locked = _UnlockedTraps && std::ranges::find(*_UnlockedTraps, id) == _UnlockedTraps->end();
        models.push_back(
            {.Item = item, .Interactable = _TrapsInteractable, .CampItemCount = campCount, .TutorialLock = locked});
    }
    if (profile.HasPremiumMode()) {
        TolerantSort(models, RarityLess);
    } else {
        TolerantSort(models, NormalLess);
    }
    _InitialScrollPos = 0.0f;
    // More than one row is required because the divisor is the row count less one. The search runs
    // after sorting, so the index is that of the shown row: the third of five gives 2 / 4 = 0.5.
    // It always finds a row, as _Unconfirmed was set from these same items.
    if (_Unconfirmed && models.size() > 1) {
        const auto first = std::ranges::find_if(
            models, [](const Model& model) { return model.Item && model.Item->IsUnconfirmedItem(); });
        _InitialScrollPos = static_cast<float>(first - models.begin()) / static_cast<float>(models.size() - 1);
    }
    if (TrapList) {
        TrapList->Show(models);
    }
}

Routine BuildTrapMenu::FitContentBriefly() {
    co_yield EndOfFrame;
    co_yield EndOfFrame;
    // Rebuilds can overlap, so the routine of an earlier one may already have switched the fitter
    // off.
    if (Content_SizeFitter && Content_SizeFitter->Enabled()) {
        Content_SizeFitter->SetEnabled(false);
    }
}

void BuildTrapMenu::WhenUpdated() {
    if (!ShowingOrShown() || !_BuildableManager) {
        return;
    }
    const BuildableManager::SelectedTrap& selected = _BuildableManager->CurrentObject();
    // Rows are blocked while the selected trap's blocker is still building.
    const bool interactable = !(selected.Trap && selected.Blocker && selected.Blocker->IsBuilding);
    // Acting only on a change matters here, as this runs on every update and
    // SetButtonsInteractable rebuilds the list.
    if (interactable != _TrapsInteractable) {
        SetButtonsInteractable(interactable);
    }
}

void BuildTrapMenu::Close() {
    const InputController::InputValues input = InputController::CurrentInput();
    // Closing is refused while the selected object awaits a decision or the input is or was
    // moving. The grid is hidden only after these checks, so a refused close leaves it showing.
    if ((_BuildableManager && _BuildableManager->RequiresDecision()) || input.InputIsMoving || input.InputWasMoving) {
        return;
    }
    if (const Ref<LevelInstance> level = LevelInstance::Instance()) {
        level->SetShowGrid(false);
    }
    CloseMenu();
}

void BuildTrapMenu::OnTrapSelectionChanged(const TrapSelectionChangedSignal& signal) {
    if (!ShowingOrShown() || !signal.Blocker) {
        return;
    }
    const Ref<Blocker> blocker = signal.Blocker;
    if (blocker->GetComponent<Trap>() && !blocker->IsBuilding) {
        // Calling CloseMenu directly skips both the refusals in Close and its hiding of the grid.
        CloseMenu();
    }
}

void BuildTrapMenu::OnShowing() {
    Super::OnShowing();
    Init();
    if (const Ref<LevelInstance> level = LevelInstance::Instance(); level && !BuildableManager::IsLocked()) {
        level->SetShowGrid(true);
    }
    SetButtonsInteractable(true);
    // SetButtonsInteractable returns early when the scroll view is already enabled, so the rebuild
    // cannot be left to it. It also has to precede the use of _InitialScrollPos below.
    BuildFromLibrary();
    if (_Rect) {
        const Ref<InsetLayout> inset = GetComponentInChildren<InsetLayout>();
        const RectTransform& menuRect = inset ? *inset->rectTransform : *GetComponent<RectTransform>();
        RectTransform& scrollRect = *_Rect->GetComponent<RectTransform>();
        // The width is set before the scroll position, since a normalised position is relative to
        // the scrollable width.
        scrollRect.SetLength(0, menuRect.GetRect().width);
        _Rect->SetHorizontalNormalizedPosition(_InitialScrollPos);
    }
}

void BuildTrapMenu::OnPlayerStateChangedEvent(const PlayerStateChangedEvent&) {
    // This recomputes _InitialScrollPos too, but only OnShowing applies it.
    BuildFromLibrary();
}

Tween BuildTrapMenu::PlayShowTween() {
    // Init must have recorded the resting positions before the panel is moved to the hidden one.
    Init();
    if (!TweenTarget) {
        return {};
    }
    const Ref<RectTransform> panel = TweenTarget;
    panel->SetAnchoredPosition(_HiddenPos);
    const Vector2 visible = _VisiblePos;
    // The lambdas hold their own reference to the panel and not to the menu. Unscaled time lets
    // the panel slide even while game time is paused or slowed.
    return Tweens::Vector(
               panel, [panel] { return Vector3(panel->AnchoredPosition(), 0.0f); },
               [panel](Vector3 position) { panel->SetAnchoredPosition(position.XY()); }, Vector3(visible, 0.0f),
               SlideSeconds)
        .SetUnscaled();
}

Tween BuildTrapMenu::PlayHideTween() {
    Init();
    if (!TweenTarget) {
        return {};
    }
    const Ref<RectTransform> panel = TweenTarget;
    // The start is set outright, so the slide covers the full distance wherever an earlier tween
    // left the panel.
    panel->SetAnchoredPosition(_VisiblePos);
    const Vector2 hidden = _HiddenPos;
    return Tweens::Vector(
               panel, [panel] { return Vector3(panel->AnchoredPosition(), 0.0f); },
               [panel](Vector3 position) { panel->SetAnchoredPosition(position.XY()); }, Vector3(hidden, 0.0f),
               SlideSeconds)
        .SetUnscaled();
}

} // namespace Vantreel
