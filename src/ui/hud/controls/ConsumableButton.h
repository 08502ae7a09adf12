#pragma once

#include "game/building/ConsumableConfig.h"
#include "metagame/items/UIGameItem.h"
#include "ui/hud/controls/PaidPlaceButton.h"

namespace Vantreel {

class BaseGameItemConfig;
struct SkillExecuteArgs;

/// The button of one consumable of the loadout, which is tapped or thrown. Uses and purchases count at once; a refusal
/// by the server is only signalled.
class ConsumableButton final : public PaidPlaceButton {
    REFLECTED(ConsumableButton, PaidPlaceButton);

public:
    /// Each is the layout of the same number in the button's style. `NotEnoughResources` lasts for the level.
    ENUM(ConsumbaleButtonState, Invalid, CooldownState, NormalState, PurchaseState, NotEnoughResources);

    /// Set before the first frame.
    int ItemSlot = 0;

    ConsumbaleButtonState State() const { return static_cast<ConsumbaleButtonState>(Layout()); }
    bool IsCoolingDown() const { return State() == ConsumbaleButtonState::CooldownState; }
    ConsumableConfig::EInputType InputType() const { return _ConsumableConfig->InputType; }

    void ConsumableButtonClicked();

private:
    void WhenUpdated() override;

    bool CanBeginPlaceInternal() const override;
    bool CanBeginPlace() const override;
    void OnBeginPlacing(DragAndPlaceArgs& args) override;
    Vector3 UpdateClamp(Vector3 unclampedPlacePos) const override;
    void StartThrowAnimation() override;
    void OnPlace() override;
    void OnPlaceCancel() override;
    void KeepPlacingEffectUntilThrown() const;

    void StartUp();
    void LinkToPlayer();
    bool LoadConfig();
    bool MakeSkill();

    bool IsThrown() const { return InputType() == ConsumableConfig::EInputType::Throw; }
    bool CanActivate(bool considerPlacingMode) const;
    bool IsConditionMet() const;
    void Activate(const SkillExecuteArgs& args);
    bool SpendOne();
    void PurchaseConsumable();

    void SetState(ConsumbaleButtonState state) { SetLayout(static_cast<UIButtonStyle::ELayout>(state)); }
    ConsumbaleButtonState StateWithNoneLeft() const;
    void UpdateUI();
    void UpdateUsable();
    bool UpdateCooldownReturnsReady();
    void PlayFlash();

    bool _HasStartedUp = false;
    Ref<BaseGameItemConfig> _ConsumableGameItemConfig;
    Ref<ConsumableConfig> _ConsumableConfig;
    float _ThrowTrajectoryCurviness = 0.0f;
    /// Its amount is what is left for this level.
    UIGameItem _GameItem;
    /// The amount last written into the title; none yet.
    int oldGameItemAmount = -1;
    /// Purchases made with this button in this level, and so the index into the price list.
    int timesRebought = 0;
};

} // namespace Vantreel
