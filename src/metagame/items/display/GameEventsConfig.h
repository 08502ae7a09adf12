#pragma once

#include "engine/scene/DataAsset.h"
#include "framework/content/WeakAssetReference.h"
#include "metagame/items/GameEvent.h"

namespace Vantreel {

class LocalizeTextAsset;

/// How the events of one type are shown.
struct GameEventConfig {
    REFLECTED_VALUE(GameEventConfig);

    GameEvent::EventType ValueType = GameEvent::EventType::Unknown;
    WeakAssetReference MainSprite;
    /// One for each text.
    std::vector<WeakAssetReference> SecondarySprites;
    /// Variants, with placeholders for the event's values.
    std::vector<Ref<LocalizeTextAsset>> TextAssets;

    /// Gives "{0}", after an error line, when the variant is missing or does not fit the arguments.
    template <class... Args>
    std::string GetEventTextFormated(int variantIdx, const Args&... arguments) const {
        return FormatVariant(variantIdx, std::array<FormatArgument, sizeof...(Args)>{FormatArgument(arguments)...});
    }

    WeakAssetReference GetSecondarySprite(int variantIdx) const;

private:
    std::string FormatVariant(int variantIdx, FormatArguments arguments) const;
};

/// How the event feeds show each type of event.
class GameEventsConfig final : public DataAsset {
    REFLECTED(GameEventsConfig, DataAsset);

public:
    static Ref<GameEventsConfig> Instance();

    /// Empty for an obsolete type; a blank one for a type that the designers left out.
    Shared<GameEventConfig> GetConfig(GameEvent::EventType type) const;

private:
    std::vector<Shared<GameEventConfig>> _EditorEventConfigs;
};

} // namespace Vantreel
