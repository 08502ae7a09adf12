/*
 * Derives new numbers and ranges from `Default`, leaving the original as it was. Boosting
 * multiplies by a power of `Boost`, while the limiting methods cap or raise both bounds.
 */
#include "framework/types/SkillNumber.h"

#include "engine/math/Math.h"
#include "engine/text/Format.h"

namespace Vantreel {
namespace {

SkillNumber WithBounds(const SkillNumber& original, float min, float max) {
    // A single value must stay single: two bounds, even equal ones, would make it a span.
    SkillNumber result(original.Default.IsRange ? Range(min, max) : Range(min));
    result.VerticalProgression = original.VerticalProgression;
    return result;
}

} // namespace

REFLECT(SkillNumber, type) {
    type.FIELD(Default).FIELD(Boost).FIELD(HasBoost).FIELD(VerticalProgression);
}

Range SkillNumber::GetRange(int boostLevel) const {
    // With a `Boost` of 1.5, level 2 multiplies by 2.25, so `[2, 4]` becomes `[4.5, 9]`.
    return boostLevel >= 1 && HasBoost ? std::pow(Boost, static_cast<float>(boostLevel)) * Default : Default;
}

SkillNumber SkillNumber::MathMin(float min) const {
    return WithBounds(*this, std::min(Min(), min), std::min(Max(), min));
}

SkillNumber SkillNumber::MathMax(float max) const {
    return WithBounds(*this, std::max(Min(), max), std::max(Max(), max));
}

SkillNumber::operator int() const {
    return Math::TruncateToInt(Default.Single());
}

std::string SkillNumber::ToString() const {
    return Format("[SkillNumber: Default={0}, Boost={1}, HasBoost={2}, Progression={3}]", Default, Boost, HasBoost,
                  VerticalProgression);
}

} // namespace Vantreel
