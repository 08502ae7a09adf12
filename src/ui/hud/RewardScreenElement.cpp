/*
 * Shows a reward's icon and counts its number up each frame from a start value to the full amount,
 * unless the count is finished early.
 */
#include "ui/hud/RewardScreenElement.h"

#include "engine/ui/Image.h"
#include "framework/util/TextUtils.h"
#include "ui/menus/LocalizeTextAssigner.h"

namespace Vantreel {

REFLECT(RewardScreenElement, type) {
    type.FIELD(Icon).FIELD(ValueText).FIELD(_AnimDurationInSec);
}

REFLECT(ResultScreenStarElement, type) {}

void RewardScreenElement::SetModel(const DataModel& model) {
    _Model = model;
    if (Icon) {
        Icon->SetSprite(model.Icon);
    }
    _AnimatedAmount = static_cast<float>(model.StartAnimateAmount);
    ShowAmount();
}

void RewardScreenElement::WhenUpdated() {
    const auto amount = static_cast<float>(_Model.Amount);
    // A start at or above the amount never counts. Otherwise, with an amount of 200, a start of
    // 100 and a duration of 1 second, the rate is 200 per second and the count ends after half a
    // second.
    if (_AnimatedAmount >= amount) {
        return;
    }
    // The rate is the whole amount per duration, so a count that starts above zero ends sooner.
    _AnimatedAmount = std::min(amount, _AnimatedAmount + Time::DeltaTime() * amount / _AnimDurationInSec);
    ShowAmount();
}

void RewardScreenElement::FinishAmountAnimation() {
    _AnimatedAmount = static_cast<float>(_Model.Amount);
    ShowAmount();
}

void RewardScreenElement::ShowAmount() const {
    if (ValueText) {
        // The fraction is cut off, so 49.9 shows as 49; the full amount appears only when the
        // count reaches it.
        ValueText->SetText(Utils::ToSeparatedString(static_cast<int>(_AnimatedAmount)));
    }
}

} // namespace Vantreel
