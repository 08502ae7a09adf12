/*
 * Registers lanes and variations for reflection and supplies the two special variations, one with
 * a new id and one shared.
 */
#include "game/level/LevelVariation.h"

#include "engine/text/Guid.h"

namespace Vantreel {

REFLECT(ZombieLaneDefinition, type) {
    type.FIELD(Start).FIELD(End).FIELD(TriggerCenterA).FIELD(TriggerCenterB).FIELD(TriggerRangeA).FIELD(TriggerRangeB);
}

REFLECT(LevelVariation, type) {
    type.FIELD(VariationId).FIELD(Name).FIELD(Lanes).FIELD(Addons).FIELD(PreferredWeather).FIELD(CameraBoundsIndex);
}

LevelVariation::LevelVariation() : LevelVariation(Guid::New()) {}

// All callers get the same object, so a change would reach everyone. It still has the default
// single lane.
const Shared<LevelVariation>& LevelVariation::Empty() {
    static const Shared<LevelVariation> empty = MakeShared<LevelVariation>("");
    return empty;
}

} // namespace Vantreel
