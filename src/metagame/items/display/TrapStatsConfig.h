/*
 * Holds the presentation of a statistic as an asset, keyed by the kind of value.
 */
#pragma once

#include "engine/scene/DataAsset.h"
#include "framework/content/WeakAssetReference.h"
#include "metagame/items/EValueType.h"

namespace Vantreel {

class LocalizeTextAsset;

/// How item screens label and print one kind of statistic.
class TrapStatsConfig final : public DataAsset {
    REFLECTED(TrapStatsConfig, DataAsset);

public:
    EValueType ValueType = EValueType::None;
    WeakAssetReference Sprite;
    // The placeholder takes the value; the default prints it alone.
    std::string ValueFormat = "{0}";
    Ref<LocalizeTextAsset> NameText;
    Ref<LocalizeTextAsset> DescText;

    // Searches the content on each call and builds a new list.
    static std::vector<Ref<TrapStatsConfig>> CollectAllConfigs();

    std::string GetFormatedVal(float current) const;
};

} // namespace Vantreel
