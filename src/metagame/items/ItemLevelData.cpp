/*
 * Turns one level entry of an item into what a screen shows: its statistics and its model. A
 * statistic is scaled by its boost level and then by a curve that is looked up in a configuration
 * with vertical progression. That configuration is the entry's own if it has one, otherwise it
 * comes from a component on the loaded model. The model is the custom one where set, else the one
 * the configuration gives for the level.
 */
#include "metagame/items/ItemLevelData.h"

#include "engine/json/JsonBinding.h"
#include "engine/text/Strings.h"
#include "framework/content/ContentManager.h"
#include "framework/localization/LocalizeTextAsset.h"
#include "game/actors/Actor.h"
#include "game/actors/ActorConfig.h"
#include "game/actors/ConfigWithPrefabs.h"
#include "metagame/items/BaseGameItem.h"
#include "metagame/items/MenuTemplate.h"

namespace Vantreel {
namespace {

constexpr float ShipPartStageCount = 5;

// Spreads the levels evenly over the stages. Level 3 of 10 gives 3 * (5 / 10) = 1.5, so stage 1
// and "_01_"; level 10 gives 5, which the clamp holds at stage 4. The path of the first stage must
// contain "_00_" for the replacement to pick another model.
WeakAssetReference ShipPartModel(const WeakAssetReference& firstStage, int level, int maxLevel) {
    const float progress = static_cast<float>(level) * (ShipPartStageCount / static_cast<float>(maxLevel));
    const int stage = Math::FloorToInt(Math::Clamp(progress, 0, ShipPartStageCount - 1));
    const std::string path = Strings::Replace(ContentManager::ToPath(firstStage), "_00_", Format("_0{0}_", stage));
    return WeakAssetReference::CreateFromGUID(ContentManager::ToGuid(path));
}

} // namespace

REFLECT(ItemLevelData::DescriptionValue, type) {
    type.FIELD(Value).FIELD(BoostMultiplier).FIELD(Type).FIELD(VerticalProgression);
}

REFLECT(ItemLevelData, type) {
    type.FIELD(Name).FIELD(Desc).FIELD(DescriptionDamagePerSecond).FIELD(DescriptionFireRate).FIELD(DescValues);
    type.FIELD(CustomItemPrefab).FIELD(Config).FIELD(ItemIcon).FIELD(BuyConfig).FIELD(UpdgradeConfig);
}

JSON_MEMBERS(ItemLevelData, json) {
    json.MEMBER(DescriptionDamagePerSecond, "descriptionDamagePerSecond");
    json.MEMBER(DescriptionFireRate, "descriptionFireRate");
    json.MEMBER(BuyConfig, "buyConfig");
    json.MEMBER(UpdgradeConfig, "upgradeConfig");
}

float ItemLevelData::DescriptionValue::GetValue(Ref<ConfigWithVerticalProgression> config, int level,
                                                int boostLevel) const {
    // A multiplier left at 0 would otherwise turn the value into 0 from the first boost level on.
    const float boosted =
        Value * std::pow(BoostMultiplier == 0 ? 1.0f : BoostMultiplier, static_cast<float>(boostLevel));
    if (VerticalProgression <= VerticalProgressionCurve::None || !config) {
        return boosted;
    }
    const auto curve = config->VerticalProgressionFields.find(VerticalProgression);
    if (curve == config->VerticalProgressionFields.end() || curve->second.empty()) {
        return boosted;
    }
    const std::vector<float>& factors = curve->second;
    // A level past the end of the curve uses the last factor. A value of 10 with multiplier 1.5 at
    // boost level 2 is 22.5, and a factor of 1.2 makes it 27.
    return boosted * factors[std::clamp<std::ptrdiff_t>(level, 0, std::ssize(factors) - 1)];
}

WeakAssetReference ItemLevelData::ItemPrefab() const {
    return GetItemPrefab(EItemType::None, 0, 0);
}

WeakAssetReference ItemLevelData::GetItemPrefab(EItemType type, int level, int maxLevel) const {
    if (CustomItemPrefab.IsNullOrEmpty()) {
        return Config ? Config->GetPrefab(level) : WeakAssetReference::Empty;
    }
    // At level 0 a ship part shows the custom model as it is.
    return type == EItemType::ShipPart && level >= 1 ? ShipPartModel(CustomItemPrefab, level, maxLevel)
                                                     : CustomItemPrefab;
}

WeakAssetReference ItemLevelData::GetItemPrefab(const Shared<BaseGameItem>& gameItem) const {
    return gameItem ? GetItemPrefab(gameItem->Type(), gameItem->Level, gameItem->MaxLevel())
                    : WeakAssetReference::Empty;
}

Ref<ConfigWithVerticalProgression> ItemLevelData::GetVerticalProgressionConfig() const {
    if (Config) {
        return Config;
    }
    // Without a configuration of its own, the entry has to load a model to reach one.
    const WeakAssetReference menuVariant = MenuTemplate::TryGetMenuAssetReference(CustomItemPrefab);
    const Ref<SceneObject> model = menuVariant.Load<SceneObject>();
    if (!model) {
        return nullptr;
    }
    // Getting the same reference back means that there is no menu variant, so this is the model
    // itself and its configuration sits on the actor instead of a menu template.
    if (menuVariant == CustomItemPrefab) {
        const Ref<Actor> actor = model->GetComponent<Actor>();
        return actor ? actor->Config() : nullptr;
    }
    const Ref<MenuTemplate> menuTemplate = model->GetComponent<MenuTemplate>();
    return menuTemplate ? menuTemplate->Config() : nullptr;
}

} // namespace Vantreel
