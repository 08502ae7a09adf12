/*
 * Picks a random model for a body slot and checks the authored data. BodyConfig hands the check on
 * to the parts it has; an empty slot passes.
 */
#include "game/actors/body/BodyConfig.h"

#include "framework/core/SeededRandom.h"
#include "framework/types/ZSystemRandomExtension.h"

namespace Vantreel {
namespace {

SeededRandom random{10};

} // namespace

REFLECT(BodyPartConfig::Entry, type) {
    type.FIELD(Model).FIELD(Probability);
}

REFLECT(BodyPartConfig, type) {
    type.FIELD(Variations);
}

bool BodyPartConfig::Verify() const {
    return std::ranges::all_of(
        Variations, [](const Entry& entry) { return !entry.Model.IsNullOrEmpty() && entry.Probability > 0.0f; });
}

const BodyPartConfig::Entry* BodyPartConfig::GetRandom() const {
    if (Variations.empty()) {
        return nullptr;
    }
    const float draw = ZSystemRandomExtension::Range(random, 0.0f, 100.0f);
    float sum = 0.0f;
    for (const Entry& entry : Variations) {
        // Each entry owns a stretch of its own width above the sum so far. With 30 and 50, a draw
        // of 45 takes the second entry, while 90 falls past both.
        if (sum < draw && draw <= sum + entry.Probability) {
            return &entry;
        }
        sum += entry.Probability;
    }
    // Also reached by a draw of exactly 0, as the first stretch excludes its lower end.
    return &Variations[ZSystemRandomExtension::Range(random, 0, static_cast<int>(Variations.size()))];
}

REFLECT(BodyConfig, type) {
    type.FIELD(Hair).FIELD(Head).FIELD(Torso).FIELD(Arm).FIELD(Legs).FIELD(LowerLeg).FIELD(Extra);
}

bool BodyConfig::Verify() const {
    return std::ranges::all_of(std::array{Hair, Head, Torso, Arm, Legs, LowerLeg, Extra},
                               [](const Ref<BodyPartConfig>& part) { return !part || part->Verify(); });
}

} // namespace Vantreel
