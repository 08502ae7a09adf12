/*
 * Finds the framing that is set up for one item. Each pair names its item config by a weak
 * reference, which is loaded into the pair when the config is enabled or, failing that, at a
 * lookup. The lookup compares config ids and copies the matching framing out. The holder below
 * makes one instance of the config that it links to and then keeps it.
 */
#include "ui/loadout/R2TSetupConfig.h"

#include "engine/scene/Instantiate.h"
#include "framework/content/ContentManager.h"
#include "framework/core/Dbg.h"
#include "metagame/items/BaseGameItem.h"
#include "metagame/items/BaseGameItemConfig.h"
#include "metagame/items/UIGameItem.h"

namespace Vantreel {

REFLECT(R2TSetupConfig, type) {
    type.FIELD(SetupPairs);
}

REFLECT(R2TSetupConfig::SetupData, type) {
    type.FIELD(DistanceToRenderTarget)
        .FIELD(OverrideScale)
        .FIELD(ShiftPivotToCenter)
        .FIELD(ModelOffset)
        .FIELD(CameraEulerRot)
        .FIELD(PivotOffset);
}

REFLECT(R2TSetupConfig::GameItemSetupPair, type) {
    type.FIELD(GameItemConfig).FIELD(Setup);
}

REFLECT(R2TSetupConfigHolder, type) {
    type.FIELD(ConfigLink);
}

void R2TSetupConfig::WhenEnabled() {
    LoadItemConfigs();
}

void R2TSetupConfig::LoadItemConfigs() {
    for (GameItemSetupPair& pair : SetupPairs) {
        // Loaded pairs are skipped, so a second call tries only those that are still empty.
        if (!pair.ItemConfigRealtime) {
            pair.ItemConfigRealtime = pair.GameItemConfig.Load<BaseGameItemConfig>();
        }
    }
}

bool R2TSetupConfig::TakeR2TSetup(const Shared<BaseGameItem>& item, std::optional<SetupData>& setup) {
    setup.reset();
    if (!item || !item->IsValid() || SetupPairs.empty()) {
        return false;
    }
    // The first pair stands for the whole list: if it is empty, loading is tried once more, and
    // the lookup gives up when that fails.
    if (!SetupPairs.front().ItemConfigRealtime) {
        LoadItemConfigs();
        if (!SetupPairs.front().ItemConfigRealtime) {
            Dbg::Error(this, "Failed to create config for {0}",
                       ContentManager::GetAssetNameWithoutExtension(SetupPairs.front().GameItemConfig));
            return false;
        }
    }
    // The first match wins when two pairs name the same item; pairs without a loaded config are
    // passed over.
    const auto pair = std::ranges::find_if(SetupPairs, [&](const GameItemSetupPair& candidate) {
        return candidate.ItemConfigRealtime && candidate.ItemConfigRealtime->ConfigId == item->ConfigId;
    });
    if (pair == SetupPairs.end() || pair->GameItemConfig.IsNullOrEmpty()) {
        return false;
    }
    setup = pair->Setup;
    return true;
}

bool R2TSetupConfig::TakeR2TSetup(const Shared<UIGameItem>& item, std::optional<SetupData>& setup) {
    setup.reset();
    return item && TakeR2TSetup(item->Item(), setup);
}

void R2TSetupConfigHolder::WhenCreated() {
    InitIfNeeded();
}

void R2TSetupConfigHolder::InitIfNeeded() {
    // A failed load leaves `Config` empty, so a later call tries again.
    if (!Config && !ConfigLink.IsNullOrEmpty()) {
        if (const Ref<R2TSetupConfig> linked = ConfigLink.Load<R2TSetupConfig>()) {
            Config = Engine::Instantiate(linked);
        }
    }
}

} // namespace Vantreel
