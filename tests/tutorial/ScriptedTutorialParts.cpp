/*
 * Registers the scripted parts for reflection and builds a condition's hint from a text asset
 * created in code.
 */
#include "tutorial/ScriptedTutorialParts.h"

#include "framework/localization/LocalizeTextAsset.h"

namespace Vantreel {

REFLECT(ScriptedTutorialStep, type) {}

REFLECT(ScriptedTutorialCondition, type) {}

void ScriptedTutorialCondition::ShowsHint(std::string_view text) {
    Hint.TextLocalized = DataAsset::Create<LocalizeTextAsset>();
    Hint.TextLocalized->EN = text;
}

} // namespace Vantreel
