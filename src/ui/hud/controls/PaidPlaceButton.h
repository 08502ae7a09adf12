#pragma once

#include "engine/ui/CanvasGroup.h"
#include "game/skills/SkillTypes.h"
#include "metagame/items/GameItemReward.h"
#include "metagame/items/PurchaseCost.h"
#include "ui/hud/controls/DragAndPlaceButton.h"

namespace Vantreel {

class Skill;

/// A button whose thing is thrown by a skill of the hero, and can be bought again during the fight. The purchases of a
/// level go through a list of prices, of which the last repeats.
class PaidPlaceButton : public DragAndPlaceButton {
    REFLECTED(PaidPlaceButton, DragAndPlaceButton);

public:
    /// The price just paid, which floats up from the button, and its group.
    Ref<UIList> ResourceList;
    Ref<CanvasGroup> AnimatedResourceListCanvas;
    Ref<CanvasGroup> Flash;

protected:
    using Prices = std::vector<GameItemReward>;

    /// A throw lands wherever it was aimed.
    static constexpr ESkillRequirements WaivedForThrow =
        ESkillRequirements::OutOfRange | ESkillRequirements::NotTurnedTo;

    void WhenCreated() override;
    void WhenDestroyed() override;

    /// `prices` must not be empty.
    static const GameItemReward& PriceAt(const Prices& prices, int purchases);
    /// Shows the next price on the button, and gets the last one ready to float.
    void ShowPrices(const Prices& prices, int purchases);
    /// What `ShowPrices` has put on the button.
    const PurchaseCost& ShownPrice() const { return DummyCost; }
    void HidePaidPrice() const;
    void PlayPayment() const;

    Shared<Skill> _Skill;

private:
    /// Refilled for each price shown; after `ShowPrices` it holds the price on the button.
    PurchaseCost DummyCost;
    /// Where the paid price was authored.
    Vector2 _AnimatedResourceListCanvasInitialAnchoredPos;
};

} // namespace Vantreel
