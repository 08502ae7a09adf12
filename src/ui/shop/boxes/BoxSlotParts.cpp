/*
 * Stateless helpers that format a box's remaining time, load its model, find its level data and
 * price an early finish. What outlives a call is the caller's slot, which SpawnPreview passes on
 * together with the new load arguments.
 */
#include "ui/shop/boxes/BoxSlotParts.h"

#include "metagame/items/BaseGameItem.h"
#include "metagame/items/BoxItem.h"
#include "metagame/items/BoxItemConfig.h"
#include "metagame/items/economy/MonetizationConfig.h"
#include "ui/loadout/Render2TextureHelper.h"
#include "ui/loadout/UIModelPreviewRigManager.h"
#include "ui/menus/LocalizeTextAssigner.h"
#include "ui/menus/UIGameUtils.h"

namespace Vantreel::BoxSlotParts {

void ShowTime(const UIExtensions::Labels& labels, TimeSpan timeLeft) {
    const std::string text = UIGameUtils::ToStringDynamicDHHMMSS_Localized(timeLeft, nullptr, /*hideLowerZero=*/true);
    UIExtensions::SetText(labels, text);
}

void SpawnPreview(Shared<MenuCharacter::LoadArgs>& slot, const BoxItem& box, Ref<RawImage> image,
                  HashString animation) {
    const Ref<BoxItemConfig> config = box.Config();
    if (!config) {
        // Without a configuration or a prefab the slot is not touched, so a preview already in it
        // stays.
        return;
    }
    const WeakAssetReference prefab = BaseGameItem::GetPrefab(*config, 1);
    if (prefab.IsNullOrEmpty()) {
        return;
    }
    const auto args = MakeShared<MenuCharacter::LoadArgs>();
    args->CharacterPath = prefab;
    args->Image = image;
    args->Animation = animation;
    UIModelPreviewRigManager::CreatePreview(args);
    Render2TextureHelper::SetModel(slot, args);
}

const BoxLevelConfig* LevelOf(const BoxItem& box) {
    // Levels count from 0 here: with three configurations 0 to 2 are valid, and 3 gives null.
    const Ref<BoxItemConfig> config = box.Config();
    // Design data without a configuration for this level shows no content rather than failing.
    if (!config || box.Level < 0 || box.Level >= std::ssize(config->BoxLevelConfigs)) {
        return nullptr;
    }
    return &config->BoxLevelConfigs[static_cast<std::size_t>(box.Level)];
}

int FinishPriceFor(TimeSpan timeLeft) {
    // A started minute counts in full: 60 seconds are 1 minute, 61 seconds are 2, and no time left
    // is 0.
    const auto minutes = static_cast<int>(std::ceil(timeLeft.TotalSeconds() / 60.0));
    return MonetizationConfig::Instance()->GetCostForMinutesForBoxItems(minutes);
}

} // namespace Vantreel::BoxSlotParts
