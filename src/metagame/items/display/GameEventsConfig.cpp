/*
 * Finds how an event type is presented and fills its text variants with values. Callers get a
 * config from the global asset first, then ask it for a sprite or text by variant index. Gaps in
 * the design data lead to blank configs, empty sprites or placeholder text instead of exceptions.
 */
#include "metagame/items/display/GameEventsConfig.h"

#include "framework/core/Dbg.h"
#include "framework/core/Globals.h"
#include "framework/localization/LocalizeTextAsset.h"

namespace Vantreel {

REFLECT(GameEventConfig, type) {
    type.FIELD(ValueType).FIELD(MainSprite).FIELD(SecondarySprites).FIELD(TextAssets);
}

REFLECT(GameEventsConfig, type) {
    type.FIELD(_EditorEventConfigs);
}

GLOBAL(GameEventsConfig, "Assets/GameDesign/GameEventsConfig.asset",
       GlobalAttribute::EFallback::CreateDefaultWithError);

Ref<GameEventsConfig> GameEventsConfig::Instance() {
    return Globals<GameEventsConfig>::Instance();
}

WeakAssetReference GameEventConfig::GetSecondarySprite(int variantIdx) const {
    const bool exists = variantIdx >= 0 && variantIdx < std::ssize(SecondarySprites);
    return exists ? SecondarySprites[variantIdx] : WeakAssetReference::Empty;
}

std::string GameEventConfig::FormatVariant(int variantIdx, FormatArguments arguments) const {
    try {
        // `at` throws for an index out of range, and a negative one becomes a huge unsigned
        // number, so both end in the handler.
        return FormatList(TextAssets.at(variantIdx)->Text(), arguments);
    } catch (const std::exception& error) {
        Dbg::Error("%{0}%", error.what());
        return "{0}";
    }
}

Shared<GameEventConfig> GameEventsConfig::GetConfig(GameEvent::EventType type) const {
    if (GameEvent::IsObsolete(type)) {
        return nullptr;
    }
    // The first entry of a type wins; later duplicates are not reached.
    for (const Shared<GameEventConfig>& config : _EditorEventConfigs) {
        if (config && config->ValueType == type) {
            return config;
        }
    }
    // Made anew on each call and not stored in the list.
    auto blank = MakeShared<GameEventConfig>();
    blank->ValueType = type;
    return blank;
}

} // namespace Vantreel
