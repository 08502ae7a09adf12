/*
 * Turns curve text into per-level factors: after the text field is loaded, ImportProgression
 * passes it to the CSV importer and then empties it.
 */
#include "game/actors/ConfigWithPrefabs.h"

#include "game/skills/VerticalProgression.h"

namespace Vantreel {

REFLECT(ConfigWithVerticalProgression, type) {
    type.FIELD(verticalProgressionData).AfterLoad(&Self::ImportProgression);
}

REFLECT(ConfigWithPrefabs, type) {}

REFLECT(ConfigWithSinglePrefab, type) {
    type.FIELD(_Prefab);
}

void ConfigWithVerticalProgression::ImportProgression() {
    // Without text, curves from an earlier load are dropped.
    if (verticalProgressionData.empty()) {
        VerticalProgressionFields.clear();
        return;
    }
    VerticalProgressionExtensions::ImportVerticalProgressionCSV(*this, verticalProgressionData, true);
    verticalProgressionData.clear();
}

} // namespace Vantreel
