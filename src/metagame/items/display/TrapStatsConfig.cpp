/*
 * Gathers the statistic configs by scanning a content directory and prints values in their format.
 * The scan includes subdirectories, so assets can be grouped in folders.
 */
#include "metagame/items/display/TrapStatsConfig.h"

#include "framework/content/ContentManager.h"
#include "framework/localization/LocalizeTextAsset.h"
#include "framework/util/TextUtils.h"

namespace Vantreel {
namespace {

constexpr std::string_view ConfigDirectory = "Assets/GameDesign/GameStats/";

} // namespace

REFLECT(TrapStatsConfig, type) {
    type.FIELD(ValueType).FIELD(Sprite).FIELD(ValueFormat).FIELD(NameText).FIELD(DescText);
}

std::vector<Ref<TrapStatsConfig>> TrapStatsConfig::CollectAllConfigs() {
    std::vector<Ref<TrapStatsConfig>> configs;
    for (const auto& file : ContentManager::FindAssets(ConfigDirectory, "", "", ESearchOption::AllDirectories)) {
        // Assets of another type come out of the cast empty and are left out.
        if (const auto config = ContentManager::Load<Object>(file).As<TrapStatsConfig>()) {
            configs.push_back(config);
        }
    }
    return configs;
}

std::string TrapStatsConfig::GetFormatedVal(float current) const {
    // The number becomes text before it is inserted, so `ValueFormat` receives a string.
    return Format(ValueFormat, Utils::ToSeparatedString(current));
}

} // namespace Vantreel
