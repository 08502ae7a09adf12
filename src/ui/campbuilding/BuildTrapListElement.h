#pragma once

#include "engine/ui/events/PointerEvents.h"
#include "framework/statemachines/ActivityState.h"
#include "ui/menus/UIExtensions.h"
#include "ui/menus/UIListElement.h"

namespace Engine {
class Image;
class ScrollView;
} // namespace Engine

namespace Vantreel {

class BuildTrapMenu;
class GS_TrapPlacing;
class InventoryItem;
class LocalizeTextAssigner;

/// One owned trap in the trap list.
struct BuildTrapListElementModel {
    Shared<InventoryItem> Item{};
    /// The list is interactable.
    bool Interactable = true;
    /// Camp items placed in this level, barricades not counted.
    int CampItemCount = 0;
    bool TutorialLock = false;

    /// A trap that the player fires by hand in the fight.
    bool NeedManualActivation() const;
};

/// A row of the trap list: icon, level, rarity, placing cost, damage type and how many more may be placed. Dragging it
/// out of the list creates the trap under the finger; tapping it shows the trap's tooltip or introduction.
class BuildTrapListElement final : public UIListElement<BuildTrapListElementModel>,
                                   public IBeginDragHandler,
                                   public IDragHandler,
                                   public IEndDragHandler {
    REFLECTED(BuildTrapListElement, UIListElement<BuildTrapListElementModel>);

public:
    using Model = BuildTrapListElementModel;

    ENUM(TrapWidgetState, Locked, Inactive, Active, MaxAmountReached, Busy, ActiveAndFree);

    /// Degrees a second, of unscaled time, that the busy spinner turns.
    static constexpr float BusySpinSpeed = 256.0f;
    /// Where neither the level nor the trap limits the amount.
    static constexpr int UnlimitedAmount = 100;

    UIExtensions::Parts<Image> TrapImages;
    UIExtensions::Parts<UIList> ResourceLists;
    Ref<UIList> _DamageTypeList;
    Ref<RectTransform> _BusyIcon;
    ActivityStateProperty<TrapWidgetState> State;
    Ref<Image> RarityImage;
    Ref<LocalizeTextAssigner> ItemLevel;
    Ref<LocalizeTextAssigner> ItemLevelInactive;
    Ref<SceneObject> _ManualActivationIcon;
    Ref<SceneObject> _LimitGroup;
    UIExtensions::Labels LimitAmount;

    TrapWidgetState WidgetState() const { return _WidgetState.State(); }
    int AmountLeft() const { return _AmountLeft; }
    const Shared<InventoryItem>& Item() const { return _Item; }
    bool IsDragging() const { return _IsDragging; }
    bool CanDrag() const { return _CanDrag(); }

    void EXTERN_OnTriggerTooltip();
    void UnloadAssets() override;

    void OnBeginDrag(PointerEventData& event) override;
    void OnDrag(PointerEventData& event) override;
    void OnEndDrag(PointerEventData& event) override;

private:
    void WhenCreated() override;
    void WhenStarted() override;
    void WhenUpdated() override;
    void SetModel(const Model& model) override;

    bool _WidgetIsLocked() const;
    bool _CanDrag() const;
    bool IsPlacingBusy() const;
    void SetWidgetState(TrapWidgetState state);
    void OnDragUpdate(Vector2 screenPos);
    void EndDrag();
    Ref<SceneObject> CreateBuildable() const;
    void ResetScrollingAfterInstantiatingTrap(PointerEventData* data);
    void HideTooltip() const;

    int _AmountLeft = 0;
    ActivityState<TrapWidgetState> _WidgetState;
    /// The state that the model gives; the busy look of a running request covers it only while that runs.
    TrapWidgetState _ComputedState = TrapWidgetState::Inactive;
    Ref<ScrollView> _ScrollRect;
    bool _IsDragging = false;
    bool _IsTooltipAllowed = true;
    Ref<BuildTrapMenu> _BuyTrapMenu;
    Shared<InventoryItem> _Item;
    Model _Model;
    Ref<GS_TrapPlacing> _TrapPlacingState;
    bool LerpToClampedScrollPosition = false;
};

} // namespace Vantreel
